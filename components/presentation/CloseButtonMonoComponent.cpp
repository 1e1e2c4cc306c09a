/*
 * Turns a button click into a command to the actor: Awake subscribes, OnDestroy takes the listener
 * off. A click with no live actor does nothing.
 */
#include "components/presentation/CloseButtonMonoComponent.h"

#include "commands/records/UICommands.h"
#include "core/bridge/Actor.h"

namespace Components {

void CloseButtonMonoComponent::Awake() {
    button = GetComponent<engine::Button>();
    if (!button) return;
    // The listener outlives nothing it needs: it holds this behaviour by handle.
    engine::Handle<CloseButtonMonoComponent> self = this;
    listener = button->onClick.AddListener([self] {
        if (CloseButtonMonoComponent* c = self.Get()) c->OnClick();
    });
}

void CloseButtonMonoComponent::OnDestroy() {
    // A listener of 0 means Awake found no button, so there is nothing to remove.
    if (engine::Button* b = button.GetEvenIfDestroyed(); b && listener) b->onClick.RemoveListener(listener);
    listener = 0;
}

void CloseButtonMonoComponent::OnClick() {
    if (ZEMTFramework::Core::Actor* a = actor.Get()) a->Command(Commands::HideUICommand{.UIViewType = 0});
}

}  // namespace Components
