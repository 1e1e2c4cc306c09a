#pragma once
// A held global command, sent to a world chosen by index when its holder
// decides; it stays held, so it can be sent again.
#include <string>

#include "commands/CommandBus.h"
#include "commands/bus/CommandInterfaces.h"
#include "core/base/ZEMTDebug.h"

namespace ZEMTFramework::Core {

class IWaitingCommand {
public:
    virtual ~IWaitingCommand() = default;
    virtual void NowYourTime(int worldIndex) = 0;
};

template <GlobalCommandType T>
struct WaitingCommand final : IWaitingCommand {
    T command;

    explicit WaitingCommand(const T& command) : command(command) {}

    // A world index without a live world is logged, not sent.
    void NowYourTime(int worldIndex) override {
        World* world = EntityManager::IsAlive() ? EntityManager::GetWorld(worldIndex) : nullptr;
        if (world == nullptr || !world->IsAlive()) {
            ZEMTDebug::LogError("[WaitingCommand] no live world at index " + std::to_string(worldIndex));
            return;
        }
        world->Command(command);
    }
};

}  // namespace ZEMTFramework::Core
