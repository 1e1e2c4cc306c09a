/*
 * Opens and closes popups, and turns messages from the show channel into a filled information
 * popup. Init binds the button and the channel; each message then sets the text, the confirm
 * action and the look before Open shows the result. Confirming runs the stored action and closes
 * the popup.
 */
#include "DunroFramework/cases/Popups.h"

#include "core/blueprints/IdentifierKinds.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace DunroFramework {

// The object is activated before the event, so listeners find the popup already active.
void UIPopup::Open() {
    gameObject()->SetActive(true);
    OnOpened.Invoke();
}

void UIPopup::Close() {
    gameObject()->SetActive(false);
    OnClosed.Invoke();
}

void InfoPopup::RemapReferences(const engine::CloneMap& map) {
    description = map.Map(description.Get());
    confirmButton = map.Map(confirmButton.Get());
    background = map.Map(background.Get());
    icon = map.Map(icon.Get());
    buttonImage = map.Map(buttonImage.Get());
}

// Binds before hiding, so the hidden popup can still receive messages from the channel.
void InfoPopup::Awake() {
    Init();
    gameObject()->SetActive(false);
}

void InfoPopup::Init() {
    if (bound) return;
    bound = true;
    engine::Handle<InfoPopup> self = this;
    if (engine::Button* button = confirmButton.Get())
        confirmListener = button->onClick.AddListener([self] {
            if (InfoPopup* p = self.Get()) p->OnConfirmButtonClicked();
        });
    if (showEventChannel)
        showSubscription = showEventChannel->AddListener([self](const InfoPopupCommand& command) {
            if (InfoPopup* p = self.Get()) p->ShowInfoPopupReact(command);
        });
}

void InfoPopup::OnDestroy() {
    if (engine::Button* b = confirmButton.GetEvenIfDestroyed(); b && confirmListener)
        b->onClick.RemoveListener(confirmListener);
    if (showEventChannel && bound) showEventChannel->RemoveListener(showSubscription);
    // Clearing the id and the flag lets a later Init bind afresh.
    confirmListener = 0;
    bound = false;
}

void InfoPopup::ShowInfoPopupReact(const InfoPopupCommand& command) {
    if (engine::TextLabel* label = description.Get()) label->SetText(command.Message);
    // Always overwritten: a message without an action also clears the previous one's.
    onConfirm = command.OnConfirm;
    ApplyVisualType(command.Type);
    Open();
}

// The first container with a matching id wins. With no match the look of the previous message
// stays, and each part changes only if its flag is on.
void InfoPopup::ApplyVisualType(int type) {
    for (const VisualTypeContainer& container : visualTypeContainers) {
        if (!container.Type || container.Type->Id() != type) continue;
        if (changeWindowColor && background) background->color = container.BackgroundColor;
        if (changeIconSprite && icon) {
            icon->SetEnabled(container.Icon != nullptr);
            if (container.Icon) icon->SetSprite(container.Icon);
        }
        if (changeButtonSprite && buttonImage) buttonImage->SetSprite(container.ButtonSprite);
        return;
    }
}

// Runs a copy, because a message raised by the action overwrites onConfirm while the function is
// still executing.
void InfoPopup::OnConfirmButtonClicked() {
    // The action may raise a new message; the one to close is this one.
    std::function<void()> action = onConfirm;
    if (action) action();
    Close();
}

}  // namespace DunroFramework
