/*
 * Builds a timeline of input steps and replays it into an input system, one frame at a time. The
 * builder calls and the JSON loader both end in Add, which keeps the steps sorted by frame. The
 * input system then calls Poll with the current frame number, and the matching steps go into its
 * queue as if a real device had produced them. The shared link cell tells this object whether the
 * input system still exists, so either one may be destroyed first.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {

ScriptedInput::ScriptedInput(InputSystem* input) {
    if (!input) input = InputSystem::Current();
    if (!input) throw std::logic_error("ScriptedInput: no input system to feed");
    // The link is a shared cell holding the system's address, and the system's destructor nulls
    // it. Keeping the cell rather than the raw pointer is what lets the destructor and Load notice
    // that the system is gone.
    input_ = input->link();
    input->AddSource(this);
}

ScriptedInput::~ScriptedInput() {
    if (InputSystem* input = *input_) input->RemoveSource(this);
}

void ScriptedInput::CheckFrame(int frame) {
    if (frame < 1) throw std::invalid_argument("ScriptedInput: frames start at 1, got " + std::to_string(frame));
}

ScriptedInput& ScriptedInput::Add(Step step) {
    CheckFrame(step.frame);
    // upper_bound lands after the steps already stored for the same frame, so they replay in the
    // order they were added. With frames 2, 3, 3, 5 stored, a new step for frame 3 goes just
    // before the 5. Poll's binary search and lastFrame depend on this order.
    auto at =
        std::upper_bound(steps_.begin(), steps_.end(), step.frame, [](int f, const Step& s) { return f < s.frame; });
    steps_.insert(at, step);
    return *this;
}

ScriptedInput& ScriptedInput::Press(int frame, std::string_view control) {
    return Add({frame, Step::Kind::Button, ParseControlPath(control), {1.f, 0.f}});
}

ScriptedInput& ScriptedInput::Release(int frame, std::string_view control) {
    return Add({frame, Step::Kind::Button, ParseControlPath(control), {0.f, 0.f}});
}

ScriptedInput& ScriptedInput::Tap(int frame, std::string_view control) {
    // An unknown control or a frame below 1 throws here, before either half of the tap is stored.
    Press(frame, control);
    return Release(frame + 1, control);
}

ScriptedInput& ScriptedInput::SetValue(int frame, std::string_view control, glm::vec2 value) {
    return Add({frame, Step::Kind::Value, ParseControlPath(control), value});
}

// The four touch calls differ only in phase. Poll passes on the id, phase and position and does
// not read the control path, so naming the device is enough.
ScriptedInput& ScriptedInput::TouchDown(int frame, int touchId, glm::vec2 position) {
    return Add({frame, Step::Kind::Touch, {DeviceKind::Touchscreen}, position, touchId, TouchPhase::Began});
}
ScriptedInput& ScriptedInput::TouchMove(int frame, int touchId, glm::vec2 position) {
    return Add({frame, Step::Kind::Touch, {DeviceKind::Touchscreen}, position, touchId, TouchPhase::Moved});
}
ScriptedInput& ScriptedInput::TouchUp(int frame, int touchId, glm::vec2 position) {
    return Add({frame, Step::Kind::Touch, {DeviceKind::Touchscreen}, position, touchId, TouchPhase::Ended});
}
ScriptedInput& ScriptedInput::TouchCancel(int frame, int touchId, glm::vec2 position) {
    return Add({frame, Step::Kind::Touch, {DeviceKind::Touchscreen}, position, touchId, TouchPhase::Canceled});
}
ScriptedInput& ScriptedInput::MouseMove(int frame, glm::vec2 position) {
    return Add({frame, Step::Kind::MouseMove, {DeviceKind::Mouse}, position});
}
ScriptedInput& ScriptedInput::Scroll(int frame, glm::vec2 delta) {
    return Add({frame, Step::Kind::Scroll, {DeviceKind::Mouse}, delta});
}

void ScriptedInput::Load(const nlohmann::json& json) {
    if (!json.is_object() || !json.contains("steps") || !json.at("steps").is_array())
        throw std::invalid_argument("input timeline: \"steps\" must be an array");
    if (!*input_) throw std::logic_error("ScriptedInput: its input system is gone");
    // The staging object registers itself as a source like any other ScriptedInput. It is taken
    // off at once because it only collects steps; its destructor removes it again, which does
    // nothing by then.
    ScriptedInput staged(*input_);  // all or nothing
    (*input_)->RemoveSource(&staged);
    const auto& steps = json.at("steps");
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto& s = steps[i];
        const std::string where = "input timeline: steps[" + std::to_string(i) + "]";
        auto fail = [&](const std::string& what) { throw std::invalid_argument(where + ": " + what); };
        auto vec = [&](const char* field) {
            if (!s.contains(field) || !s.at(field).is_array() || s.at(field).size() != 2 ||
                !s.at(field)[0].is_number() || !s.at(field)[1].is_number())
                fail(std::string("\"") + field + "\" must be [x, y]");
            return glm::vec2(s.at(field)[0].get<float>(), s.at(field)[1].get<float>());
        };
        auto text = [&](const char* field) {
            if (!s.contains(field) || !s.at(field).is_string()) fail(std::string("\"") + field + "\" must be a string");
            return s.at(field).get<std::string>();
        };
        auto id = [&] {
            if (!s.contains("id") || !s.at("id").is_number_integer()) fail("\"id\" must be an integer");
            return s.at("id").get<int>();
        };
        // The object check comes first because the field lookups below expect an object.
        if (!s.is_object() || !s.contains("frame") || !s.at("frame").is_number_integer())
            fail("\"frame\" must be an integer");
        const int frame = s.at("frame").get<int>();
        if (frame < 1) fail("\"frame\" must be 1 or more");
        const std::string op = text("do");
        try {
            if (op == "press") staged.Press(frame, text("control"));
            else if (op == "release") staged.Release(frame, text("control"));
            else if (op == "tap") staged.Tap(frame, text("control"));
            else if (op == "value") staged.SetValue(frame, text("control"), vec("value"));
            else if (op == "touchDown") staged.TouchDown(frame, id(), vec("position"));
            else if (op == "touchMove") staged.TouchMove(frame, id(), vec("position"));
            else if (op == "touchUp") staged.TouchUp(frame, id(), vec("position"));
            else if (op == "touchCancel") staged.TouchCancel(frame, id(), vec("position"));
            else if (op == "mouseMove") staged.MouseMove(frame, vec("position"));
            else if (op == "scroll") staged.Scroll(frame, vec("value"));
            else fail("unknown step \"" + op + "\"");
        } catch (const std::invalid_argument& e) {
            // Errors from fail already start with the step's position and pass through unchanged.
            // Others, such as an unknown control path from ParseControlPath, get the position put
            // in front, so each message names its step once.
            const std::string what = e.what();
            if (what.starts_with(where)) throw;
            fail(what);
        }
    }
    // Reached only when every step parsed, so a bad document leaves the timeline as it was. Loaded
    // steps go after existing ones of the same frame.
    for (const Step& step : staged.steps_) Add(step);
}

void ScriptedInput::LoadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::invalid_argument("input timeline: cannot read \"" + path + "\"");
    // With exceptions turned off, a syntax error yields a discarded value, which is reported below
    // with the file's path.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded()) throw std::invalid_argument("input timeline: \"" + path + "\" is not valid JSON");
    try {
        // Only invalid_argument gets the file name added; the logic_error for a vanished input
        // system passes through as it is.
        Load(json);
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument(std::string(e.what()) + " (in \"" + path + "\")");
    }
}

int ScriptedInput::lastFrame() const { return steps_.empty() ? 0 : steps_.back().frame; }

// Steps are not consumed, and only an exact frame match is queued: polling the same frame twice
// queues its steps twice, and steps for a frame that is never polled are skipped, not caught up.
// With frames 2, 3, 3, 5, polling frame 3 queues the second and third steps.
void ScriptedInput::Poll(InputSystem& input, int frame) {
    auto first =
        std::lower_bound(steps_.begin(), steps_.end(), frame, [](const Step& s, int f) { return s.frame < f; });
    for (auto it = first; it != steps_.end() && it->frame == frame; ++it) {
        switch (it->kind) {
            // Press stores 1 and Release stores 0 in x, so the 0.5 threshold turns them back into
            // down and up.
            case Step::Kind::Button: input.QueueButton(it->control, it->value.x >= 0.5f); break;
            case Step::Kind::Value: input.QueueValue(it->control, it->value); break;
            case Step::Kind::Touch: input.QueueTouch(it->touchId, it->phase, it->value); break;
            case Step::Kind::MouseMove: input.QueueMouseMove(it->value); break;
            case Step::Kind::Scroll: input.QueueScroll(it->value); break;
        }
    }
}

}  // namespace engine
