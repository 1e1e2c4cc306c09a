/*
 * Turns an engine action's started, performed and canceled callbacks into events that carry this
 * object's index. The performed callback stores its context and sets isPressed; UpdateAction
 * re-sends that stored context until a cancel clears the flag. The action is held by raw pointer,
 * so it must stay valid until Dispose has unsubscribed.
 */
#include "game/input/UpdateableAction.h"

namespace Game {

UpdateableAction::UpdateableAction(int index, engine::InputAction* action) : action(action), index(index) {
    if (!action) return;
    startedId =
        action->started().Add([this](const engine::InputCallbackContext& c) { OnStart.Invoke(this->index, c); });
    performedStoreId = action->performed().Add([this](const engine::InputCallbackContext& c) {
        cachedForUpdate = c;
        isPressed = true;
    });
    performedRaiseId =
        action->performed().Add([this](const engine::InputCallbackContext& c) { OnPerformed.Invoke(this->index, c); });
    canceledId = action->canceled().Add([this](const engine::InputCallbackContext& c) {
        // A cancel ends the hold: without this the hold would be raised for
        // ever after the first release.
        isPressed = false;
        OnEnd.Invoke(this->index, c);
    });
}

UpdateableAction::~UpdateableAction() { Dispose(); }

void UpdateableAction::UpdateAction() {
    if (isPressed && OnUpdate.HasSubscribers()) OnUpdate.Invoke(index, cachedForUpdate);
}

void UpdateableAction::Dispose() {
    // Nulling the pointer after the removals lets the destructor run Dispose again after an
    // explicit call without touching the action.
    if (action) {
        action->started().Remove(startedId);
        action->performed().Remove(performedStoreId);
        action->performed().Remove(performedRaiseId);
        action->canceled().Remove(canceledId);
        action = nullptr;
    }
    OnStart.Clear();
    OnEnd.Clear();
    OnUpdate.Clear();
    OnPerformed.Clear();
}

}  // namespace Game
