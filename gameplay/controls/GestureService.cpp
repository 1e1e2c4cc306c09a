/*
 * Compares, on each update, the distance between the first two touches in progress with a
 * reference distance, and turns a large enough difference into a twist gesture. The gesture passes
 * through the registered filters before the listeners hear of it. Filters are held as plain
 * pointers that the service does not own, so a filter has to be unregistered before it is
 * destroyed.
 */
#include "gameplay/controls/GestureService.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/input/InputSystem.h"

namespace Gameplay {

GestureService::GestureService(float twistThreshold) : twistThreshold(twistThreshold) { filters.reserve(3); }

ZEMTFramework::Core::EventSubscription GestureService::SubscribeTwistGesture(
    std::function<void(const Game::Gesture&)> listener) {
    return OnTwistGestureDetected.Subscribe(std::move(listener));
}

void GestureService::UnsubscribeTwistGesture(ZEMTFramework::Core::EventSubscription subscription) {
    OnTwistGestureDetected.Unsubscribe(subscription);
}

void GestureService::RegisterFilter(Game::IGestureFilter* filter) {
    // Null and repeated filters are ignored, so one UnRegisterFilter is enough to remove a filter
    // however often it was registered.
    if (filter && std::find(filters.begin(), filters.end(), filter) == filters.end()) filters.push_back(filter);
}

void GestureService::UnRegisterFilter(Game::IGestureFilter* filter) { std::erase(filters, filter); }

void GestureService::DetectTwist() {
    const engine::InputSystem* input = engine::InputSystem::Current();
    if (!input) return;
    const engine::Touch* active[2] = {nullptr, nullptr};
    int count = 0;
    for (const engine::Touch& touch : input->touches()) {
        if (!touch.IsInProgress()) continue;
        active[count++] = &touch;
        if (count == 2) break;
    }
    if (count < 2) return;
    const engine::Touch& a = *active[0];
    const engine::Touch& b = *active[1];
    const float current = glm::length(a.position - b.position);
    // Fingers 120 pixels apart against a reference of 100 give d = 20, a TwistOut at a threshold
    // of 15; 80 against 100 gives -20, a TwistIn.
    const float reference = glm::length((a.startPosition + a.delta) - (b.startPosition + b.delta));
    const float d = current - reference;
    // Written as a negated test so that a NaN distance is dropped too; a difference equal to the
    // threshold does not count.
    if (!(std::abs(d) > twistThreshold)) return;
    Game::Gesture gesture;
    gesture.Type = d > 0 ? Game::GestureType::TwistOut : Game::GestureType::TwistIn;
    gesture.FirstTouch = a.position;
    gesture.SecondTouch = b.position;
    gesture.GesturePosition = (a.position + b.position) * 0.5f;
    gesture.Direction = {0.f, 0.f};
    gesture.Delta = d;
    DetectGesture(gesture);
}

void GestureService::DetectGesture(const Game::Gesture& gesture) {
    // One refusal stops the gesture for all listeners. The loop walks the live list, so a filter
    // must not register or unregister filters from IsValidGesture.
    for (Game::IGestureFilter* filter : filters)
        if (!filter->IsValidGesture(gesture)) return;
    OnTwistGestureDetected.Invoke(gesture);
}

}  // namespace Gameplay
