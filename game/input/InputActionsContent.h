#pragma once
// The input-action asset as content: the engine's action maps plus the
// table that gives each action its input identifier.
//
//   {"maps": [{"name": "Player", "actions": [{"name": "Move", "type": "Value",
//              "bindings": ["<Gamepad>/leftStick"]}]}],
//    "settings": [{"ActionName": "Move", "Identifier": "Move"}]}
#include <string>
#include <string_view>

namespace Components {
class InputActionsComponent;
}

namespace Game {

struct InputActionsContent {
    static constexpr const char* DefaultPath = "Input/PlayerInputActions";

    // Fills `component` from a content resource; false (logged, naming the
    // file and the field) when it is missing or wrong, and the component is
    // left as it was.
    static bool Load(Components::InputActionsComponent& component, std::string_view resourcePath = DefaultPath);
};

}  // namespace Game
