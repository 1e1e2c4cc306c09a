/*
 * Turns pointer and selection events into flags and derives one state from them, which Refresh
 * maps to a tint on the target graphic. The state is worked out on demand and not stored, so
 * handlers change their flag first and call Refresh after it. Buttons add clicks on top, guarded
 * by the same IsInteractable check.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/Canvas.h"

namespace engine {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::RemapReferences(const CloneMap& map) { targetGraphic = map.Map(targetGraphic.Get()); }

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    // A press in progress is dropped, so the widget does not come back as Pressed when it is made
    // interactable again.
    if (!value) pointerDown_ = false;
    Refresh();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::InteractableOver(gameObject());
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order is the priority: a widget that is pressed, selected and hovered at once shows as
    // Pressed, and Disabled wins over them all.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (selected_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Refresh() {
    Graphic* g = targetGraphic.Get();
    if (!g || transition != Transition::ColorTint) return;
    Color c = colors.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::Normal: c = colors.normalColor; break;
        case SelectionState::Highlighted: c = colors.highlightedColor; break;
        case SelectionState::Pressed: c = colors.pressedColor; break;
        case SelectionState::Selected: c = colors.selectedColor; break;
        case SelectionState::Disabled: c = colors.disabledColor; break;
    }
    const float m = colors.colorMultiplier;
    // The multiplier scales alpha too: the default disabled alpha of 0.5 with a multiplier of 0.5
    // gives 0.25.
    g->SetTransitionTint({c.r * m, c.g * m, c.b * m, c.a * m});
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pointerDown_ = true;
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
    Refresh();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Not guarded by IsInteractable: a widget disabled during a press must still forget it on
    // release.
    pointerDown_ = false;
    Refresh();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    Refresh();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    Refresh();
}

void Selectable::OnSelect() {
    selected_ = true;
    Refresh();
}

void Selectable::OnDeselect() {
    selected_ = false;
    Refresh();
}

void Selectable::OnEnable() { Refresh(); }

void Selectable::OnDisable() {
    // A press or hover from before would otherwise still show after enabling again. The selection
    // is kept, since OnDeselect is what ends it.
    pointerDown_ = pointerInside_ = false;
    Refresh();
}

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

void BackButton::Mark(GameObject* object) {
    if (object && !object->GetComponent<BackButton>()) object->AddComponent<BackButton>();
}

void Button::OnSubmit() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
