#pragma once
// A touch area that turns raw pointer events into gestures: a press released
// within 5% of the screen is a click, a longer move a sweep; one finger drags,
// two fingers zoom; every drag also reports rotation deltas.
#include <array>
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/base/Event.h"
#include "engine/base/NotCloned.h"
#include "engine/ui/EventTrigger.h"

namespace ZEMTFramework::Engine {

class TouchScreen : public engine::EventTrigger {
public:
    struct TouchData {
        int PointerId = 0;
        glm::vec2 BeginTouchPos{0.f};
        glm::vec3 TouchPos{0.f};
    };

    engine::NotCloned<Core::Event<glm::vec2>> PointerDown;
    engine::NotCloned<Core::Event<glm::vec2>> PointerUp;
    engine::NotCloned<Core::Event<glm::vec2>> PointerClick;
    engine::NotCloned<Core::Event<glm::vec2, glm::vec2>> Drag;
    engine::NotCloned<Core::Event<float>> Zoom;
    // Start position, delta as a fraction of the screen, seconds.
    engine::NotCloned<Core::Event<glm::vec2, glm::vec2, float>> Sweep;
    engine::NotCloned<Core::Event<float>> RotateVertical;
    engine::NotCloned<Core::Event<float>> RotateHorizontal;

    TouchScreen() = default;
    // A copy starts with no touches and no subscribers.
    TouchScreen(const TouchScreen&) = default;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;

    int TouchCount() const { return touchCount; }

private:
    int GetIndexOfTouch(int pointerId) const;
    static std::int64_t NowMs();

    engine::NotCloned<std::int64_t> beginDragTime = 0;
    engine::NotCloned<std::array<TouchData, 10>> touches{};
    engine::NotCloned<int> touchCount = 0;
    engine::NotCloned<float> lastZoomDistance = 0.f;
};

}  // namespace ZEMTFramework::Engine
