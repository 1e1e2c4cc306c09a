// The game effects as content names them (data/README.md lists the fields).
#include "gameplay/effects/EffectsContent.h"
#include "engine/physics/CharacterActor.h"
#include "engine/render-state/Rendering.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Graphic.h"
#include "gameplay/content/ContentReading.h"
#include "gameplay/effects/GameEffects.h"

namespace Gameplay {

using namespace Parkour::Content;
using engine::ComponentRegistry;

namespace {
// Sets out from a list of three or four numbers. A missing field leaves out as it was, so the
// component's own default stands, while a null, another length or an entry that is not a number
// throws. The value is written after all checks, so a bad list never leaves a half-changed colour.
void ReadColour(const json& j, const char* field, engine::Color& out) {
    if (!j.contains(field)) return;
    const json& v = j.at(field);
    if (!v.is_array() || (v.size() != 3 && v.size() != 4))
        throw std::runtime_error(std::string("field \"") + field + "\" must be [r, g, b] or [r, g, b, a]");
    for (const json& c : v)
        if (!c.is_number()) throw std::runtime_error(std::string("field \"") + field + "\" must hold numbers");
    // With three numbers the alpha becomes 1: [0.2, 0.4, 1] gives 0.2, 0.4, 1, 1.
    out =
        engine::Color{v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.f};
}
}  // namespace

// The strings are the type names that content uses, so renaming one here breaks the content that
// names it.
void RegisterGameEffectAssetTypes() {
    using A = MorvaneFramework::ScriptableAssets;
    A::RegisterType<GameEffectCollection>("GameEffectCollection");
    A::RegisterType<GravityEffectSetup>("GravityEffectSetup");
    A::RegisterType<NormalMovementGravityModifier>("NormalMovementGravityModifier");
    A::RegisterType<FogSetup>("FogSetup");
    A::RegisterType<FogEffect>("FogEffect");
    A::RegisterType<SkyBoxEffect>("SkyBoxEffect");
    A::RegisterType<GrayScaleEffectSetup>("GrayScaleEffectSetup");
    A::RegisterType<GrayScaleEffect>("GrayScaleEffect");
    A::RegisterType<CatGrabEffectSetup>("CatGrabEffectSetup");
    GameEffectServiceDescription::RegisterDescriptionReader();
}

void RegisterGameEffectBehaviours() {
    using NMC = NormalMovementController;
    RegisterFields<NMC>("NormalMovementController", Field{"_normalMovement", &NMC::_normalMovement},
                        Field{"_gravity", &NMC::_gravity});
    ComponentRegistry::Register<UniqueMeshRendererAspect>(
        "UniqueMeshRendererAspect", [](UniqueMeshRendererAspect& c, const json& j) {
            Only(j, {"allMesh"});
            if (!j.contains("allMesh")) return;
            if (!j.at("allMesh").is_array()) throw std::runtime_error("field \"allMesh\" must be a list of paths");
            std::vector<std::string> paths;
            for (const json& p : j.at("allMesh")) paths.push_back(Text(p, "allMesh"));
            // The lookup is handed to the content links instead of being done here. The lambda
            // holds its own copy of the paths, since the local vector is gone once the reader
            // returns, and it finds the aspect through self rather than keeping a reference to c.
            Parkour::ContentLinks::Of(*c.gameObject()).Add([paths](engine::GameObject& self) {
                auto* aspect = self.GetComponent<UniqueMeshRendererAspect>();
                for (const std::string& path : paths) {
                    engine::GameObject* o =
                        Parkour::ContentLinks::FindObject(self, path, "UniqueMeshRendererAspect.allMesh");
                    // A path without an object, or an object without a renderer, adds nothing; the
                    // others keep the order of the list.
                    if (engine::Renderer* r = o ? o->GetComponent<engine::Renderer>() : nullptr)
                        aspect->allMesh.emplace_back(r);
                }
            });
        });
    ComponentRegistry::Register<UIEffects>("UIEffects", [](UIEffects& c, const json& j) {
        Only(j, {"effectImage", "lavaColor", "waterColor"});
        ObjectLink(c, j, "effectImage", &UIEffects::effectImage, "UIEffects");
        ReadColour(j, "lavaColor", c.lavaColor);
        ReadColour(j, "waterColor", c.waterColor);
    });
}

}  // namespace Gameplay
