#pragma once
// The buttons of the web and mobile input service. A HybridButton reads as
// pressed while its action is pressed, or for exactly one owner update after
// its on-screen twin was clicked. An InteractButton runs the most recently
// bound action that is still bound.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Fwd.h"
#include "engine/base/Event.h"
#include "engine/base/Task.h"
#include "engine/input/InputActions.h"
#include "engine/ui/UIEvent.h"

namespace Game {

class IButtonActivalableAction {
public:
    virtual ~IButtonActivalableAction() = default;
    virtual void Invoke() = 0;
};

// A plain callback.
class ButtonAction final : public IButtonActivalableAction {
public:
    explicit ButtonAction(std::function<void()> callback) : callback(std::move(callback)) {}
    void Invoke() override {
        if (callback) callback();
    }

private:
    std::function<void()> callback;
};

// Starts an asynchronous task and does not wait for it; a failure of the
// task is logged, never lost in silence.
class ButtonAsyncVoidAction final : public IButtonActivalableAction {
public:
    explicit ButtonAsyncVoidAction(std::function<engine::Task<>()> start) : start(std::move(start)) {}
    void Invoke() override;

private:
    std::function<engine::Task<>()> start;
};

// Marks what binds interact actions.
class IActionOwner {
public:
    virtual ~IActionOwner() = default;
};

struct ActionOwned {
    std::shared_ptr<IButtonActivalableAction> Action;
    IActionOwner* Owner = nullptr;
};

class HybridButton {
public:
    explicit HybridButton(engine::InputAction* action) : inputAction(action) {}

    bool IsPressedThisFrame() const { return CheckActivation(); }
    // The on-screen button was clicked: pressed during the next update.
    void VirtualActivate() { _isPressRequested = true; }
    void UpdateLocal() {
        _isVirtualPressed = _isPressRequested;
        _isPressRequested = false;
    }
    bool IsAlive() const { return true; }

private:
    bool CheckActivation() const { return (inputAction && inputAction->IsPressed()) || _isVirtualPressed; }

    bool _isPressRequested = false;
    bool _isVirtualPressed = false;
    engine::InputAction* inputAction;
};

class InteractButton {
public:
    explicit InteractButton(engine::InputAction* action);
    ~InteractButton();
    InteractButton(const InteractButton&) = delete;
    InteractButton& operator=(const InteractButton&) = delete;

    void SetVirtualButton(engine::Button* button);
    void OnButtonPressed();
    void BindAction(std::shared_ptr<IButtonActivalableAction> action, IActionOwner* owner);
    // Removes the last binding of that very action.
    void UnbindAction(const IButtonActivalableAction* action);
    void UnbindAllByOwner(const IActionOwner* owner);
    void UpdateLocal() {}
    bool IsAlive() const { return true; }
    std::size_t BindingCount() const { return _actions.size(); }

private:
    std::vector<ActionOwned> _actions;
    engine::InputAction* inputAction;
    engine::Event<const engine::InputCallbackContext&>::Id performedId = 0;
    // The button may go before this object: its removal is by handle.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Game
