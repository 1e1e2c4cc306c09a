#pragma once
// Events sent to a world before any analytics sink listens there. At boot
// the game logic's systems initialise before the entity that carries the
// sinks, so what they send then would be heard by no one: it waits here, by
// world, and the first sink to initialise delivers it to every sink bound by
// then, in the order it was sent.
#include <cstddef>

#include "commands/records/AnalyticsCommands.h"

namespace Systems {

class HeldAnalyticsEvents {
public:
    // Sent at once when a sink listens in `world` and nothing is held there,
    // else held.
    static void Send(const Commands::AnalyticsEventCommand& command, int world);
    // The held events of `world` to its sinks, oldest first; none when no
    // sink listens yet.
    static void Release(int world);
    static std::size_t HeldCount(int world);
};

}  // namespace Systems
