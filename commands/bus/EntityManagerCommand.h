#pragma once
// EntityManager::Command: a global command to the world of a given index, or
// with EntityManager::AllWorld to every world in slot order.
#include <memory>
#include <string>

#include "commands/bus/CommandSending.h"
#include "core/base/Exceptions.h"
#include "core/ecs/Ecs.h"

namespace ZEMTFramework::Core {

template <GlobalCommandType T>
void EntityManager::Command(const T& command, int world) {
    if (!instance) throw InvalidOperationException("EntityManager is not created");
    if (world == AllWorld) {
        // The slot count is read once: a world added by a reaction beyond it
        // waits for the next command. Each world is held while it is served,
        // so a reaction may remove it.
        const std::size_t count = instance->worlds.size();
        for (std::size_t slot = 0; slot < count; ++slot) {
            if (!instance) throw InvalidOperationException("EntityManager is not created");
            const auto& worlds = instance->worlds;
            if (slot >= worlds.size()) return;
            const std::shared_ptr<World> target = worlds[slot];
            if (target) target->Command(command);
        }
        return;
    }
    if (world < 0) throw ArgumentOutOfRangeException("world index " + std::to_string(world) + " is out of range");
    const auto& worlds = instance->worlds;
    if (static_cast<std::size_t>(world) >= worlds.size()) return;
    const std::shared_ptr<World> target = worlds[static_cast<std::size_t>(world)];
    if (!target) throw InvalidOperationException("no world in slot " + std::to_string(world));
    target->Command(command);
}

}  // namespace ZEMTFramework::Core
