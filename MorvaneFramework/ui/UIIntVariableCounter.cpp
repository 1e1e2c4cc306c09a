#include "MorvaneFramework/ui/UIIntVariableCounter.h"

#include <string>

#include "MorvaneFramework/variables/Variables.h"
#include "engine/ui/Text.h"

namespace MorvaneFramework {

void UIIntVariableCounter::Awake() {
    if (!textMesh) textMesh = GetComponent<engine::TextLabel>();
}

void UIIntVariableCounter::OnEnable() {
    if (!variable) return;
    subscription = variable->OnValueChanged.Subscribe([this] { Refresh(); });
    Refresh();
}

void UIIntVariableCounter::OnDisable() {
    if (variable) variable->OnValueChanged.Unsubscribe(subscription);
    subscription = {};
}

void UIIntVariableCounter::Refresh() {
    if (variable && textMesh) textMesh->SetText(std::to_string(variable->Value()));
}

}  // namespace MorvaneFramework
