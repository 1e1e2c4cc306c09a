#pragma once
// Feeds the active scene's event system from the input layer every frame,
// after the devices update and before any Update runs: the mouse as pointer
// -1 (its left button presses), each touch by its touch id. A scene without
// an event system gets none made for it.
#include "engine/base/Event.h"

namespace engine {

class Engine;

class PointerInputModule {
public:
    static constexpr int kMousePointerId = -1;

    explicit PointerInputModule(Engine& engine);
    ~PointerInputModule();
    PointerInputModule(const PointerInputModule&) = delete;
    PointerInputModule& operator=(const PointerInputModule&) = delete;

private:
    void Feed();

    Engine& engine_;
    Event<>::Id earlyUpdate_ = 0;
};

}  // namespace engine
