#pragma once
// Number and time formatting for labels, and byte counts as short sizes.
#include <cstdint>
#include <string>

namespace ZEMTFramework::Engine {

struct MathUtils {
    // Minutes and seconds as "mm:ss" (minutes not capped: 3600 gives "60:00").
    static std::string ConvertFloatToStringTimer(float secondsCount);
    // Big counts in short form: 1.5K, 2.3M, 1.5B, 2T; one digit after the
    // point in every unit, shown only when it is 1 or more.
    static std::string IdleRound(std::int64_t value);
    // 1.25 gives the bonus percent 25; below 1 gives 0.
    static int ConvertFloatMultiplierToPercentMultiplier(float multiplier);
};

struct AssetServiceHelpers {
    static constexpr const char* suf[] = {"B", "KB", "MB", "GB", "TB", "PB", "EB"};
    // "0B", or the size with one decimal and its unit ("1.5 KB"); the unit is
    // chosen before rounding, so 1048575 gives "1024.0 KB".
    static std::string FormatBytes(std::int64_t byteCount);
};

}  // namespace ZEMTFramework::Engine
