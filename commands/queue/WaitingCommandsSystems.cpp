/*
 * Holds timed callbacks in two lists, which the command reactions append to and the tick counts
 * down. Each tick first removes finished entries, then walks the entity waits, then the plain
 * ones. Entries are only marked during a walk and removed outside it, so a callback can queue more
 * waits without shifting the indexes in use.
 */
#include "commands/queue/WaitingCommandsSystems.h"

#include <algorithm>

namespace ZEMTFramework::Core {

namespace {

template <typename T>
void DropDone(std::vector<T>& list) {
    std::erase_if(list, [](const T& w) { return w.Done; });
}

}  // namespace

WaitingCommandsSystems::WaitingCommandsSystems() {
    waitAndCallbackEntityCommands.reserve(8);
    waitCallbackCommands.reserve(8);
}

void WaitingCommandsSystems::CommandGlobalReact(const Commands::WaitAndCallbackCommand& command) {
    Waiting<Commands::WaitAndCallbackCommand> wait{command, false};
    if (wait.Command.Commandguid == Guid::Empty()) wait.Command.Commandguid = Guid::NewGuid();
    waitCallbackCommands.push_back(std::move(wait));
}

void WaitingCommandsSystems::CommandGlobalReact(const Commands::WaitAndEntityCallbackCommand& command) {
    waitAndCallbackEntityCommands.push_back({command, false});
}

void WaitingCommandsSystems::UpdateLocalDelta(float deltaTime) {
    // Entity waits that fired last tick, and anything whose callback threw.
    DropDone(waitAndCallbackEntityCommands);
    // Normally finds nothing, because the plain pass removes its own entries; it matters after a
    // callback threw and skipped that removal.
    DropDone(waitCallbackCommands);
    WaitAndCallBackEntityProcess(deltaTime);
    WaitAndCallBackProcess(deltaTime);
}

void WaitingCommandsSystems::WaitAndCallBackEntityProcess(float deltaTime) {
    const std::size_t n = waitAndCallbackEntityCommands.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto& wait = waitAndCallbackEntityCommands[i];
        if (wait.Done || !wait.Command.IsOnRun) continue;
        // A timer of 0.5 with ticks of 0.2 goes to 0.3, 0.1, then -0.1, and fires on the third
        // tick.
        wait.Command.Timer -= deltaTime;
        // Only at most 0 fires, so a NaN timer never does.
        if (!(wait.Command.Timer <= 0.f)) continue;
        wait.Command.IsOnRun = false;
        wait.Done = true;
        // Copies: the callback may append to the list and move its entries.
        const auto callBack = wait.Command.CallBack;
        Entity* waiter = wait.Command.CallBackWaiter;
        if (callBack) callBack(waiter);
    }
}

void WaitingCommandsSystems::WaitAndCallBackProcess(float deltaTime) {
    // Counted after the entity callbacks ran, so a plain wait they queued already loses this
    // tick's delta, while one queued by a plain callback starts next tick.
    const std::size_t m = waitCallbackCommands.size();
    for (std::size_t i = 0; i < m; ++i) {
        auto& wait = waitCallbackCommands[i];
        if (wait.Done) continue;
        wait.Command.Timer -= deltaTime;
        if (!(wait.Command.Timer <= 0.f)) continue;
        wait.Done = true;
        const auto callBack = wait.Command.CallBack;
        if (callBack) callBack();
    }
    DropDone(waitCallbackCommands);
}

}  // namespace ZEMTFramework::Core
