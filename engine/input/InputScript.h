#pragma once
// A scripted input device: a timeline of input steps by frame number
// (Time::frameCount(), the first frame is 1) that feeds an input system.
// Tests build it in code; the headless game loads it from a JSON file:
//
//   {"steps": [
//     {"frame": 3, "do": "press", "control": "<Keyboard>/space"},
//     {"frame": 5, "do": "release", "control": "<Keyboard>/space"},
//     {"frame": 2, "do": "tap", "control": "<Gamepad>/buttonSouth"},
//     {"frame": 4, "do": "value", "control": "<Gamepad>/leftStick", "value": [0, 1]},
//     {"frame": 6, "do": "touchDown", "id": 1, "position": [100, 200]},
//     {"frame": 7, "do": "touchMove", "id": 1, "position": [120, 200]},
//     {"frame": 8, "do": "touchUp", "id": 1, "position": [120, 200]},
//     {"frame": 9, "do": "mouseMove", "position": [10, 20]},
//     {"frame": 9, "do": "scroll", "value": [0, 1]}]}
//
// Steps of one frame are queued in the order given. "touchCancel" ends a
// touch as cancelled; "tap" presses and releases on the next frame.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/input/InputDevices.h"
#include "engine/input/InputSystem.h"

namespace engine {

class ScriptedInput final : public InputSource {
public:
    // Feeds `input` (default: the current engine's) until either is destroyed.
    explicit ScriptedInput(InputSystem* input = nullptr);
    ~ScriptedInput() override;
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    // Control paths are checked here: an unknown one throws
    // std::invalid_argument.
    ScriptedInput& Press(int frame, std::string_view control);
    ScriptedInput& Release(int frame, std::string_view control);
    ScriptedInput& Tap(int frame, std::string_view control);
    ScriptedInput& SetValue(int frame, std::string_view control, glm::vec2 value);
    ScriptedInput& Stick(int frame, std::string_view control, float x, float y) {
        return SetValue(frame, control, {x, y});
    }
    ScriptedInput& TouchDown(int frame, int touchId, glm::vec2 position);
    ScriptedInput& TouchMove(int frame, int touchId, glm::vec2 position);
    ScriptedInput& TouchUp(int frame, int touchId, glm::vec2 position);
    ScriptedInput& TouchCancel(int frame, int touchId, glm::vec2 position);
    ScriptedInput& MouseMove(int frame, glm::vec2 position);
    ScriptedInput& Scroll(int frame, glm::vec2 delta);

    // Adds the steps of a timeline document (format above). Throws
    // std::invalid_argument naming the step and field that are wrong; nothing
    // is added then.
    void Load(const nlohmann::json& json);
    // The same from a file; the error names the file.
    void LoadFile(const std::string& path);

    // The last frame with a step (0 when empty).
    int lastFrame() const;
    std::size_t stepCount() const { return steps_.size(); }

    void Poll(InputSystem& input, int frame) override;

private:
    struct Step {
        int frame = 0;
        enum class Kind { Button, Value, Touch, MouseMove, Scroll } kind = Kind::Button;
        ControlPath control;
        glm::vec2 value{0.f};
        int touchId = 0;
        TouchPhase phase = TouchPhase::None;
    };
    ScriptedInput& Add(Step step);
    static void CheckFrame(int frame);

    std::shared_ptr<InputSystem*> input_;  // null inside once the input system is gone
    std::vector<Step> steps_;              // sorted by frame, stable
};

}  // namespace engine
