/*
 * Runs what is bound to a button. A press comes either from the input action's performed event or
 * from a click on the on-screen button, and both end in OnButtonPressed, which invokes the back of
 * the binding list. Asynchronous actions are started there and left to finish by themselves.
 */
#include "game/input/InputButtons.h"

#include <algorithm>

#include "core/base/ZEMTDebug.h"
#include "engine/ui/Selectable.h"

namespace Game {

namespace {
// Owns the started task; dropped by Invoke, it finishes on its own.
engine::Task<> RunUnawaited(engine::Task<> task) {
    // Cancellation counts as a normal end and is not logged.
    try {
        co_await task;
    } catch (const engine::OperationCanceledException&) {
    } catch (const std::exception& error) {
        ZEMTFramework::Core::ZEMTDebug::LogError(std::string("[Button] async action failed: ") + error.what());
    }
}
}  // namespace

void ButtonAsyncVoidAction::Invoke() {
    if (!start) return;
    try {
        (void)RunUnawaited(start());
    } catch (const std::exception& error) {
        // Failed before its first wait.
        ZEMTFramework::Core::ZEMTDebug::LogError(std::string("[Button] async action failed: ") + error.what());
    }
}

InteractButton::InteractButton(engine::InputAction* action) : inputAction(action) {
    if (inputAction)
        performedId = inputAction->performed().Add([this](const engine::InputCallbackContext&) { OnButtonPressed(); });
}

InteractButton::~InteractButton() {
    *alive = false;
    if (inputAction) inputAction->performed().Remove(performedId);
}

void InteractButton::SetVirtualButton(engine::Button* button) {
    if (!button) return;
    // The click listener is not removed by the destructor, so it checks this weak guard before it
    // touches the object. The performed handler needs no guard, because the destructor removes it
    // by id.
    std::weak_ptr<bool> guard = alive;
    button->onClick.AddListener([this, guard] {
        if (auto a = guard.lock(); a && *a) OnButtonPressed();
    });
}

void InteractButton::OnButtonPressed() {
    if (_actions.empty()) return;
    // A copy: the action may unbind itself.
    std::shared_ptr<IButtonActivalableAction> last = _actions.back().Action;
    if (last) last->Invoke();
}

void InteractButton::BindAction(std::shared_ptr<IButtonActivalableAction> action, IActionOwner* owner) {
    _actions.push_back({std::move(action), owner});
}

void InteractButton::UnbindAction(const IButtonActivalableAction* action) {
    for (auto it = _actions.rbegin(); it != _actions.rend(); ++it) {
        if (it->Action.get() == action) {
            // A reverse iterator's base() lies one past its element, hence the step first: for the
            // last of three bindings, next(it).base() is index 2.
            _actions.erase(std::next(it).base());
            return;
        }
    }
}

void InteractButton::UnbindAllByOwner(const IActionOwner* owner) {
    std::erase_if(_actions, [owner](const ActionOwned& a) { return a.Owner == owner; });
}

}  // namespace Game
