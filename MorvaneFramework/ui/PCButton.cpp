/*
 * Invokes a UI button's click event when a key is released and shows that key on a label. The
 * mobile flag is read at Start for the label and on each Update for the key; a missing flag counts
 * as desktop.
 */
#include "MorvaneFramework/ui/PCButton.h"

#include <cctype>

#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/variables/Variables.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace MorvaneFramework {

void KeyLabelWidget::SetLabel(const std::string& key) {
    if (engine::TextLabel* label = keyLabel.Get()) label->SetText(key);
}

void KeyLabelWidget::Show(bool enable) { gameObject()->SetActive(enable); }

std::string PCButton::GetKeyLabel(engine::Key key) {
    // Relies on the digit keys being numbered in a row from Digit0: Digit7 lies 7 above it and
    // gives "7".
    if (key >= engine::Key::Digit0 && key <= engine::Key::Digit9)
        return std::to_string(static_cast<int>(key) - static_cast<int>(engine::Key::Digit0));
    std::string name = engine::KeyName(key);
    // The cast matters because toupper is undefined for negative char values.
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

void PCButton::Start() {
    KeyLabelWidget* label = keyLabel.Get();
    if (!label) return;
    if (isMobile && isMobile->Value()) {
        label->Show(false);
        return;
    }
    label->Show(true);
    label->SetLabel(GetKeyLabel(key));
}

void PCButton::Update() {
    if (isMobile && isMobile->Value()) return;
    const engine::InputSystem* input = engine::InputSystem::Current();
    if (!input || !input->keyboard().WasReleasedThisFrame(key)) return;
    if (engine::Button* b = button.Get()) b->onClick.Invoke();
    // Raised on the key release even when no button is set.
    if (showCursorEvent) showCursorEvent->Invoke();
}

}  // namespace MorvaneFramework
