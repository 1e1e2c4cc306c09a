#pragma once
// Turns the actions of the first action map of the world's input asset into
// local input commands for every alive entity tagged
// InputListenerTagComponent, in every world.
#include <memory>
#include <vector>

#include "commands/records/InputCommands.h"
#include "core/base/Attributes.h"
#include "core/base/Markers.h"
#include "core/ecs/BaseSystem.h"
#include "core/update/IUpdatable.h"
#include "engine/Fwd.h"
#include "game/input/UpdateableAction.h"

namespace Systems {

ZEMT_DOC(Doc::Input, Doc::ZEMT, "turns the input actions into input commands")
ZEMT_BLUEPRINT()
ZEMT_SYSTEM
class InputListenSystem : public ZEMTFramework::Core::BaseSystem, public ZEMTFramework::Core::IPriorityUpdatable {
public:
    ~InputListenSystem() override;

    void InitSystem() override;
    void Dispose() override;
    int GetPriority() const override { return -5; }
    void PriorityUpdateLocal() override;

    const std::vector<std::unique_ptr<Game::UpdateableAction>>& Actions() const { return actions; }

    // Sends `command` locally to every alive listener of every world.
    template <typename T>
    static void SendCommandToAllListeners(const T& command);

private:
    void OnActionStart(int index, const engine::InputCallbackContext& context);
    void OnActionUpdate(int index, const engine::InputCallbackContext& context);
    void OnPerformed(int index, const engine::InputCallbackContext& context);
    void OnActionEnd(int index, const engine::InputCallbackContext& context);

    // Declared first so the actions, which listen to its actions, go first.
    std::shared_ptr<engine::InputActionAsset> asset;
    std::vector<std::unique_ptr<Game::UpdateableAction>> actions;
};

}  // namespace Systems
