#include "DunroFramework/skins/CosmeticsContent.h"

#include <nlohmann/json.hpp>

#include "DunroFramework/WindowContent.h"
#include "DunroFramework/cases/AppSettings.h"
#include "DunroFramework/cases/CaseScreens.h"
#include "DunroFramework/cases/Cases.h"
#include "DunroFramework/cases/Rewards.h"
#include "DunroFramework/skins/SkinHandlers.h"
#include "DunroFramework/skins/SkinsScreen.h"
#include "MorvaneFramework/ScriptableAssets.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/Prefab.h"

namespace DunroFramework {

using namespace Modules::DunroSkin;
using MorvaneFramework::ScriptableAssets;

namespace {
// What the skins' own models carry; their templates are built as the skins load.
void RegisterSkinModelBehaviours() {
    engine::ComponentRegistry::Register<Pet>("Pet", [](Pet& pet, const nlohmann::json& j) {
        for (const auto& [key, value] : j.items()) {
            if (key == "type") continue;
            if ((key != "flightHeight" && key != "flightDuration") || !value.is_number())
                throw std::runtime_error("Pet: field \"" + key + "\": unknown, or not a number");
        }
        pet.flightHeight = j.value("flightHeight", pet.flightHeight);
        pet.flightDuration = j.value("flightDuration", pet.flightDuration);
    });
}
}  // namespace

void RegisterCosmeticsAssetTypes() {
    RegisterSkinModelBehaviours();
    ScriptableAssets::RegisterType<FaceSkin>("FaceSkin");
    ScriptableAssets::RegisterType<BodySkin>("BodySkin");
    ScriptableAssets::RegisterType<LegsSkin>("LegsSkin");
    ScriptableAssets::RegisterType<HeadSkin>("HeadSkin");
    ScriptableAssets::RegisterType<BackSkin>("BackSkin");
    ScriptableAssets::RegisterType<HairSkin>("HairSkin");
    ScriptableAssets::RegisterType<GlassesSkin>("GlassesSkin");
    ScriptableAssets::RegisterType<NeckSkin>("NeckSkin");
    ScriptableAssets::RegisterType<RightHandSkin>("RightHandSkin");
    ScriptableAssets::RegisterType<FrontSkin>("FrontSkin");
    ScriptableAssets::RegisterType<PetSkin>("PetSkin");
    ScriptableAssets::RegisterType<ColorSkin>("ColorSkin");
    ScriptableAssets::RegisterType<SkinQueueVariable>("SkinQueueVariable");
    ScriptableAssets::RegisterType<SkinsData>("SkinsData");
    ScriptableAssets::RegisterType<SkinApplicator>("SkinApplicator");
    ScriptableAssets::RegisterType<ShopStandVariable>("ShopStandVariable");
    ScriptableAssets::RegisterType<Core::UnlockSkinScriptableAction>("UnlockSkinScriptableAction");
    ScriptableAssets::RegisterType<Core::ApplySkinScriptableAction>("ApplySkinScriptableAction");
    ScriptableAssets::RegisterType<SkinCase>("SkinCase");
    ScriptableAssets::RegisterType<CaseVariable>("CaseVariable");
    ScriptableAssets::RegisterType<AddCaseAction>("AddCaseAction");
    ScriptableAssets::RegisterType<Modules::Rewards::SkinReward>("SkinReward");
    ScriptableAssets::RegisterType<CaseReward>("CaseReward");
    ScriptableAssets::RegisterType<ShortcutAction>("ShortcutAction");
    ScriptableAssets::RegisterType<CanAddShortcutCondition>("CanAddShortcutCondition");
    ScriptableAssets::RegisterType<OpenURLAction>("OpenURLAction");
    ScriptableAssets::RegisterType<UISkinPickButtonPool>("UISkinPickButtonPool");
    ScriptableAssets::RegisterType<UICaseItemFramePool>("UICaseItemFramePool");
}

void RegisterCosmeticsBehaviours() {
    RegisterSkinModelBehaviours();
    // {"type": "ApplicatorLoader", "applicator": asset key}: loads it when the object wakes.
    engine::ComponentRegistry::Register("ApplicatorLoader", [](engine::GameObject& go, const nlohmann::json& j) {
        Content::Only(j, {"applicator"});
        Content::PrepareLinks(go);
        go.AddComponent<ApplicatorLoader>();
        Content::LinkAsset(go, j, "applicator", [](engine::GameObject& self, const std::string& name) {
            auto* applicator = ScriptableAssets::Current().Get<SkinApplicator>(name);
            if (auto* loader = self.GetComponent<ApplicatorLoader>()) loader->applicator = applicator;
            return applicator != nullptr;
        });
    });
}

}  // namespace DunroFramework
