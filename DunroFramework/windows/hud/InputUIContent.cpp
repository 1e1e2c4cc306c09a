// The on-screen controls and the small touch and layout widgets as content
// names them (fields: data/README.md, "On-screen controls and widgets").
#include "DunroFramework/windows/hud/InputUIContent.h"

#include <nlohmann/json.hpp>

#include "DunroFramework/services/UIHider.h"
#include "DunroFramework/windows/stack/WindowContent-inl.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/ui/PCButton.h"
#include "MorvaneFramework/variables/VariableSetting.h"
#include "MorvaneFramework/variables/Variables.h"
#include "engine/input/InputDevices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/input/MobileButtons.h"
#include "game/input/MobileViewWidgets.h"
#include "game/input/OnScreenControls.h"
#include "ui/system/LayoutWidgets.h"
#include "ui/touch/TouchScreen.h"

namespace DunroFramework {

namespace {

using nlohmann::json;
using namespace Content;

// Looks the name up in the asset set that is current at the time of the call; A fixes the kind
// asked for. AssetTo treats a null result as not found.
template <class A>
A* FindAsset(const std::string& name) {
    return MorvaneFramework::ScriptableAssets::Current().Get<A>(name);
}

// A scriptable asset of kind A by name, handed to `set` on the owner.
template <class Owner, class A, class Set>
void AssetTo(engine::GameObject& go, const json& j, const char* field, Set set) {
    // The owner is fetched from the object passed to the callback, so nothing but the setter is
    // captured. The setter also runs when the lookup gave null, which means each setter passed in
    // has to accept a null asset. The return value reports on the asset alone: an object without
    // an Owner component still counts as linked if the asset exists.
    LinkAsset(go, j, field, [set](engine::GameObject& self, const std::string& name) {
        A* asset = FindAsset<A>(name);
        if (Owner* owner = self.GetComponent<Owner>()) set(*owner, asset);
        return asset != nullptr;
    });
}

// Reads a key by its name. If Read leaves the name empty, out keeps the value it came with, so a
// component's default key survives. A name that resolves to Key::None is an error, so content
// cannot use this field to clear a key; out has already been overwritten with None when the
// exception leaves.
void GetKey(const json& j, const char* field, engine::Key& out) {
    std::string name;
    Read(j, field, name);
    if (name.empty()) return;
    out = engine::KeyFromName(name);
    if (out == engine::Key::None)
        throw std::runtime_error(std::string("field \"") + field + "\": no key \"" + name + "\"");
}

// The image takes its tint, both graphics whether they catch the pointer;
// the zone gets its service from code, the click logger has no fields.
void RegisterMobileViewWidgets() {
    using Game::ButtonPointClickHandler;
    using Game::EmptyGraphics;
    using Game::PassThroughImage;
    using Game::PointerUpDownHandleZone;
    // Plain values are read straight into the component. Here and in the other registrations the
    // names handed to Only are the same ones read or linked below it, so a new field has to be
    // added in both places.
    Register<PassThroughImage>("PassThroughImage", [](engine::GameObject&, PassThroughImage& g, const json& j) {
        Only(j, {"color", "raycastTarget"});
        Read(j, "color", g.color);
        Read(j, "raycastTarget", g.raycastTarget);
    });
    Register<EmptyGraphics>("EmptyGraphics", [](engine::GameObject&, EmptyGraphics& g, const json& j) {
        Only(j, {"raycastTarget"});
        Read(j, "raycastTarget", g.raycastTarget);
    });
    // An empty list given to Only marks a type that takes no fields; it is still registered so
    // that content can name it.
    Register<ButtonPointClickHandler>(
        "ButtonPointClickHandler", [](engine::GameObject&, ButtonPointClickHandler&, const json& j) { Only(j, {}); });
    Register<PointerUpDownHandleZone>(
        "PointerUpDownHandleZone", [](engine::GameObject&, PointerUpDownHandleZone&, const json& j) { Only(j, {}); });
}

void RegisterOnScreenControls() {
    using Game::MobileButtons;
    using Game::UIVirtualJoystick;
    using Game::UIVirtualTouchZone;
    // The three links are made through the object and a pointer to member, not through the
    // component reference, which is why that parameter has no name.
    Register<MobileButtons>("MobileButtons", [](engine::GameObject& go, MobileButtons&, const json& j) {
        Only(j, {"PickUpButton", "JumpButton", "CameraModeButton"});
        LinkTo(go, j, "PickUpButton", &MobileButtons::PickUpButton);
        LinkTo(go, j, "JumpButton", &MobileButtons::JumpButton);
        LinkTo(go, j, "CameraModeButton", &MobileButtons::CameraModeButton);
    });
    // Mixes both ways of filling a component: the three rectangles are links to other parts of the
    // content, set through go, while the range and the two inversion flags are values written
    // directly to s.
    Register<UIVirtualJoystick>("UIVirtualJoystick", [](engine::GameObject& go, UIVirtualJoystick& s, const json& j) {
        Only(j, {"joystickArea", "containerRect", "handleRect", "joystickRange", "invertXOutputValue",
                 "invertYOutputValue"});
        LinkTo(go, j, "joystickArea", &UIVirtualJoystick::joystickArea);
        LinkTo(go, j, "containerRect", &UIVirtualJoystick::containerRect);
        LinkTo(go, j, "handleRect", &UIVirtualJoystick::handleRect);
        Read(j, "joystickRange", s.joystickRange);
        Read(j, "invertXOutputValue", s.invertXOutputValue);
        Read(j, "invertYOutputValue", s.invertYOutputValue);
    });
    Register<UIVirtualTouchZone>(
        "UIVirtualTouchZone", [](engine::GameObject& go, UIVirtualTouchZone& z, const json& j) {
            Only(j, {"IsLookLocked", "multiplier", "sensitivity", "containerRect", "invertYOutputValue"});
            LinkTo(go, j, "containerRect", &UIVirtualTouchZone::containerRect);
            Read(j, "multiplier", z.multiplier);
            Read(j, "invertYOutputValue", z.invertYOutputValue);
            // IsLookLocked and sensitivity hold the name of a variable asset, not a literal true
            // or 0.5; multiplier and invertYOutputValue above are literals.
            AssetTo<UIVirtualTouchZone, MorvaneFramework::BoolVariable>(
                go, j, "IsLookLocked", [](UIVirtualTouchZone& owner, MorvaneFramework::BoolVariable* v) {
                    // The zone stores a setting made from the variable instead of the variable
                    // itself, so a null lookup result goes through MakeSetting too.
                    owner.IsLookLocked = MorvaneFramework::MakeSetting<bool>(v);
                });
            AssetTo<UIVirtualTouchZone, MorvaneFramework::FloatVariable>(
                go, j, "sensitivity", [](UIVirtualTouchZone& owner, MorvaneFramework::FloatVariable* v) {
                    owner.sensitivity = MorvaneFramework::MakeSetting<float>(v);
                });
        });
    RegisterMobileViewWidgets();
}

// The quoted strings are the names content uses, independent of the C++ class and its namespace.
// Renaming a class needs no change to content, but changing a string here does.
void RegisterTouchAndLayoutWidgets() {
    using ZEMTFramework::Engine::HideAllUI;
    using ZEMTFramework::Engine::ResizeRectTransformComponent;
    using ZEMTFramework::Engine::TouchScreen;
    namespace CharacterSelect = LegacyMirlo::Scripts::UI::Windows::CharacterSelect;
    Register<TouchScreen>("TouchScreen", [](engine::GameObject&, TouchScreen&, const json& j) { Only(j, {}); });
    Register<ResizeRectTransformComponent>(
        "ResizeRectTransformComponent",
        [](engine::GameObject&, ResizeRectTransformComponent&, const json& j) { Only(j, {}); });
    Register<HideAllUI>("HideAllUI", [](engine::GameObject& go, HideAllUI&, const json& j) {
        Only(j, {"_uiGroup"});
        LinkTo(go, j, "_uiGroup", &HideAllUI::_uiGroup);
    });
    Register<CharacterSelect::PreserveAspectRatio>(
        "PreserveAspectRatio", [](engine::GameObject& go, CharacterSelect::PreserveAspectRatio&, const json& j) {
            Only(j, {"rawImage"});
            LinkTo(go, j, "rawImage", &CharacterSelect::PreserveAspectRatio::rawImage);
        });
    Register<CharacterSelect::PreserveImageAspect>(
        "PreserveImageAspect", [](engine::GameObject& go, CharacterSelect::PreserveImageAspect& p, const json& j) {
            Only(j, {"image", "fitMode"});
            LinkTo(go, j, "image", &CharacterSelect::PreserveImageAspect::image);
            std::string mode;
            Read(j, "fitMode", mode);
            // FitByHeight is the one name that writes the mode. An empty mode and FitByWidth both
            // leave the value the component already has, and other text throws. The comparison is
            // exact, so "fitbyheight" is rejected instead of falling back to width.
            if (mode == "FitByHeight") p.fitMode = CharacterSelect::PreserveImageAspect::FitMode::FitByHeight;
            else if (!mode.empty() && mode != "FitByWidth")
                throw std::runtime_error("field \"fitMode\": \"FitByWidth\" or \"FitByHeight\", not \"" + mode + "\"");
        });
    Register<UIHider>("UIHider", [](engine::GameObject& go, UIHider&, const json& j) {
        Only(j, {"variable"});
        // Unlike the touch zone's settings, the variable is handed to the component as found, null
        // included.
        AssetTo<UIHider, MorvaneFramework::BoolVariable>(
            go, j, "variable", [](UIHider& owner, MorvaneFramework::BoolVariable* v) { owner.variable = v; });
    });
    using MorvaneFramework::KeyLabelWidget;
    using MorvaneFramework::PCButton;
    Register<KeyLabelWidget>("KeyLabelWidget", [](engine::GameObject& go, KeyLabelWidget&, const json& j) {
        Only(j, {"keyLabel"});
        LinkTo(go, j, "keyLabel", &KeyLabelWidget::keyLabel);
    });
    Register<PCButton>("PCButton", [](engine::GameObject& go, PCButton& b, const json& j) {
        Only(j, {"isMobile", "showCursorEvent", "button", "key", "keyLabel"});
        // The key is read before the links and assets are set up, so a bad key name throws before
        // any of them is requested for this button.
        GetKey(j, "key", b.key);
        LinkTo(go, j, "button", &PCButton::button);
        LinkTo(go, j, "keyLabel", &PCButton::keyLabel);
        AssetTo<PCButton, MorvaneFramework::BoolVariable>(
            go, j, "isMobile", [](PCButton& owner, MorvaneFramework::BoolVariable* v) { owner.isMobile = v; });
        AssetTo<PCButton, MorvaneFramework::VoidEventChannel>(
            go, j, "showCursorEvent",
            [](PCButton& owner, MorvaneFramework::VoidEventChannel* c) { owner.showCursorEvent = c; });
    });
}

}  // namespace

// The one function here visible to other files; the rest sits in an unnamed namespace, so these
// types are registered only once this has run. The image, graphic, click and pointer-zone types
// come in through RegisterOnScreenControls, which calls RegisterMobileViewWidgets at its end.
void RegisterInputUIContent() {
    RegisterOnScreenControls();
    RegisterTouchAndLayoutWidgets();
}

}  // namespace DunroFramework
