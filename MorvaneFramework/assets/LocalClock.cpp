/*
 * Gives the local time as a count of 100-nanosecond ticks.
 */
#include "MorvaneFramework/assets/LocalClock.h"

#include <chrono>

#include "engine/app/Application.h"

namespace MorvaneFramework::LocalClock {

std::int64_t NowTicks() {
    const auto now = engine::Application::systemTime();
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
    const std::int64_t offset = static_cast<std::int64_t>(engine::Application::localUtcOffset(now));
    // A microsecond is 10 ticks and the offset is in seconds, so two hours ahead adds 7200 *
    // TicksPerSecond.
    return UnixEpochTicks + sinceEpoch * 10 + offset * TicksPerSecond;
}

}  // namespace MorvaneFramework::LocalClock
