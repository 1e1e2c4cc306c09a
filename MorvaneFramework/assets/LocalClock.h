#pragma once
// Local wall-clock time as the save files store it: 100-nanosecond ticks
// since 0001-01-01 00:00 local time. Read from the engine's wall clock, which
// tests can set.
#include <cstdint>

namespace MorvaneFramework::LocalClock {

inline constexpr std::int64_t TicksPerSecond = 10'000'000;
// Ticks from 0001-01-01 to 1970-01-01.
inline constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
// The last tick of 9999-12-31: moments run from 0 to this, so the time
// between any two of them can be counted.
inline constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

std::int64_t NowTicks();

}  // namespace MorvaneFramework::LocalClock
