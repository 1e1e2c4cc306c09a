/*
 * Queues analytics events per world until a sink listens there. Send delivers directly or appends
 * to the world's queue, and Release empties that queue into the command bus. The table of queues
 * is shared by all worlds, grows with the highest world index that had to hold something, and is
 * cleared by the static registries' reset.
 */
#include "game/analytics/HeldAnalyticsEvents.h"

#include <deque>
#include <vector>

#include "commands/CommandBus.h"
#include "commands/bus/GlobalCommandListener.h"
#include "core/ecs/EntityManager.h"
#include "core/types/StaticRegistries.h"

namespace Systems {

namespace {

using HeldByWorld = std::vector<std::deque<Commands::AnalyticsEventCommand>>;

// The initialiser runs once, which also keeps the reset hook from being registered twice.
HeldByWorld& HeldTable() {
    static HeldByWorld table = [] {
        ZEMTFramework::Core::StaticRegistries::RegisterResetHook([](int world) {
            HeldByWorld& held = HeldTable();
            if (world == ZEMTFramework::Core::StaticRegistries::AllWorlds) held.clear();
            else if (world >= 0 && static_cast<std::size_t>(world) < held.size()) held[world].clear();
        });
        return HeldByWorld{};
    }();
    return table;
}

bool SinkListens(int world) {
    auto* listener = ZEMTFramework::Core::GlobalCommandListener<Commands::AnalyticsEventCommand>::GetListener(world);
    return listener && listener->Count() > 0;
}

}  // namespace

void HeldAnalyticsEvents::Send(const Commands::AnalyticsEventCommand& command, int world) {
    if (world < 0 || !ZEMTFramework::Core::EntityManager::IsAlive()) return;
    // A listening sink is not enough: while older events are still held, a new one queues behind
    // them to keep the order.
    if (SinkListens(world) && HeldCount(world) == 0) {
        ZEMTFramework::Core::EntityManager::Command(command, world);
        return;
    }
    HeldByWorld& held = HeldTable();
    // The world index is the slot, so world 2 on an empty table makes three queues, 0 to 2.
    if (static_cast<std::size_t>(world) >= held.size()) held.resize(world + 1);
    held[world].push_back(command);
}

void HeldAnalyticsEvents::Release(int world) {
    if (world < 0 || !SinkListens(world) || !ZEMTFramework::Core::EntityManager::IsAlive()) return;
    HeldByWorld& held = HeldTable();
    if (static_cast<std::size_t>(world) >= held.size()) return;
    // Taken first: a sink's reaction may send again, and that goes out after.
    std::deque<Commands::AnalyticsEventCommand> events;
    // After the swap the loop works on a local queue, which stays valid if a reaction makes the
    // table grow or be reset.
    events.swap(held[world]);
    for (const auto& command : events) ZEMTFramework::Core::EntityManager::Command(command, world);
}

std::size_t HeldAnalyticsEvents::HeldCount(int world) {
    const HeldByWorld& held = HeldTable();
    return world >= 0 && static_cast<std::size_t>(world) < held.size() ? held[world].size() : 0;
}

}  // namespace Systems
