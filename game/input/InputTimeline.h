#pragma once
// A scripted input timeline for a headless run: the engine's scripted-device
// format (engine/input/InputScript.h), where a step may name an input action
// ("action": "Jump") in place of a control; it stands for the action's first
// control binding.
#include <string>

#include "engine/Fwd.h"

namespace Game {

struct InputTimeline {
    // Adds the file's steps to `script`. Throws std::invalid_argument naming
    // the file, the step and the field; nothing is added then.
    static void LoadFile(const std::string& path, const engine::InputActionAsset* actions,
                         engine::ScriptedInput& script);
    // The control an action stands for in a timeline: its first plain
    // control binding, or null when it has none.
    static const engine::InputBinding* ControlOf(const engine::InputAction& action);
};

}  // namespace Game
