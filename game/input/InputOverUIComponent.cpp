/*
 * Answers whether the pointer is over the UI by raycasting through the current event system and
 * caching the result under the frame number.
 */
#include "game/input/InputOverUIComponent.h"

#include "core/ecs/Ecs.h"
#include "engine/base/Time.h"
#include "engine/input/InputActions.h"
#include "game/input/InputActionsComponent.h"

namespace Components {

void InputOverUIComponent::Init() {
    inputAction = nullptr;
    InputActionsComponent* actions = nullptr;
    if (inputIdentifier && GetOwner() && GetOwner()->TryGetComponent(actions))
        actions->TryGetInputAction(inputIdentifier->name(), inputAction);
}

bool InputOverUIComponent::InputOverUI(glm::vec2 screenPosition) {
    const int frame = engine::Time::frameCount();
    if (frame == frameCount) return isOverUI;
    raycastResults.clear();
    if (engine::EventSystem* events = engine::EventSystem::current())
        events->RaycastAll(screenPosition, raycastResults);
    isOverUI = !raycastResults.empty();
    // The frame is recorded even without an event system, so that false answer also stands for the
    // rest of the frame.
    frameCount = frame;
    return isOverUI;
}

bool InputOverUIComponent::InputOverUI() {
    // Returns before the cache is touched, so a later call with a point can still raycast this
    // frame.
    if (!inputAction) return false;
    return InputOverUI(inputAction->ReadValue<glm::vec2>());
}

}  // namespace Components
