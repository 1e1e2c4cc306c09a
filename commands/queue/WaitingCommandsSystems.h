#pragma once
// Timed callbacks of a world: the world's one WaitingCommandsSystems (the
// first system of "WorldService") takes WaitAndCallbackCommand and
// WaitAndEntityCallbackCommand and counts them down once per frame with the
// frame's delta time, from the delta update module.
//
// A plain wait fires on the first tick on which its timer, after that
// tick's subtraction, is 0 or below, and leaves the list in that tick. An
// entity wait counts down only while IsOnRun is set, fires the same way
// (clearing IsOnRun) and leaves the list at the start of the next tick. A
// wait sent from a callback joins behind the entries being walked.
//
// Each wait is its own list entry, removed as that entry, never by equality
// with another record (two equal entity waits are two waits); it is marked
// done before its callback runs, so a callback that throws does not fire
// again.
#include <cstdint>
#include <vector>

#include "commands/bus/CommandInterfaces.h"
#include "commands/records/WaitCommands.h"
#include "core/base/Markers.h"
#include "core/ecs/BaseSystem.h"
#include "core/update/IUpdatable.h"

namespace ZEMTFramework::Core {

ZEMT_SYSTEM
class WaitingCommandsSystems final : public BaseSystem,
                                     public IUpdatableDelta,
                                     public IReactGlobalCommand<Commands::WaitAndEntityCallbackCommand>,
                                     public IReactGlobalCommand<Commands::WaitAndCallbackCommand> {
public:
    template <typename T>
    struct Waiting {
        T Command;
        // Fired (or its callback threw); leaves the list at the next removal.
        bool Done = false;
    };

    WaitingCommandsSystems();

    void InitSystem() override {}
    void UpdateLocalDelta(float deltaTime) override;
    // An empty Commandguid is replaced by a fresh one.
    void CommandGlobalReact(const Commands::WaitAndCallbackCommand& command) override;
    void CommandGlobalReact(const Commands::WaitAndEntityCallbackCommand& command) override;

    // The two passes of a tick.
    void WaitAndCallBackEntityProcess(float deltaTime);
    void WaitAndCallBackProcess(float deltaTime);

    const std::vector<Waiting<Commands::WaitAndEntityCallbackCommand>>& EntityWaits() const {
        return waitAndCallbackEntityCommands;
    }
    const std::vector<Waiting<Commands::WaitAndCallbackCommand>>& Waits() const { return waitCallbackCommands; }

private:
    std::vector<Waiting<Commands::WaitAndEntityCallbackCommand>> waitAndCallbackEntityCommands;
    std::vector<Waiting<Commands::WaitAndCallbackCommand>> waitCallbackCommands;
};

}  // namespace ZEMTFramework::Core
