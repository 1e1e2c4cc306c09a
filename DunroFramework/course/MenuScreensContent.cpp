/*
 * Teaches the template loader to build the menu side of the game: click bindings, the prize wheel
 * and its two windows, settings, both skins screens and the case screens. A reader lists the
 * fields it knows, copies plain values into the component while the JSON is read, and leaves
 * callbacks for asset names and object paths. Those callbacks run later, find the component again
 * on the object they are given, and fill its members or hang handlers on buttons.
 * RegisterMenuScreensContent is the one entry point and has to run before templates naming these
 * types are loaded.
 */
#include "DunroFramework/course/MenuScreensContent.h"

#include <nlohmann/json.hpp>

#include "DunroFramework/cases/CaseScreens.h"
#include "DunroFramework/cases/Cases.h"
#include "DunroFramework/cases/Popups.h"
#include "DunroFramework/cases/RoulettePopup.h"
#include "DunroFramework/skin-model/SkinApplicator.h"
#include "DunroFramework/skins/SkinSelector.h"
#include "DunroFramework/skins/SkinTypeButtons.h"
#include "DunroFramework/skins/SkinUnlockViews.h"
#include "DunroFramework/skins/SkinsScreen.h"
#include "DunroFramework/windows/stack/WindowContent-inl.h"
#include "MorvaneFramework/app/Localization.h"
#include "MorvaneFramework/assets/AssetFields.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/rewards/PickerWheel.h"
#include "MorvaneFramework/shop/Currency.h"
#include "MorvaneFramework/skins/FunnySkinsScreen.h"
#include "MorvaneFramework/timers/Timer.h"
#include "MorvaneFramework/ui/UISettingsScreen.h"
#include "engine/base/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "gameplay/boosters/Boosters.h"

namespace DunroFramework {

namespace {

using MorvaneFramework::ScriptableAssets;
using nlohmann::json;

// Fills a plain pointer member with the asset a field names. Both template arguments come from the
// member pointer, so the member's declared type decides which kind of asset is looked up: changing
// that type in the component's class changes the lookup here without any edit to the call.
template <class Owner, class A>
void MenuAssetTo(engine::GameObject& go, const json& j, const char* field, A* Owner::*member) {
    Content::LinkAsset(go, j, field, [member](engine::GameObject& self, const std::string& name) {
        A* asset = ScriptableAssets::Current().Get<A>(name);
        // A failed lookup still writes, so the member ends up null rather than keeping an earlier
        // value. If the component itself is absent nothing is written, yet the result below still
        // tells whether the asset was found.
        if (Owner* owner = self.GetComponent<Owner>()) owner->*member = asset;
        return asset != nullptr;
    });
}

// A scene-object link into a plain pointer member: the object itself (V =
// GameObject), its transform (V = Transform) or its component V.
template <class Owner, class V, class M>
void MenuLinkRaw(engine::GameObject& go, const json& j, const char* field, M Owner::*member) {
    // The field name is copied into a string because the callback runs after this function has
    // returned and needs it for the error text. The member pointer is a plain value, and neither
    // `go` nor `j` is captured.
    Content::Link(go, j, field, [member, f = std::string(field)](engine::GameObject& self, engine::GameObject* target) {
        V* value = nullptr;
        // An object and its transform are not fetched with GetComponent here, hence the three
        // cases. `if constexpr` drops the branches that do not apply, so GetComponent is never
        // instantiated for GameObject or Transform. V is spelled out by the caller because it
        // cannot be deduced from the arguments, and a V* has to convert to the member's type M.
        if constexpr (std::is_same_v<V, engine::GameObject>) value = target;
        else if constexpr (std::is_same_v<V, engine::Transform>) value = target ? target->transform() : nullptr;
        else value = target ? target->template GetComponent<V>() : nullptr;
        // A missing object and an object lacking the wanted component give the same error.
        // Execution carries on and the member is set to null, so a broken link shows up in the log
        // first and as a null pointer in the owner afterwards.
        if (!value) engine::Log::Error("link \"" + f + "\" of '" + self.name() + "': nothing fitting there");
        if (Owner* owner = self.GetComponent<Owner>()) owner->*member = value;
    });
}

// A button (at the path `field` names) whose click runs `handler` on the owner.
template <class Owner>
void MenuClickTo(engine::GameObject& go, const json& j, const char* field, void (Owner::*handler)()) {
    // Nothing is kept in the owner, so a screen that also needs the button's object links the same
    // field a second time, as the roulette screen does with `spinButton`. Without a button or an
    // owner no listener is added, and this helper logs nothing.
    Content::Link(go, j, field, [handler](engine::GameObject& self, engine::GameObject* target) {
        auto* button = target ? target->GetComponent<engine::Button>() : nullptr;
        Owner* owner = self.GetComponent<Owner>();
        if (!button || !owner) return;
        // The button can live on a different object from its owner, so the listener keeps a Handle
        // instead of the raw pointer. Get is asked at each click, and a click after the owner is
        // gone is ignored.
        button->onClick.AddListener([o = engine::Handle<Owner>(owner), handler] {
            if (Owner* live = o.Get()) (live->*handler)();
        });
    });
}

// The click of the button on the same object calls `act` with the asset
// `field` names, looked up when the object wakes.
template <class A>
void ClickToAsset(engine::GameObject& go, const json& j, const char* field, void (*act)(A&)) {
    // Here the button is taken from the object itself and the field names an asset, the reverse of
    // MenuClickTo, where the field leads to the button. A has to be written out at the call, since
    // a lambda is not matched against a function pointer while template arguments are being
    // deduced. The lambda must also capture nothing, or it would not convert to `act`.
    Content::LinkAsset(go, j, field, [act](engine::GameObject& self, const std::string& name) {
        A* asset = ScriptableAssets::Current().Get<A>(name);
        auto* button = self.GetComponent<engine::Button>();
        if (!button) engine::Log::Error("click binding of '" + self.name() + "': no button");
        // Assets outlive the scene's objects.
        if (asset && button) button->onClick.AddListener([asset, act] { act(*asset); });
        // Only the asset counts for the result. A missing button has its own message above, so it
        // is not reported as an unknown asset name as well.
        return asset != nullptr;
    });
}

// {"type": "ClickBinding", "raise": channel, "openBooster": booster, "openPopup": path,
// "closePopup": path}: what the button on the same object's click does, each part optional.
void RegisterClickBinding() {
    // There is no component class behind this type, so it goes straight to the ComponentRegistry
    // and the reader receives just the object. All its effect lies in the listeners it adds to the
    // button beside it.
    engine::ComponentRegistry::Register("ClickBinding", [](engine::GameObject& go, const json& j) {
        Content::Only(j, {"raise", "openBooster", "openPopup", "closePopup"});
        // The readers registered through Content::Register make no such call; this one bypasses
        // that path, so it prepares the object itself before the first link is added.
        Content::PrepareLinks(go);
        // Each field present adds a listener of its own, so one button can do several things: with
        // `raise` and `openPopup` both given, a single click invokes the channel and opens the
        // popup.
        ClickToAsset<MorvaneFramework::VoidEventChannel>(go, j, "raise",
                                                         [](MorvaneFramework::VoidEventChannel& c) { c.Invoke(); });
        ClickToAsset<Parkour::RewardedBooster>(go, j, "openBooster",
                                               [](Parkour::RewardedBooster& b) { b.OpenPopup(); });
        for (const char* field : {"openPopup", "closePopup"}) {
            // The direction is settled here and captured as a bool, so the callback does not
            // depend on the loop variable. For "closePopup" it is false: the click calls Close,
            // and the button's object is marked for the back action. For "openPopup" it is true
            // and nothing is marked.
            const bool open = std::string(field) == "openPopup";
            Content::Link(go, j, field, [open](engine::GameObject& self, engine::GameObject* target) {
                auto* popup = target ? target->GetComponent<UIPopup>() : nullptr;
                auto* button = self.GetComponent<engine::Button>();
                // Either failure stops before the listener and before the back mark, so an object
                // whose popup was not found does not become a way back that leads nowhere.
                if (!popup || !button) {
                    engine::Log::Error("click binding of '" + self.name() + "': no button, or no popup there");
                    return;
                }
                // The popup is a scene object, unlike the assets in ClickToAsset, and may be
                // destroyed before the button, so it is held by Handle and a click after its end
                // does nothing.
                button->onClick.AddListener([p = engine::Handle<UIPopup>(popup), open] {
                    if (UIPopup* live = p.Get()) open ? live->Open() : live->Close();
                });
                // A popup's close is its way back too.
                if (!open) engine::BackButton::Mark(&self);
            });
        }
    });
}

// Two windows can drive the same kind of wheel, and they feed it differently. Under
// UIRouletteScreen the wheel and the screen each read a `config` field of their own, while
// UIRoulettePopup pushes its pieces into the wheel through ApplyToWheel.
void RegisterWheel() {
    using MorvaneFramework::PickerWheel;
    using MorvaneFramework::PickerWheelConfig;
    using MorvaneFramework::UIRouletteScreen;
    using MorvaneFramework::UIWheelPiece;
    Content::Register<UIWheelPiece>("UIWheelPiece", [](engine::GameObject& go, UIWheelPiece&, const json& j) {
        Content::Only(j, {"background", "icon", "countMesh"});
        MenuLinkRaw<UIWheelPiece, engine::Image>(go, j, "background", &UIWheelPiece::background);
        MenuLinkRaw<UIWheelPiece, engine::Image>(go, j, "icon", &UIWheelPiece::icon);
        MenuLinkRaw<UIWheelPiece, engine::TextLabel>(go, j, "countMesh", &UIWheelPiece::countMesh);
    });
    Content::Register<PickerWheel>("PickerWheel", [](engine::GameObject& go, PickerWheel& w, const json& j) {
        Content::Only(j, {"config", "wheelSize", "linePrefab", "linesParent", "PickerWheelTransform", "wheelCircle",
                          "wheelPiecePrefab", "wheelPiecesParent", "onSpinStartEvent", "onSpinEndEvent"});
        Content::Read(j, "wheelSize", w.wheelSize);
        // The pieces come before the wheel wakes: it draws them then.
        Content::LinkAsset(go, j, "config", [](engine::GameObject& self, const std::string& name) {
            auto* config = ScriptableAssets::Current().Get<PickerWheelConfig>(name);
            // The three values are set together or not at all. With an unknown config the wheel
            // keeps what it had, and the false returned below reports the name.
            if (auto* wheel = self.GetComponent<PickerWheel>(); wheel && config) {
                wheel->wheelPieces = config->slots;
                wheel->randomList = config->randomList;
                wheel->spinDuration = config->spinDuration;
            }
            return config != nullptr;
        });
        // Written out instead of using MenuLinkRaw, and it behaves a little differently: a path
        // that leads nowhere stores null without a message from here.
        Content::Link(go, j, "linePrefab", [](engine::GameObject& self, engine::GameObject* target) {
            if (auto* wheel = self.GetComponent<PickerWheel>()) wheel->linePrefab = target;
        });
        Content::Link(go, j, "wheelPiecePrefab", [](engine::GameObject& self, engine::GameObject* target) {
            auto* piece = target ? target->GetComponent<UIWheelPiece>() : nullptr;
            if (!piece) engine::Log::Error("link \"wheelPiecePrefab\" of '" + self.name() + "': no UIWheelPiece there");
            // Stored even when null, so a failed link clears the member instead of leaving an
            // older template in place.
            if (auto* wheel = self.GetComponent<PickerWheel>()) wheel->wheelPiecePrefab = piece;
        });
        // These members are Transforms, so MenuLinkRaw takes the target object's own transform. No
        // component is needed on the target, just an object at the path.
        MenuLinkRaw<PickerWheel, engine::Transform>(go, j, "linesParent", &PickerWheel::linesParent);
        MenuLinkRaw<PickerWheel, engine::Transform>(go, j, "PickerWheelTransform", &PickerWheel::PickerWheelTransform);
        MenuLinkRaw<PickerWheel, engine::Transform>(go, j, "wheelCircle", &PickerWheel::wheelCircle);
        MenuLinkRaw<PickerWheel, engine::Transform>(go, j, "wheelPiecesParent", &PickerWheel::wheelPiecesParent);
        MenuAssetTo(go, j, "onSpinStartEvent", &PickerWheel::onSpinStartEvent);
        MenuAssetTo(go, j, "onSpinEndEvent", &PickerWheel::onSpinEndEvent);
    });
    Content::Register<UIRouletteScreen>("UIRouletteScreen", [](engine::GameObject& go, UIRouletteScreen& s,
                                                               const json& j) {
        Content::Only(j,
                      {"LockMove", "LockCamera", "HideHUD", "ShowCursor", "PauseGame", "PauseMusic", "config", "timer",
                       "roulette", "spinButton", "closeButton", "onRouletteSpinEnd", "cooldownVisual", "spinningText"});
        Content::ReadScreenFlags(j, s);
        Content::LinkAsset(go, j, "config", [](engine::GameObject& self, const std::string& name) {
            auto* config = ScriptableAssets::Current().Get<PickerWheelConfig>(name);
            if (auto* screen = self.GetComponent<UIRouletteScreen>(); screen && config) {
                // The screen takes the pieces and the scripted results but not the spin duration,
                // which goes to the wheel through the wheel's own `config`. If both name different
                // configs, their piece lists can differ, so keep the two fields in step.
                screen->slots = config->slots;
                screen->randomList = config->randomList;
            }
            return config != nullptr;
        });
        MenuAssetTo(go, j, "timer", &UIRouletteScreen::timer);
        MenuAssetTo(go, j, "onRouletteSpinEnd", &UIRouletteScreen::onRouletteSpinEnd);
        MenuLinkRaw<UIRouletteScreen, PickerWheel>(go, j, "roulette", &UIRouletteScreen::roulette);
        // Objects are stored here rather than Button components, so the link succeeds for any
        // object at the path. That the object really carries a button matters only to the click
        // wiring below.
        MenuLinkRaw<UIRouletteScreen, engine::GameObject>(go, j, "spinButton", &UIRouletteScreen::spinButton);
        MenuLinkRaw<UIRouletteScreen, engine::GameObject>(go, j, "closeButton", &UIRouletteScreen::closeButton);
        MenuLinkRaw<UIRouletteScreen, engine::GameObject>(go, j, "cooldownVisual", &UIRouletteScreen::cooldownVisual);
        MenuLinkRaw<UIRouletteScreen, engine::GameObject>(go, j, "spinningText", &UIRouletteScreen::spinningText);
        // The second use of `spinButton` and `closeButton`: the links above gave the screen the
        // objects, these add the listeners. Both halves read the same path, so moving a button in
        // the template needs one change.
        MenuClickTo(go, j, "spinButton", &UIRouletteScreen::OnSpinButtonClicked);
        MenuClickTo(go, j, "closeButton", &UIRouletteScreen::Close);
    });
    using Modules::Roulette::UIRoulettePopup;
    Content::Register<UIRoulettePopup>(
        "UIRoulettePopup", [](engine::GameObject& go, UIRoulettePopup& p, const json& j) {
            Content::Only(j, {"LockMove", "LockCamera", "PauseGame", "PauseAllSounds", "PauseMusic", "HideHUD",
                              "ShowCursor", "config", "timer", "roulette", "spinButton", "closeButton",
                              "onRouletteSpinEnd", "cooldownVisual", "spinningText"});
            Content::ReadScreenFlags(j, p);
            // The pieces and the scripted first results; the wheel takes them
            // from the popup once both are known, before it wakes.
            Content::LinkAsset(go, j, "config", [](engine::GameObject& self, const std::string& name) {
                auto* config = ScriptableAssets::Current().Get<PickerWheelConfig>(name);
                // The popup must exist and the config must be found before anything is set, so
                // ApplyToWheel is not run for an unknown name.
                if (auto* popup = self.GetComponent<UIRoulettePopup>(); popup && config) {
                    popup->slots = config->slots;
                    popup->randomList = config->randomList;
                    popup->ApplyToWheel();
                }
                return config != nullptr;
            });
            // ApplyToWheel is called from both this callback and the config one, so it does not
            // matter which link resolves first: the later of the two runs with pieces and wheel
            // both in place. The earlier call comes while the other half is still unset, and
            // ApplyToWheel has to cope with that. Removing either call would make the result
            // depend on link order.
            Content::Link(go, j, "roulette", [](engine::GameObject& self, engine::GameObject* target) {
                auto* wheel = target ? target->GetComponent<PickerWheel>() : nullptr;
                if (!wheel) engine::Log::Error("link \"roulette\" of '" + self.name() + "': no PickerWheel there");
                if (auto* popup = self.GetComponent<UIRoulettePopup>()) {
                    // Set before the call below, which works from the popup's members. A failed
                    // link stores null here, and ApplyToWheel is then called with no wheel.
                    popup->roulette = wheel;
                    popup->ApplyToWheel();
                }
            });
            MenuAssetTo(go, j, "timer", &UIRoulettePopup::timer);
            MenuAssetTo(go, j, "onRouletteSpinEnd", &UIRoulettePopup::onRouletteSpinEnd);
            Content::LinkTo(go, j, "spinButton", &UIRoulettePopup::spinButton);
            Content::LinkTo(go, j, "closeButton", &UIRoulettePopup::closeButton);
            Content::LinkTo(go, j, "cooldownVisual", &UIRoulettePopup::cooldownVisual);
            Content::LinkTo(go, j, "spinningText", &UIRoulettePopup::spinningText);
            MenuClickTo(go, j, "spinButton", &UIRoulettePopup::OnSpinButtonClicked);
            MenuClickTo(go, j, "closeButton", &UIRoulettePopup::Close);
        });
}

// The close button is wired by path only and leaves no pointer in the screen; the localization
// data is the one member filled by link.
void RegisterSettings() {
    using MorvaneFramework::UISettingsScreen;
    Content::Register<UISettingsScreen>(
        "UISettingsScreen", [](engine::GameObject& go, UISettingsScreen& s, const json& j) {
            Content::Only(j, {"LockMove", "LockCamera", "HideHUD", "ShowCursor", "PauseGame", "PauseMusic",
                              "localizationData", "closeButton"});
            Content::ReadScreenFlags(j, s);
            MenuAssetTo(go, j, "localizationData", &UISettingsScreen::localizationData);
            MenuClickTo(go, j, "closeButton", &UISettingsScreen::Close);
        });
}

// The screen, its selector and the small text views are separate components that find each other
// through links, so each can sit on its own object. A link finds its partner with GetComponent on
// the target, which means the path must lead to the very object carrying that component, not to a
// parent of it.
void RegisterSkinsScreen() {
    using namespace Modules::DunroSkin;
    using Modules::UISkinTypePickButton;
    Content::Register<UISkinUnlockDescription>(
        "UISkinUnlockDescription", [](engine::GameObject& go, UISkinUnlockDescription&, const json& j) {
            Content::Only(j, {"textMesh"});
            Content::LinkTo(go, j, "textMesh", &UISkinUnlockDescription::textMesh);
        });
    Content::Register<UISkinUnlockedCounter>("UISkinUnlockedCounter",
                                             [](engine::GameObject& go, UISkinUnlockedCounter&, const json& j) {
                                                 Content::Only(j, {"textMesh"});
                                                 Content::LinkTo(go, j, "textMesh", &UISkinUnlockedCounter::textMesh);
                                             });
    Content::Register<UISkinSelector>("UISkinSelector", [](engine::GameObject& go, UISkinSelector& s, const json& j) {
        Content::Only(j, {"unlockedCounter", "buyButton", "unlockDescription", "pickButtonsPool", "skinsData",
                          "applicator", "scrollRect", "scrollSensitivity", "grid"});
        // Read into the component directly, whereas the other fields are asset names or object
        // paths and wait for their callbacks.
        Content::Read(j, "scrollSensitivity", s.scrollSensitivity);
        Content::LinkTo(go, j, "unlockedCounter", &UISkinSelector::unlockedCounter);
        // Just the link: this reader adds no listener to the selector's buy button.
        Content::LinkTo(go, j, "buyButton", &UISkinSelector::buyButton);
        Content::LinkTo(go, j, "unlockDescription", &UISkinSelector::unlockDescription);
        Content::LinkTo(go, j, "scrollRect", &UISkinSelector::scrollRect);
        Content::LinkTo(go, j, "grid", &UISkinSelector::grid);
        MenuAssetTo(go, j, "pickButtonsPool", &UISkinSelector::pickButtonsPool);
        MenuAssetTo(go, j, "skinsData", &UISkinSelector::skinsData);
        MenuAssetTo(go, j, "applicator", &UISkinSelector::applicator);
    });
    Content::Register<UISkinsScreen>("UISkinsScreen", [](engine::GameObject& go, UISkinsScreen& s, const json& j) {
        Content::Only(j,
                      {"LockMove", "LockCamera", "HideHUD", "ShowCursor", "PauseGame", "PauseMusic", "mainBackButton",
                       "backToTypeButton", "currentTypeMesh", "typeSelector", "skinSelector", "hideCursorEvent"});
        Content::ReadScreenFlags(j, s);
        // Both back buttons are linked as members and get their clicks further down from the same
        // fields, so the screen can reach the objects as well as answer them.
        Content::LinkTo(go, j, "mainBackButton", &UISkinsScreen::mainBackButton);
        Content::LinkTo(go, j, "backToTypeButton", &UISkinsScreen::backToTypeButton);
        Content::LinkTo(go, j, "currentTypeMesh", &UISkinsScreen::currentTypeMesh);
        Content::LinkTo(go, j, "typeSelector", &UISkinsScreen::typeSelector);
        Content::LinkTo(go, j, "skinSelector", &UISkinsScreen::skinSelector);
        MenuAssetTo(go, j, "hideCursorEvent", &UISkinsScreen::hideCursorEvent);
        // The back buttons as the screen's editor wires them: the main one
        // closes, the other returns to the list of types.
        MenuClickTo(go, j, "mainBackButton", &UISkinsScreen::Close);
        MenuClickTo(go, j, "backToTypeButton", &UISkinsScreen::ShowTypeSelector);
    });
    Content::Register<UISkinTypePickButton>("UISkinTypePickButton", [](engine::GameObject& go, UISkinTypePickButton& b,
                                                                       const json& j) {
        Content::Only(j, {"skinType", "typeTerm", "applicator", "nameMesh", "screen", "icon", "defualtIcon", "button"});
        // The name passes through a local string because the component holds a parsed value, not
        // text. An empty name skips the parse and keeps the default of `b.type`; a name that does
        // not parse stops the template with an error that quotes it.
        std::string type;
        Content::Read(j, "skinType", type);
        if (!type.empty() && !TryParseSkinType(type, b.type))
            throw std::runtime_error("field \"skinType\": unknown skin type \"" + type + "\"");
        Content::Read(j, "typeTerm", b.typeTerm);
        MenuAssetTo(go, j, "applicator", &UISkinTypePickButton::applicator);
        Content::LinkTo(go, j, "nameMesh", &UISkinTypePickButton::nameMesh);
        Content::LinkTo(go, j, "screen", &UISkinTypePickButton::screen);
        Content::LinkTo(go, j, "icon", &UISkinTypePickButton::icon);
        Content::LinkTo(go, j, "defualtIcon", &UISkinTypePickButton::defualtIcon);
        // The button is handed over without a listener, so its click is not wired by this reader.
        Content::LinkTo<UISkinTypePickButton, engine::Button>(go, j, "button", &UISkinTypePickButton::button);
    });
}

// The funny-skins screen: its behaviours keep plain pointers, so the links
// go through MenuLinkRaw and the assets through MenuAssetTo.
void RegisterFunnySkinsScreen() {
    using namespace MorvaneFramework;
    // The funny-skins views repeat the shape of the skins screen with their own component types,
    // so a change to one family does not carry over to the other.
    Content::Register<UIFunnySkinUnlockDescription>(
        "UIFunnySkinUnlockDescription", [](engine::GameObject& go, UIFunnySkinUnlockDescription&, const json& j) {
            Content::Only(j, {"textMesh"});
            MenuLinkRaw<UIFunnySkinUnlockDescription, engine::TextLabel>(go, j, "textMesh",
                                                                         &UIFunnySkinUnlockDescription::textMesh);
        });
    Content::Register<UIFunnySkinUnlockedCounter>(
        "UIFunnySkinUnlockedCounter", [](engine::GameObject& go, UIFunnySkinUnlockedCounter&, const json& j) {
            Content::Only(j, {"textMesh"});
            MenuLinkRaw<UIFunnySkinUnlockedCounter, engine::TextLabel>(go, j, "textMesh",
                                                                       &UIFunnySkinUnlockedCounter::textMesh);
        });
    Content::Register<UIFunnySkinColorPick>(
        "UIFunnySkinColorPick", [](engine::GameObject& go, UIFunnySkinColorPick&, const json& j) {
            Content::Only(j, {"selector"});
            // Only the way to the selector is read here. The row's `buttons` list is not a
            // template field: the colour buttons below enter themselves into it as their own links
            // resolve.
            MenuLinkRaw<UIFunnySkinColorPick, UIFunnySkinSelector>(go, j, "selector", &UIFunnySkinColorPick::selector);
        });
    // A colour button takes its place in its row's `buttons` at its `index`.
    Content::Register<UIFunnySkinColorPickButton>(
        "UIFunnySkinColorPickButton", [](engine::GameObject& go, UIFunnySkinColorPickButton& b, const json& j) {
            Content::Only(j, {"colorPick", "focus", "index", "button"});
            if (j.contains("index")) {
                // FitsInt is tested first, so get<int> is reached only for a number that fits.
                // Negative values are refused because the index is later cast to an unsigned size:
                // -1 would turn into a huge position and the resize would ask for that many
                // entries.
                if (!MorvaneFramework::AssetFields::FitsInt(j.at("index")) || j.at("index").get<int>() < 0)
                    throw std::runtime_error("field \"index\": expected a colour index (0 or more)");
                // Set while the JSON is read, before the `colorPick` callback below uses it.
                // Without the field the button enters the row at the component's default index.
                b.index = j.at("index").get<int>();
            }
            MenuLinkRaw<UIFunnySkinColorPickButton, engine::GameObject>(go, j, "focus",
                                                                        &UIFunnySkinColorPickButton::focus);
            Content::Link(go, j, "colorPick", [](engine::GameObject& self, engine::GameObject* target) {
                auto* row = target ? target->GetComponent<UIFunnySkinColorPick>() : nullptr;
                auto* button = self.GetComponent<UIFunnySkinColorPickButton>();
                if (!row || !button) {
                    engine::Log::Error("link \"colorPick\" of '" + self.name() + "': no UIFunnySkinColorPick there");
                    return;
                }
                // The link is made in both directions: the button learns its row here, and the row
                // learns the button at the end of this callback.
                button->colorPick = row;
                const auto at = static_cast<std::size_t>(button->index);
                // Grows the row just far enough and never shrinks it, so buttons may link in any
                // order. If index 2 comes first on an empty row, 0 <= 2 resizes it to 3 entries
                // with 0 and 1 null; index 0 then fills its place with no resize. An index that no
                // button uses stays null, so code walking `buttons` must expect gaps.
                if (row->buttons.size() <= at) row->buttons.resize(at + 1, nullptr);
                // With two buttons on one index the later link wins the place. The earlier button
                // still points at the row but is no longer in its list.
                row->buttons[at] = button;
            });
            // The field may name a button on any object; the click lands on this component, which
            // already knows its index and its row.
            MenuClickTo(go, j, "button", &UIFunnySkinColorPickButton::OnButtonClicked);
        });
    Content::Register<UIFunnySkinSelector>(
        "UIFunnySkinSelector", [](engine::GameObject& go, UIFunnySkinSelector&, const json& j) {
            Content::Only(j, {"unlockedCounter", "unlockDescription", "shopButton", "colorPick", "pickButtonsPool",
                              "skinsData", "applicator", "grid"});
            MenuLinkRaw<UIFunnySkinSelector, UIFunnySkinUnlockedCounter>(go, j, "unlockedCounter",
                                                                         &UIFunnySkinSelector::unlockedCounter);
            MenuLinkRaw<UIFunnySkinSelector, UIFunnySkinUnlockDescription>(go, j, "unlockDescription",
                                                                           &UIFunnySkinSelector::unlockDescription);
            MenuLinkRaw<UIFunnySkinSelector, engine::GameObject>(go, j, "shopButton", &UIFunnySkinSelector::shopButton);
            // The selector and the colour row point at each other, each through its own field.
            // Setting one side does not fill in the other, so a template has to name both.
            MenuLinkRaw<UIFunnySkinSelector, UIFunnySkinColorPick>(go, j, "colorPick", &UIFunnySkinSelector::colorPick);
            MenuLinkRaw<UIFunnySkinSelector, engine::Transform>(go, j, "grid", &UIFunnySkinSelector::grid);
            MenuAssetTo(go, j, "pickButtonsPool", &UIFunnySkinSelector::pickButtonsPool);
            MenuAssetTo(go, j, "skinsData", &UIFunnySkinSelector::skinsData);
            MenuAssetTo(go, j, "applicator", &UIFunnySkinSelector::applicator);
        });
    Content::Register<UIFunnySkinsScreen>("UIFunnySkinsScreen", [](engine::GameObject& go, UIFunnySkinsScreen& s,
                                                                   const json& j) {
        Content::Only(j, {"LockMove", "LockCamera", "HideHUD", "ShowCursor", "PauseGame", "PauseMusic",
                          "mainBackButton", "backToTypeButton", "currentTypeMesh", "typeSelector", "skinSelector"});
        Content::ReadScreenFlags(j, s);
        // The two back buttons and the type selector are held as objects, so these links need
        // nothing but an object at the path. The listeners for the buttons are added below from
        // the same fields.
        MenuLinkRaw<UIFunnySkinsScreen, engine::GameObject>(go, j, "mainBackButton",
                                                            &UIFunnySkinsScreen::mainBackButton);
        MenuLinkRaw<UIFunnySkinsScreen, engine::GameObject>(go, j, "backToTypeButton",
                                                            &UIFunnySkinsScreen::backToTypeButton);
        MenuLinkRaw<UIFunnySkinsScreen, engine::TextLabel>(go, j, "currentTypeMesh",
                                                           &UIFunnySkinsScreen::currentTypeMesh);
        MenuLinkRaw<UIFunnySkinsScreen, engine::GameObject>(go, j, "typeSelector", &UIFunnySkinsScreen::typeSelector);
        // The target must carry the UIFunnySkinSelector component itself; an object that merely
        // contains it further down gives an error and a null member.
        MenuLinkRaw<UIFunnySkinsScreen, UIFunnySkinSelector>(go, j, "skinSelector", &UIFunnySkinsScreen::skinSelector);
        // As the skins screen wires its back buttons: the main one closes,
        // the other returns to the row of slots.
        MenuClickTo(go, j, "mainBackButton", &UIFunnySkinsScreen::Close);
        MenuClickTo(go, j, "backToTypeButton", &UIFunnySkinsScreen::ShowTypeSelector);
    });
    Content::Register<UIFunnySkinTypePickButton>(
        "UIFunnySkinTypePickButton", [](engine::GameObject& go, UIFunnySkinTypePickButton& b, const json& j) {
            // The slot is "skinType" here: "type" names the behaviour.
            Content::Only(j, {"skinType", "screen", "button"});
            std::string type;
            Content::Read(j, "skinType", type);
            if (!type.empty()) {
                // The parse result is tested before it is dereferenced, and an unknown name throws
                // before any link has been added for this button. An empty name is not an error
                // and leaves `b.type` at its default.
                auto parsed = FunnySkinTypeFromName(type);
                if (!parsed) throw std::runtime_error("field \"skinType\": unknown skin slot \"" + type + "\"");
                b.type = *parsed;
            }
            MenuLinkRaw<UIFunnySkinTypePickButton, UIFunnySkinsScreen>(go, j, "screen",
                                                                       &UIFunnySkinTypePickButton::screen);
            MenuLinkRaw<UIFunnySkinTypePickButton, engine::Button>(go, j, "button", &UIFunnySkinTypePickButton::button);
        });
}

// Three stages of one path: a frame for a case, the preview with its contents, and the screen that
// opens it. The readers do not tie them together directly; frame and screens each take a
// current-case asset and channels by name, so the stages share state only where the templates give
// them the same names.
void RegisterCaseScreens() {
    Content::Register<UICaseFrame>("UICaseFrame", [](engine::GameObject& go, UICaseFrame& f, const json& j) {
        Content::Only(j, {"skinCase", "countTerm", "titleMesh", "priceMesh", "countMesh", "icon", "price", "count",
                          "currentSelectedCase", "openCasePreviewEvent", "button"});
        Content::Read(j, "countTerm", f.countTerm);
        // These assets are plain pointers into the shared asset set, not copies. Frames whose
        // templates use the same `currentSelectedCase` name therefore write to and read from one
        // object.
        MenuAssetTo(go, j, "skinCase", &UICaseFrame::skinCase);
        MenuAssetTo(go, j, "currentSelectedCase", &UICaseFrame::currentSelectedCase);
        MenuAssetTo(go, j, "openCasePreviewEvent", &UICaseFrame::openCasePreviewEvent);
        Content::LinkTo(go, j, "titleMesh", &UICaseFrame::titleMesh);
        Content::LinkTo(go, j, "priceMesh", &UICaseFrame::priceMesh);
        Content::LinkTo(go, j, "countMesh", &UICaseFrame::countMesh);
        Content::LinkTo(go, j, "icon", &UICaseFrame::icon);
        Content::LinkTo(go, j, "price", &UICaseFrame::price);
        Content::LinkTo(go, j, "count", &UICaseFrame::count);
        // The listener goes to the button at the path, but the method runs on this frame, so with
        // several frames each button answers for its own frame.
        MenuClickTo(go, j, "button", &UICaseFrame::OnFrameClicked);
    });
    Content::Register<UICasePreviewScreen>(
        "UICasePreviewScreen", [](engine::GameObject& go, UICasePreviewScreen& s, const json& j) {
            Content::Only(j, {"LockMove", "LockCamera", "HideHUD", "ShowCursor", "PauseGame", "PauseMusic", "icon",
                              "titleMesh", "countMesh", "previewGrid", "openButton", "buyButton", "itemFramePool",
                              "currentCase", "shopSelectedPage", "shopOpen", "shopButton", "closeButton"});
            Content::ReadScreenFlags(j, s);
            Content::LinkTo(go, j, "icon", &UICasePreviewScreen::icon);
            Content::LinkTo(go, j, "titleMesh", &UICasePreviewScreen::titleMesh);
            Content::LinkTo(go, j, "countMesh", &UICasePreviewScreen::countMesh);
            Content::LinkTo(go, j, "previewGrid", &UICasePreviewScreen::previewGrid);
            // Open and buy are linked as members without listeners, while the shop and close
            // buttons further down get listeners without members.
            Content::LinkTo(go, j, "openButton", &UICasePreviewScreen::openButton);
            Content::LinkTo(go, j, "buyButton", &UICasePreviewScreen::buyButton);
            MenuAssetTo(go, j, "itemFramePool", &UICasePreviewScreen::itemFramePool);
            MenuAssetTo(go, j, "currentCase", &UICasePreviewScreen::currentCase);
            MenuAssetTo(go, j, "shopSelectedPage", &UICasePreviewScreen::shopSelectedPage);
            MenuAssetTo(go, j, "shopOpen", &UICasePreviewScreen::shopOpen);
            // The way to the shop's currency page when the player cannot pay for a case.
            MenuClickTo(go, j, "shopButton", &UICasePreviewScreen::MoveToShopCurrencies);
            MenuClickTo(go, j, "closeButton", &UICasePreviewScreen::Close);
        });
    // Registers the opening screen, whose fields come in three kinds: timings and colours read as
    // values, two maps keyed by rarity name, and links. The maps are checked entry by entry, so
    // one wrong rarity stops the template.
    Content::Register<UICaseOpenScreen>(
        "UICaseOpenScreen", [](engine::GameObject& go, UICaseOpenScreen& s, const json& j) {
            Content::Only(j, {"LockMove",
                              "LockCamera",
                              "HideHUD",
                              "ShowCursor",
                              "PauseGame",
                              "PauseMusic",
                              "shakeCount",
                              "shakeCooldown",
                              "shakeDuration",
                              "backgroundChangeDuration",
                              "defaultBackgroundColor",
                              "rarityTermsMap",
                              "framePoint",
                              "fxMainObject",
                              "background",
                              "caseIcon",
                              "clickToOpenText",
                              "openingText",
                              "openMoreButton",
                              "claimButton",
                              "rarityMesh",
                              "itemNameMesh",
                              "rarityColorMap",
                              "framePool",
                              "currentCase"});
            Content::ReadScreenFlags(j, s);
            Content::Read(j, "shakeCount", s.shakeCount);
            Content::Read(j, "shakeCooldown", s.shakeCooldown);
            Content::Read(j, "shakeDuration", s.shakeDuration);
            Content::Read(j, "backgroundChangeDuration", s.backgroundChangeDuration);
            Content::Read(j, "defaultBackgroundColor", s.defaultBackgroundColor);
            // Both maps are optional. When the field is absent, the map in the component is left
            // as it was.
            if (j.contains("rarityTermsMap"))
                for (const auto& [name, term] : j.at("rarityTermsMap").items()) {
                    const auto rarity = Modules::DunroSkin::RarityFromName(name);
                    // The rarity is checked before the term and before either is used, so the
                    // dereference and the get below cannot meet an empty result or a value that is
                    // not a string.
                    if (!rarity || !term.is_string())
                        throw std::runtime_error("field \"rarityTermsMap\": expected {rarity: term}");
                    // Assignment by key: an entry replaces the term already held for that rarity,
                    // and rarities the template leaves out keep theirs.
                    s.rarityTermsMap[*rarity] = term.get<std::string>();
                }
            Content::LinkTo(go, j, "framePoint", &UICaseOpenScreen::framePoint);
            Content::LinkTo(go, j, "fxMainObject", &UICaseOpenScreen::fxMainObject);
            // The same field is used again for the click below, so the object at this path needs
            // an engine::Button for a tap to open the case.
            Content::LinkTo(go, j, "background", &UICaseOpenScreen::background);
            Content::LinkTo(go, j, "caseIcon", &UICaseOpenScreen::caseIcon);
            Content::LinkTo(go, j, "clickToOpenText", &UICaseOpenScreen::clickToOpenText);
            Content::LinkTo(go, j, "openingText", &UICaseOpenScreen::openingText);
            Content::LinkTo(go, j, "openMoreButton", &UICaseOpenScreen::openMoreButton);
            Content::LinkTo(go, j, "claimButton", &UICaseOpenScreen::claimButton);
            Content::LinkTo(go, j, "rarityMesh", &UICaseOpenScreen::rarityMesh);
            Content::LinkTo(go, j, "itemNameMesh", &UICaseOpenScreen::itemNameMesh);
            if (j.contains("rarityColorMap"))
                for (const auto& [name, color] : j.at("rarityColorMap").items()) {
                    const auto rarity = Modules::DunroSkin::RarityFromName(name);
                    if (!rarity) throw std::runtime_error("field \"rarityColorMap\": expected {rarity: colour}");
                    engine::Color c;
                    // Read works from an object and a key, so the colour is fetched from the map
                    // by name. It goes into a local first, and the component's map gains an entry
                    // only after the read has succeeded.
                    Content::Read(j.at("rarityColorMap"), name.c_str(), c);
                    s.rarityColorMap[*rarity] = c;
                }
            MenuAssetTo(go, j, "framePool", &UICaseOpenScreen::framePool);
            MenuAssetTo(go, j, "currentCase", &UICaseOpenScreen::currentCase);
            // As the editor wires them: a tap on the background opens, claim closes, open-more starts again.
            MenuClickTo(go, j, "background", &UICaseOpenScreen::OnBackgroundClicked);
            MenuClickTo(go, j, "claimButton", &UICaseOpenScreen::Close);
            // Runs Open on the same screen component again rather than on a new one, so state left
            // from the previous case is still there when it starts.
            MenuClickTo(go, j, "openMoreButton", &UICaseOpenScreen::Open);
        });
}

}  // namespace

// The calls only register readers by name, and links between components are resolved later on the
// objects themselves, so the order here carries no meaning. A new group of screens needs its own
// call in this list, or templates cannot name its types.
void RegisterMenuScreensContent() {
    RegisterClickBinding();
    RegisterWheel();
    RegisterSettings();
    RegisterSkinsScreen();
    RegisterFunnySkinsScreen();
    RegisterCaseScreens();
}

}  // namespace DunroFramework
