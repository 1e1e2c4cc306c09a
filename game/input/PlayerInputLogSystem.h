#pragma once
// Writes the input commands its entity hears to the log: every start,
// performance and end, and a held value when it changes. The headless game
// puts it on the player so that a scripted run shows what the player got.
#include <map>

#include <glm/vec2.hpp>

#include "commands/bus/CommandInterfaces.h"
#include "commands/records/InputCommands.h"
#include "core/base/Markers.h"
#include "core/ecs/BaseSystem.h"

namespace Systems {

ZEMT_SYSTEM
class PlayerInputLogSystem : public ZEMTFramework::Core::BaseSystem,
                             public ZEMTFramework::Core::IReactCommand<Commands::InputStartedCommand>,
                             public ZEMTFramework::Core::IReactCommand<Commands::InputPerformedCommand>,
                             public ZEMTFramework::Core::IReactCommand<Commands::InputCommand>,
                             public ZEMTFramework::Core::IReactCommand<Commands::InputEndedCommand> {
public:
    void InitSystem() override {}
    void CommandReact(const Commands::InputStartedCommand& command) override;
    void CommandReact(const Commands::InputPerformedCommand& command) override;
    void CommandReact(const Commands::InputCommand& command) override;
    void CommandReact(const Commands::InputEndedCommand& command) override;

private:
    std::map<int, glm::vec2> lastHeld;
};

}  // namespace Systems
