/*
 * Teaches the content loader the cosmetic asset types and scene components: which name stands for
 * which class, and how a JSON object fills it. One entry point registers the assets together with
 * components their templates need, the other registers the behaviours of scenes. Plain values are
 * read into the component directly, while scene objects and assets go through link callbacks that
 * look the component up again on the object they are given. Malformed maps and lists throw, but a
 * link callback that finds nothing logs, stores null, reports failure or skips the entry.
 */
#include "DunroFramework/skins/CosmeticsContent.h"

#include <nlohmann/json.hpp>

#include "DunroFramework/cases/AppSettings.h"
#include "DunroFramework/cases/CaseScreens.h"
#include "DunroFramework/cases/Cases.h"
#include "DunroFramework/cases/PlaytimeRewardViews.h"
#include "DunroFramework/cases/Rewards.h"
#include "DunroFramework/skins/RandomSkins.h"
#include "DunroFramework/skins/SkinHandlers.h"
#include "DunroFramework/skins/SkinPickButton.h"
#include "DunroFramework/windows/stack/WindowContent-inl.h"
#include "MorvaneFramework/assets/AssetFields.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/skins/FunnySkinsScreen.h"
#include "MorvaneFramework/ui/UITimerViews.h"
#include "MorvaneFramework/variables/Variables.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/camera/CameraRig.h"
#include "engine/render-state/Rendering.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "gameplay/course/TransformVariable.h"

namespace DunroFramework {

using namespace Modules::DunroSkin;
using MorvaneFramework::ScriptableAssets;

namespace {
// What the skins' own models carry; their templates are built as the skins load.
// The skins screen's pick button: the pool asset builds its template as
// the assets load, so it is known with the asset types.
void RegisterSkinPickButton() {
    using Modules::DunroSkin::UISkinPickButton;
    // Ties the name used in content to the class and to the function that fills it. Values are
    // read straight into b, while links are given a pointer to member, which is not bound to this
    // one instance.
    Content::Register<UISkinPickButton>(
        "UISkinPickButton", [](engine::GameObject& go, UISkinPickButton& b, const nlohmann::json& j) {
            // Names the fields handled below, so a new field has to be added here as well as given
            // its own read or link.
            Content::Only(j, {"button", "lockedIcon", "selectedFrame", "background", "border", "glow", "icon",
                              "alertNewIcon", "noneBackgroundColor", "noneBorderColor"});
            Content::Read(j, "noneBackgroundColor", b.noneBackgroundColor);
            Content::Read(j, "noneBorderColor", b.noneBorderColor);
            Content::LinkTo(go, j, "button", &UISkinPickButton::button);
            Content::LinkTo(go, j, "lockedIcon", &UISkinPickButton::lockedIcon);
            Content::LinkTo(go, j, "selectedFrame", &UISkinPickButton::selectedFrame);
            Content::LinkTo(go, j, "background", &UISkinPickButton::background);
            Content::LinkTo(go, j, "border", &UISkinPickButton::border);
            Content::LinkTo(go, j, "glow", &UISkinPickButton::glow);
            Content::LinkTo(go, j, "icon", &UISkinPickButton::icon);
            Content::LinkTo(go, j, "alertNewIcon", &UISkinPickButton::alertNewIcon);
        });
}

// The funny-skins screen's pick button, built with its pool asset's template
// like the one above. Its links are plain pointers, copied by the clone's remap.
template <class V>
void LinkFunnyPickPart(engine::GameObject& go, const nlohmann::json& j, const char* field,
                       V* MorvaneFramework::UIFunnySkinPickButton::*member) {
    // The callback captures the member pointer and its own copy of the field name, but not the
    // component being read. It finds the component through self, so it fills whichever object it
    // is handed.
    Content::Link(go, j, field, [member, f = std::string(field)](engine::GameObject& self, engine::GameObject* target) {
        V* value = nullptr;
        // A GameObject is not a component of itself, so the target is stored directly in that
        // case. The test must be if constexpr, which keeps GetComponent from being instantiated
        // for GameObject.
        if constexpr (std::is_same_v<V, engine::GameObject>) value = target;
        else value = target ? target->template GetComponent<V>() : nullptr;
        // A path that leads nowhere and a target without the right component end up here alike.
        // Loading goes on after the log, and the member is set to null below, so users of the
        // button must expect null links.
        if (!value) engine::Log::Error("link \"" + f + "\" of '" + self.name() + "': nothing fitting there");
        if (auto* owner = self.GetComponent<MorvaneFramework::UIFunnySkinPickButton>()) owner->*member = value;
    });
}

// Called only by RegisterCosmeticsAssetTypes, whereas the other pick button is registered by both
// entry points.
void RegisterFunnySkinPickButton() {
    using MorvaneFramework::UIFunnySkinPickButton;
    Content::Register<UIFunnySkinPickButton>(
        "UIFunnySkinPickButton", [](engine::GameObject& go, UIFunnySkinPickButton& b, const nlohmann::json& j) {
            Content::Only(j, {"removeIcon", "lockedIcon", "newIcon", "selectedFrame", "noneBackgroundColor",
                              "noneBorderColor", "button", "background", "border", "glow", "icon"});
            // removeIcon is read as a value, like the two colours, and not as a link to a scene
            // object.
            Content::Read(j, "removeIcon", b.removeIcon);
            Content::Read(j, "noneBackgroundColor", b.noneBackgroundColor);
            Content::Read(j, "noneBorderColor", b.noneBorderColor);
            // V is deduced from the member's declared type, so changing that declaration between
            // GameObject and a component also changes what the path has to lead to.
            LinkFunnyPickPart(go, j, "lockedIcon", &UIFunnySkinPickButton::lockedIcon);
            LinkFunnyPickPart(go, j, "newIcon", &UIFunnySkinPickButton::newIcon);
            LinkFunnyPickPart(go, j, "selectedFrame", &UIFunnySkinPickButton::selectedFrame);
            LinkFunnyPickPart(go, j, "button", &UIFunnySkinPickButton::button);
            LinkFunnyPickPart(go, j, "background", &UIFunnySkinPickButton::background);
            LinkFunnyPickPart(go, j, "border", &UIFunnySkinPickButton::border);
            LinkFunnyPickPart(go, j, "glow", &UIFunnySkinPickButton::glow);
            LinkFunnyPickPart(go, j, "icon", &UIFunnySkinPickButton::icon);
        });
}

// {"COMMON": [r, g, b, a], ...}: a colour per rarity.
void ReadRarityColors(const nlohmann::json& j, const char* field, std::map<Rarity, engine::Color>& out) {
    // Without the field the map stays as the component made it. When the field is there, its
    // colours are merged into the map: content with only "EPIC" changes that one entry and keeps
    // the others.
    if (!j.contains(field)) return;
    if (!j.at(field).is_object())
        throw std::runtime_error(std::string("field \"") + field + "\": expected {rarity: colour}");
    for (const auto& [name, value] : j.at(field).items()) {
        // A misspelt rarity stops the load with the field and the name in the message, so it can't
        // pass unnoticed as a missing colour.
        const std::optional<Rarity> rarity = RarityFromName(name);
        if (!rarity) throw std::runtime_error(std::string("field \"") + field + "\": unknown rarity \"" + name + "\"");
        engine::Color color;
        // Content::Read looks a value up by field name, so the bare colour is wrapped in a small
        // object under the key "c" and read back from there.
        Content::Read(nlohmann::json{{"c", value}}, "c", color);
        out[*rarity] = color;
    }
}

// The case item frame: its pool asset builds the template as the assets load.
void RegisterCaseItemFrame() {
    Content::Register<UICaseItemFrame>(
        "UICaseItemFrame", [](engine::GameObject& go, UICaseItemFrame& f, const nlohmann::json& j) {
            Content::Only(j, {"backgroundColorMap", "borderColorMap", "countMesh", "background", "border", "icon"});
            ReadRarityColors(j, "backgroundColorMap", f.backgroundColorMap);
            ReadRarityColors(j, "borderColorMap", f.borderColorMap);
            Content::LinkTo(go, j, "countMesh", &UICaseItemFrame::countMesh);
            Content::LinkTo(go, j, "background", &UICaseItemFrame::background);
            Content::LinkTo(go, j, "border", &UICaseItemFrame::border);
            Content::LinkTo(go, j, "icon", &UICaseItemFrame::icon);
        });
}

// Pet is registered with the engine's registry directly. Its reader receives the component and the
// JSON but no game object, which is enough because the pet has numbers to read and no links to
// make.
void RegisterSkinModelBehaviours() {
    engine::ComponentRegistry::Register<Pet>("Pet", [](Pet& pet, const nlohmann::json& j) {
        for (const auto& [key, value] : j.items()) {
            // The entry's own "type" key is among the items, so it has to be passed over before
            // the check for unknown fields.
            if (key == "type") continue;
            // Either fault throws with the same message: a key other than the two heights and
            // durations known here, or a known key whose value is not a number, such as
            // "flightHeight": "2".
            if ((key != "flightHeight" && key != "flightDuration") || !value.is_number())
                throw std::runtime_error("Pet: field \"" + key + "\": unknown, or not a number");
        }
        // The current member value is passed as the fallback, so a field left out keeps the
        // default from the class.
        pet.flightHeight = j.value("flightHeight", pet.flightHeight);
        pet.flightDuration = j.value("flightDuration", pet.flightDuration);
    });
}
}  // namespace

// The components are registered before the asset types because pool assets and skins build their
// templates while the assets load, and a template can only carry components whose names are known
// by then. A new component used in such a template belongs in this first group.
void RegisterCosmeticsAssetTypes() {
    RegisterSkinModelBehaviours();
    RegisterSkinPickButton();
    RegisterFunnySkinPickButton();
    RegisterCaseItemFrame();
    // The string is what content writes as the asset's type, so changing one breaks the assets
    // that use it. Names carry no namespace, even for classes from Core, Rewards or
    // MorvaneFramework, and therefore must not clash. MeshSkin is not in the list: a mesh skin is
    // authored under its slot's class, such as "HeadSkin".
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
    ScriptableAssets::RegisterType<Modules::Rewards::SkinPlaytimeReward>("SkinPlaytimeReward");
    ScriptableAssets::RegisterType<CasePlaytimeReward>("CasePlaytimeReward");
    ScriptableAssets::RegisterType<MorvaneFramework::RandomSkinReward>("RandomSkinReward");
    ScriptableAssets::RegisterType<MorvaneFramework::UnlockRandomSkin>("UnlockRandomSkin");
    ScriptableAssets::RegisterType<ShortcutAction>("ShortcutAction");
    ScriptableAssets::RegisterType<CanAddShortcutCondition>("CanAddShortcutCondition");
    ScriptableAssets::RegisterType<OpenURLAction>("OpenURLAction");
    ScriptableAssets::RegisterType<UISkinPickButtonPool>("UISkinPickButtonPool");
    ScriptableAssets::RegisterType<MorvaneFramework::UIFunnySkinPickButtonPool>("UIFunnySkinPickButtonPool");
    ScriptableAssets::RegisterType<UICaseItemFramePool>("UICaseItemFramePool");
}

namespace {

// A scene-object link into a plain pointer member: the object the path leads
// to (V = GameObject) or its component V.
template <class Owner, class V>
void LinkRaw(engine::GameObject& go, const nlohmann::json& j, const char* field, V* Owner::*member) {
    // Works like LinkFunnyPickPart, but for a component class given by the member pointer. What is
    // stored is a plain pointer: it owns nothing and does not become null when the target is
    // destroyed, so the target has to live as long as the owner uses it.
    Content::Link(go, j, field, [member, f = std::string(field)](engine::GameObject& self, engine::GameObject* target) {
        V* value = nullptr;
        if constexpr (std::is_same_v<V, engine::GameObject>) value = target;
        else value = target ? target->template GetComponent<V>() : nullptr;
        if (!value) engine::Log::Error("link \"" + f + "\" of '" + self.name() + "': nothing fitting there");
        // The assignment also happens when nothing was found, so a failed link overwrites an
        // earlier value with null.
        if (Owner* owner = self.GetComponent<Owner>()) owner->*member = value;
    });
}

// Links a component's field to an asset by name. The class A comes from the member's type, so the
// pointer declaration decides which kind of asset is asked for.
template <class Owner, class A>
void AssetTo(engine::GameObject& go, const nlohmann::json& j, const char* field, A* Owner::*member) {
    Content::LinkAsset(go, j, field, [member](engine::GameObject& self, const std::string& name) {
        // The lookup happens inside the callback, so it uses the asset set that is current when
        // the link is made and not the one current when the JSON was read.
        A* asset = ScriptableAssets::Current().Get<A>(name);
        if (Owner* owner = self.GetComponent<Owner>()) owner->*member = asset;
        // The result tells the caller whether the name led to an asset; by then the member has
        // already been set, to null if it did not.
        return asset != nullptr;
    });
}

// The playtime rewards screen, its frames and the two countdown views.
void RegisterPlaytimeRewardViews() {
    using Modules::UIPlaytimeRewardsScreen;
    using MorvaneFramework::UINextPlaytimeRewardTimer;
    using MorvaneFramework::UITimerCounter;
    Content::Register<UITimerCounter>("UITimerCounter",
                                      [](engine::GameObject& go, UITimerCounter& c, const nlohmann::json& j) {
                                          Content::Only(j, {"counterMesh", "visual"});
                                          LinkRaw(go, j, "counterMesh", &UITimerCounter::counterMesh);
                                          // Records that content asked for a visual, whatever
                                          // becomes of the link. With the flag set, a null visual
                                          // means the object could not be found; with it clear,
                                          // none was wanted.
                                          c.hasVisual = j.contains("visual");
                                          // Runs even when the content has no "visual" field, so
                                          // the flag above, and not this call, tells the two cases
                                          // apart.
                                          LinkRaw(go, j, "visual", &UITimerCounter::visual);
                                      });
    Content::Register<UINextPlaytimeRewardTimer>(
        "UINextPlaytimeRewardTimer", [](engine::GameObject& go, UINextPlaytimeRewardTimer&, const nlohmann::json& j) {
            // All four fields are links, two to scene objects and two to assets, so the component
            // parameter is left unnamed and the callbacks do the filling.
            Content::Only(j, {"timerVisual", "timerCounter", "availableCount", "nextPlaytimeReward"});
            LinkRaw(go, j, "timerVisual", &UINextPlaytimeRewardTimer::timerVisual);
            LinkRaw(go, j, "timerCounter", &UINextPlaytimeRewardTimer::timerCounter);
            AssetTo(go, j, "availableCount", &UINextPlaytimeRewardTimer::availableCount);
            AssetTo(go, j, "nextPlaytimeReward", &UINextPlaytimeRewardTimer::nextPlaytimeReward);
        });
    // The leading :: picks the class from the global namespace, while the screen registered below
    // comes from DunroFramework::Modules.
    Content::Register<::UIPlaytimeRewardFrame>(
        "UIPlaytimeRewardFrame", [](engine::GameObject& go, ::UIPlaytimeRewardFrame& f, const nlohmann::json& j) {
            Content::Only(j, {"gainedBackgroundColor", "glow", "availableFocus", "icon", "timerCounter", "countMesh",
                              "background", "checkIcon", "claimButton"});
            Content::Read(j, "gainedBackgroundColor", f.gainedBackgroundColor);
            Content::LinkTo(go, j, "glow", &::UIPlaytimeRewardFrame::glow);
            Content::LinkTo(go, j, "availableFocus", &::UIPlaytimeRewardFrame::availableFocus);
            Content::LinkTo(go, j, "icon", &::UIPlaytimeRewardFrame::icon);
            Content::LinkTo(go, j, "timerCounter", &::UIPlaytimeRewardFrame::timerCounter);
            Content::LinkTo(go, j, "countMesh", &::UIPlaytimeRewardFrame::countMesh);
            Content::LinkTo(go, j, "background", &::UIPlaytimeRewardFrame::background);
            Content::LinkTo(go, j, "checkIcon", &::UIPlaytimeRewardFrame::checkIcon);
            Content::LinkTo(go, j, "claimButton", &::UIPlaytimeRewardFrame::claimButton);
        });
    Content::Register<UIPlaytimeRewardsScreen>(
        "UIPlaytimeRewardsScreen", [](engine::GameObject& go, UIPlaytimeRewardsScreen& s, const nlohmann::json& j) {
            Content::Only(j, {"LockMove", "LockCamera", "HideHUD", "ShowCursor", "rewardsData", "frameTemplate",
                              "frameGrid", "closeButton"});
            // These four switches are plain values read straight into the screen; the data asset,
            // frame template and grid below are filled through links.
            Content::Read(j, "LockMove", s.LockMove);
            Content::Read(j, "LockCamera", s.LockCamera);
            Content::Read(j, "HideHUD", s.HideHUD);
            Content::Read(j, "ShowCursor", s.ShowCursor);
            AssetTo(go, j, "rewardsData", &UIPlaytimeRewardsScreen::rewardsData);
            Content::LinkTo(go, j, "frameTemplate", &UIPlaytimeRewardsScreen::frameTemplate);
            Content::LinkTo(go, j, "frameGrid", &UIPlaytimeRewardsScreen::frameGrid);
            // There is no member behind this field. The link is used once to find the button and
            // attach a listener that closes the screen.
            Content::Link(go, j, "closeButton", [](engine::GameObject& self, engine::GameObject* target) {
                auto* button = target ? target->GetComponent<engine::Button>() : nullptr;
                auto* screen = self.GetComponent<UIPlaytimeRewardsScreen>();
                // If the path finds no button, no listener is added and nothing is logged here, so
                // the screen then has to be closed some other way.
                if (!button || !screen) return;
                // The button keeps this listener and may outlive the screen. A captured raw
                // pointer could then dangle, so a handle is captured and asked for the live screen
                // at each click.
                button->onClick.AddListener([s = engine::Handle<UIPlaytimeRewardsScreen>(screen)] {
                    if (UIPlaytimeRewardsScreen* live = s.Get()) live->Close();
                });
            });
        });
}

// {"TYPE": [path, ...]}: the parts a skin type paints.
void ReadPaintedParts(engine::GameObject& go, const nlohmann::json& j) {
    // Makes one link for each path, so a type can have several parts: {"LEGS": ["L", "R"]} puts
    // two transforms under LEGS. An empty list adds nothing, and a missing field leaves the map
    // alone.
    if (!j.contains("paintedPartsMap")) return;
    const nlohmann::json& map = j.at("paintedPartsMap");
    if (!map.is_object()) throw std::runtime_error("field \"paintedPartsMap\": expected {\"TYPE\": [paths]}");
    for (const auto& [name, paths] : map.items()) {
        SkinType type{};
        // The name is tested first and the list second, but both faults share one message, which
        // names the entry as in "paintedPartsMap.HAT".
        if (!TryParseSkinType(name, type) || !paths.is_array())
            throw std::runtime_error("field \"paintedPartsMap." + name +
                                     "\": expected a skin type and a list of paths");
        for (const auto& path : paths) {
            if (!path.is_string())
                throw std::runtime_error("field \"paintedPartsMap." + name + "\": expected paths (strings)");
            // Content::Link takes its path from a named field, so each path is wrapped in an
            // object of its own under "part". The type is captured by value because the loop
            // variable is gone once the function returns.
            Content::Link(go, nlohmann::json{{"part", path}}, "part",
                          [type](engine::GameObject& self, engine::GameObject* target) {
                              // A part that can't be found is skipped without a null entry, so the
                              // handler's list may be shorter than the one in content.
                              if (auto* owner = self.GetComponent<PlayerSkinHandler>())
                                  if (target) owner->paintedPartsMap[type].push_back(target->transform());
                          });
        }
    }
}

// {"TYPE": path, ...}: the anchor of each mesh-worn skin type.
template <class Owner>
void ReadAnchors(engine::GameObject& go, const nlohmann::json& j, AnchorMap Owner::*member) {
    // Shared by the player handler, the bot handler and the shop stand, which each pass their own
    // map member. For example, {"HEAD": "Rig/Head"} makes the transform at that path the anchor
    // for HEAD.
    if (!j.contains("targetTransformMap")) return;
    const nlohmann::json& map = j.at("targetTransformMap");
    if (!map.is_object()) throw std::runtime_error("field \"targetTransformMap\": expected {\"TYPE\": path}");
    for (const auto& [name, path] : map.items()) {
        SkinType type{};
        if (!TryParseSkinType(name, type) || !path.is_string())
            throw std::runtime_error("field \"targetTransformMap." + name + "\": expected a skin type and a path");
        Content::Link(go, nlohmann::json{{"anchor", path}}, "anchor",
                      [member, type](engine::GameObject& self, engine::GameObject* target) {
                          // Unlike a painted part, a missing anchor is still entered, as null.
                          // Code that looks a type up must therefore check the value as well as
                          // whether the key exists.
                          if (Owner* owner = self.GetComponent<Owner>())
                              (owner->*member)[type] = target ? target->transform() : nullptr;
                      });
    }
}

// A list of paths to renderers.
template <class Owner>
void ReadRenderers(engine::GameObject& go, const nlohmann::json& j, const char* field,
                   std::vector<engine::Handle<engine::Renderer>> Owner::*member) {
    // An absent field adds no renderers, while anything other than a list throws.
    if (!j.contains(field)) return;
    if (!j.at(field).is_array()) throw std::runtime_error(std::string("field \"") + field + "\": expected paths");
    for (const nlohmann::json& path : j.at(field))
        Content::Link(go, nlohmann::json{{"renderer", path}}, "renderer",
                      [member](engine::GameObject& self, engine::GameObject* target) {
                          // A target that is missing or has no renderer is dropped without a log
                          // here. Positions in the finished vector may therefore differ from those
                          // in content: if the second of three paths fails, the third renderer
                          // lands at index 1.
                          auto* renderer = target ? target->GetComponent<engine::Renderer>() : nullptr;
                          if (Owner* owner = self.GetComponent<Owner>(); owner && renderer)
                              (owner->*member).push_back(renderer);
                      });
}

// Keeps the order of the content and any repeated names. A missing field gives an empty list, not
// an error.
std::vector<SkinType> SkinTypesOf(const nlohmann::json& j, const char* field) {
    std::vector<SkinType> types;
    if (!j.contains(field)) return types;
    if (!j.at(field).is_array()) throw std::runtime_error(std::string("field \"") + field + "\": expected types");
    for (const nlohmann::json& name : j.at(field)) {
        SkinType type{};
        // The string test must come first, because get<std::string>() on a number would throw the
        // JSON library's own error without the field's name. dump() can print an entry of any
        // kind, so the message works for numbers and objects too.
        if (!name.is_string() || !TryParseSkinType(name.get<std::string>(), type))
            throw std::runtime_error(std::string("field \"") + field + "\": no skin type " + name.dump());
        types.push_back(type);
    }
    return types;
}

// The handlers that dress the player's figure and the bots, and the course's
// skin stands.
void RegisterSkinHandlers() {
    // The player's handler is linked to an applicator, which holds the worn skins, whereas the bot
    // handler below is linked to the catalogue itself.
    Content::Register<PlayerSkinHandler>("PlayerSkinHandler", [](engine::GameObject& go, PlayerSkinHandler& h,
                                                                 const nlohmann::json& j) {
        Content::Only(j, {"skinApplicator", "meshRenderer", "targetTransformMap", "paintedPartsMap", "loadApplicator"});
        AssetTo(go, j, "skinApplicator", &PlayerSkinHandler::skinApplicator);
        // For the player "meshRenderer" is a list of paths, despite its singular name. The bot
        // uses the same field name for a single link and has "meshRendererList" for the list.
        ReadRenderers(go, j, "meshRenderer", &PlayerSkinHandler::meshRenderer);
        ReadAnchors(go, j, &PlayerSkinHandler::targetTransformMap);
        ReadPaintedParts(go, j);
        Content::Read(j, "loadApplicator", h.loadApplicator);
    });
    Content::Register<BotSkinHandler>("BotSkinHandler", [](engine::GameObject& go, BotSkinHandler& h,
                                                           const nlohmann::json& j) {
        Content::Only(j, {"meshRenderer", "meshRendererList", "skinsData", "shader", "emptySkinChanceMap",
                          "targetTransformMap", "createRandomSkinOnCreate"});
        Content::LinkTo(go, j, "meshRenderer", &BotSkinHandler::meshRenderer);
        ReadRenderers(go, j, "meshRendererList", &BotSkinHandler::meshRendererList);
        AssetTo(go, j, "skinsData", &BotSkinHandler::skinsData);
        Content::Read(j, "shader", h.shader);
        ReadAnchors(go, j, &BotSkinHandler::targetTransformMap);
        // Each entry is written on its own, so types that content doesn't name keep whatever the
        // handler already holds for them.
        if (j.contains("emptySkinChanceMap")) {
            const nlohmann::json& map = j.at("emptySkinChanceMap");
            if (!map.is_object()) throw std::runtime_error("field \"emptySkinChanceMap\": expected {\"TYPE\": 0..100}");
            for (const auto& [name, chance] : map.items()) {
                SkinType type{};
                // Names are checked as in the other maps. FitsInt stands before the get<int>()
                // below, so a text or another unsuitable value ends in an error that names the
                // entry.
                if (!TryParseSkinType(name, type) || !MorvaneFramework::AssetFields::FitsInt(chance))
                    throw std::runtime_error("field \"emptySkinChanceMap." + name + "\": expected a type and a chance");
                h.emptySkinChanceMap[type] = chance.get<int>();
            }
        }
        Content::Read(j, "createRandomSkinOnCreate", h.createRandomSkinOnCreate);
    });
    Content::Register<ShopStand>("ShopStand", [](engine::GameObject& go, ShopStand& s, const nlohmann::json& j) {
        Content::Only(j,
                      {"playerTag", "currency", "targetTransformMap", "skinTypes", "currencyIcon", "currencyMesh",
                       "rarityLocalize", "typeLocalize", "onSkinUnlocked", "currentStand", "skinsData", "worldCanvas"});
        Content::Read(j, "playerTag", s.playerTag);
        AssetTo(go, j, "currency", &ShopStand::currency);
        ReadAnchors(go, j, &ShopStand::targetTransformMap);
        // Assigns the whole list instead of adding to it, so a stand without "skinTypes" ends up
        // with an empty one.
        s.skinTypes = SkinTypesOf(j, "skinTypes");
        Content::LinkTo(go, j, "currencyIcon", &ShopStand::currencyIcon);
        Content::LinkTo(go, j, "currencyMesh", &ShopStand::currencyMesh);
        Content::LinkTo(go, j, "rarityLocalize", &ShopStand::rarityLocalize);
        Content::LinkTo(go, j, "typeLocalize", &ShopStand::typeLocalize);
        AssetTo(go, j, "onSkinUnlocked", &ShopStand::onSkinUnlocked);
        AssetTo(go, j, "currentStand", &ShopStand::currentStand);
        AssetTo(go, j, "skinsData", &ShopStand::skinsData);
        Content::LinkTo(go, j, "worldCanvas", &ShopStand::worldCanvas);
    });
}

}  // namespace

// Three of these helpers also run from RegisterCosmeticsAssetTypes, so the components read the
// same fields in an asset's template and in a scene. A field added to one of them is then known in
// both places.
void RegisterCosmeticsBehaviours() {
    RegisterSkinHandlers();
    RegisterSkinModelBehaviours();
    RegisterSkinPickButton();
    RegisterCaseItemFrame();
    RegisterPlaytimeRewardViews();
    // {"type": "Player", "CameraFollowRoot": path, "playerTransform": asset key}: the player's root.
    Content::Register<Modules::DunroCharacter::Player>(
        "Player", [](engine::GameObject& go, Modules::DunroCharacter::Player&, const nlohmann::json& j) {
            using Modules::DunroCharacter::Player;
            Content::Only(j, {"CameraFollowRoot", "playerTransform"});
            Content::LinkTo(go, j, "CameraFollowRoot", &Player::CameraFollowRoot);
            // The two fields resolve differently: CameraFollowRoot is a path within the scene
            // objects, while playerTransform is the name of an asset.
            AssetTo(go, j, "playerTransform", &Player::playerTransform);
        });
    // {"type": "VirtualCameraDistanceChanger", "_camera": path, "cameraDistance": float variable}:
    // the player's camera rig keeps its follow distance at the saved setting.
    Content::Register<VirtualCameraDistanceChanger>(
        "VirtualCameraDistanceChanger",
        [](engine::GameObject& go, VirtualCameraDistanceChanger&, const nlohmann::json& j) {
            Content::Only(j, {"_camera", "cameraDistance"});
            Content::LinkTo(go, j, "_camera", &VirtualCameraDistanceChanger::_camera);
            // The link gives the component the variable asset itself, not a copy of its number, so
            // it refers to the same variable as other users of that asset.
            AssetTo(go, j, "cameraDistance", &VirtualCameraDistanceChanger::cameraDistance);
        });
    // {"type": "ApplicatorLoader", "applicator": asset key}: loads it when the object wakes.
    engine::ComponentRegistry::Register("ApplicatorLoader", [](engine::GameObject& go, const nlohmann::json& j) {
        Content::Only(j, {"applicator"});
        // ApplicatorLoader::Awake does nothing while its applicator is null, so the asset link
        // below has to be in place by the time the object wakes. Keep this call ahead of
        // AddComponent.
        Content::PrepareLinks(go);
        // This form of registration hands over the game object instead of a finished component, so
        // the component has to be added here; Pet's reader receives one ready made.
        go.AddComponent<ApplicatorLoader>();
        Content::LinkAsset(go, j, "applicator", [](engine::GameObject& self, const std::string& name) {
            auto* applicator = ScriptableAssets::Current().Get<SkinApplicator>(name);
            if (auto* loader = self.GetComponent<ApplicatorLoader>()) loader->applicator = applicator;
            // An unknown name leaves the loader with a null applicator and reports false; Awake
            // would then return without loading anything.
            return applicator != nullptr;
        });
    });
}

}  // namespace DunroFramework
