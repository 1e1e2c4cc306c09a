#pragma once
// Feeds the active scene's event system from the input layer every frame,
// after the devices update and before any Update runs: the mouse as pointer
// -1 (its left button presses), each touch by its touch id; Tab, the arrow
// keys and a gamepad's d-pad move the selection, Enter and a gamepad's
// Start submit it. A scene that shows a screen canvas gets its event system
// made the first time there is something to deliver.
//
// It also tells the input system which presses land on a control, so a tap
// on a button does not also reach the player's actions (a press on a bare
// panel or a touch zone still does).
#include <glm/vec2.hpp>

#include "engine/Fwd.h"
#include "engine/base/Event.h"

namespace engine {

class EngineCore;

class PointerInputModule {
public:
    static constexpr int kMousePointerId = -1;

    // Reads `input`, the input system of `engine`.
    PointerInputModule(EngineCore& engine, InputSystem& input);
    ~PointerInputModule();
    PointerInputModule(const PointerInputModule&) = delete;
    PointerInputModule& operator=(const PointerInputModule&) = delete;

private:
    void Feed();
    void Navigate(EventSystem& events);
    // The active scene's event system; with `make`, made when the scene has
    // a screen canvas and none yet.
    static EventSystem* Events(bool make);

    EngineCore& engine_;
    InputSystem& input_;
    Event<>::Id earlyUpdate_ = 0;
    glm::vec2 lastDpad_{0.f};
};

}  // namespace engine
