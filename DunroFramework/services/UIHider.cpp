/*
 * Sets the object's active state to the opposite of a bool variable, once on waking and again at
 * each change.
 */
#include "DunroFramework/services/UIHider.h"

#include "MorvaneFramework/variables/Variables.h"

namespace DunroFramework {

void UIHider::Awake() {
    if (!variable) return;
    // The callback holds a bare this, so OnDestroy has to unsubscribe it.
    subscription = variable->OnValueChanged.Subscribe([this] { Apply(); });
    Apply();
}

void UIHider::Apply() {
    if (variable) gameObject()->SetActive(!variable->Value());
}

void UIHider::OnDestroy() {
    if (variable) variable->OnValueChanged.Unsubscribe(subscription);
    subscription = {};
}

}  // namespace DunroFramework
