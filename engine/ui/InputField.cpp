/*
 * Holds the entered string and a focus flag. Both setters and TypeText go through Set, which cuts,
 * compares, stores, refreshes the label and only then notifies.
 */
#include "engine/ui/InputField.h"

namespace engine {
namespace {
// Cuts to `limit` code points.
std::string Limit(std::string s, int limit) {
    if (limit <= 0) return s;
    int count = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // UTF-8 continuation bytes are not counted, so the cut falls before a whole code point.
        // With limit 2, "aéb" has lead bytes at 0, 1 and 3; the third one cuts at 3 and leaves
        // "aé".
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && count++ == limit) {
            s.resize(i);
            break;
        }
    }
    return s;
}
}  // namespace

void InputField::SetText(std::string value) { Set(std::move(value), true); }
void InputField::SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }

void InputField::Set(std::string value, bool notify) {
    value = Limit(std::move(value), characterLimit);
    // Compared after the cut, so typing past the limit raises no event.
    if (value == text_) return;
    text_ = std::move(value);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (TextLabel* label = textComponent.Get()) label->SetText(text_);
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || focused_) return;
    // Set before the selection changes, so a nested call returns early.
    focused_ = true;
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared first, so a handler that deactivates the field again does not raise onEndEdit twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::TypeText(const std::string& typed) {
    if (!focused_ || readOnly) return;
    SetText(text_ + typed);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    textComponent = map.Map(textComponent.Get());
    placeholder = map.Map(placeholder.Get());
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

}  // namespace engine
