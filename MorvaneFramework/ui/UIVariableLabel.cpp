/*
 * Binds Refresh to the events a subclass names, draws once, and unbinds on disabling. The events
 * are collected only on enabling, so a variable swapped in later is not followed until the next
 * enabling.
 */
#include "MorvaneFramework/ui/UIVariableLabel.h"

#include "engine/ui/Text.h"

namespace MorvaneFramework {

void UIVariableLabel::Awake() {
    if (!textMesh) textMesh = GetComponent<engine::TextLabel>();
}

void UIVariableLabel::OnEnable() {
    bindings.clear();
    for (ZEMTFramework::Core::Event<>* changed : WatchedChanges())
        if (changed) bindings.emplace_back().Bind(*changed, [this] { Refresh(); });
    Refresh();
}

void UIVariableLabel::OnDisable() {
    for (ZEMTFramework::Core::EventBinding<>& binding : bindings) binding.Unbind();
    bindings.clear();
}

}  // namespace MorvaneFramework
