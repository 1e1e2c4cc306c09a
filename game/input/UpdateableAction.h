#pragma once
// One input action seen as start, performance, hold and end. The hold is
// raised by UpdateAction, once per owner tick, from the first performance
// until the action is cancelled.
#include "core/base/Event.h"
#include "core/base/IDisposable.h"
#include "engine/base/Event.h"
#include "engine/input/InputActions.h"

namespace Game {

class UpdateableAction : public ZEMTFramework::Core::IDisposable {
public:
    using Callback = ZEMTFramework::Core::Event<int, const engine::InputCallbackContext&>;

    UpdateableAction(int index, engine::InputAction* action);
    ~UpdateableAction() override;
    UpdateableAction(const UpdateableAction&) = delete;
    UpdateableAction& operator=(const UpdateableAction&) = delete;

    Callback OnStart;
    Callback OnEnd;
    Callback OnUpdate;
    Callback OnPerformed;

    void UpdateAction();
    void Dispose() override;

    int Index() const { return index; }
    bool IsPressed() const { return isPressed; }
    engine::InputAction* Action() const { return action; }

private:
    engine::InputAction* action;
    engine::InputCallbackContext cachedForUpdate;
    bool isPressed = false;
    int index;
    engine::Event<const engine::InputCallbackContext&>::Id startedId = 0, performedStoreId = 0, performedRaiseId = 0,
                                                           canceledId = 0;
};

}  // namespace Game
