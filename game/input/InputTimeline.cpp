/*
 * Loads a scripted input file, rewriting steps that name an action into steps that name a control
 * before the engine's script reader sees them. All rewriting happens on the parsed JSON, so an
 * error there is thrown before the script is touched. Errors leave as std::invalid_argument.
 */
#include "game/input/InputTimeline.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/base/FileSafety.h"
#include "engine/input/InputActions.h"
#include "engine/input/InputScript.h"

namespace Game {

const engine::InputBinding* InputTimeline::ControlOf(const engine::InputAction& action) {
    for (const auto& binding : action.bindings())
        if (binding.kind == engine::InputBinding::Kind::Control) return &binding;
    return nullptr;
}

void InputTimeline::LoadFile(const std::string& path, const engine::InputActionAsset* actions,
                             engine::ScriptedInput& script) {
    std::string text, error;
    const auto status = engine::FileSafety::ReadWholeFile(path, text, error);
    if (status == engine::FileSafety::ReadStatus::Missing) throw std::invalid_argument(path + ": cannot be read");
    // The reader's own message names the file (a folder, a FIFO, too large).
    if (status != engine::FileSafety::ReadStatus::Ok) throw std::invalid_argument(error);
    // With exceptions switched off, a syntax error yields a discarded value, which the next line
    // tests.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) throw std::invalid_argument(path + ": not JSON");
    // Any other shape is passed on as it is, for script.Load to judge.
    if (json.is_object() && json.contains("steps") && json["steps"].is_array()) {
        auto& steps = json["steps"];
        for (std::size_t i = 0; i < steps.size(); ++i) {
            auto& step = steps[i];
            if (!step.is_object() || !step.contains("action")) continue;
            const std::string where = path + ": steps[" + std::to_string(i) + "].action";
            if (!step["action"].is_string()) throw std::invalid_argument(where + ": expected an action name");
            if (step.contains("control"))
                throw std::invalid_argument(where + ": give an action or a control, not both");
            const std::string name = step["action"].get<std::string>();
            // A null asset is allowed: steps with controls still work, and the first step naming
            // an action fails.
            const engine::InputAction* action = actions ? actions->FindAction(name) : nullptr;
            if (!action) throw std::invalid_argument(where + ": no input action \"" + name + "\"");
            const engine::InputBinding* control = ControlOf(*action);
            if (!control) throw std::invalid_argument(where + ": \"" + name + "\" has no plain control binding");
            // If Move is bound to <Gamepad>/leftStick, {"action": "Move"} becomes {"control":
            // "<Gamepad>/leftStick"}; the step's other fields are kept.
            step["control"] = control->path;
            step.erase("action");
        }
    }
    try {
        script.Load(json);
    } catch (const std::invalid_argument& e) {
        // Rethrown to put the file path in front of the reader's message.
        throw std::invalid_argument(path + ": " + e.what());
    }
}

}  // namespace Game
