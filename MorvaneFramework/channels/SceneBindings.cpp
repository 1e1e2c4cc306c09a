/*
 * Ties scene objects to channel and condition assets: one behaviour subscribes while enabled, the
 * other polls its condition and raises one of two events.
 */
#include "MorvaneFramework/channels/SceneBindings.h"

#include "engine/base/Time.h"

namespace MorvaneFramework {

void VoidEventListener::OnEnable() {
    // The subscription test keeps a repeated enable from forwarding each raise twice.
    if (scriptableEvent && !subscription) subscription = scriptableEvent->AddListener([this] { OnEvent.Invoke(); });
}

void VoidEventListener::OnDisable() {
    if (scriptableEvent && subscription) scriptableEvent->RemoveListener(subscription);
    subscription = {};
}

void ConditionListener::Update() {
    _timer += engine::Time::deltaTime();
    // With a cooldown of 0.5 and frames of 0.2 s, the timer reads 0.2, 0.4, 0.6, so the third
    // frame is the first to check.
    if (refreshCooldown <= _timer) CheckCondition();
}

void ConditionListener::CheckCondition() {
    if (condition->Get()) {
        OnConditionTrue.Invoke();
        return;
    }
    OnConditionFalse.Invoke();
    if (disableIfFalse) gameObject()->SetActive(false);
}

}  // namespace MorvaneFramework
