/*
 * Formats numbers as short label text and turns a multiplier into a whole bonus percent, keeping
 * no state between calls. The timer and the short counts cut surplus digits off, while the percent
 * and the byte size are rounded to the nearest step.
 */
#include "ui/tweens/MathUtils.h"

#include <cmath>
#include <cstdio>

namespace ZEMTFramework::Engine {

std::string MathUtils::ConvertFloatToStringTimer(float secondsCount) {
    // Both casts drop the fraction, so 125.9 seconds gives 2 and 5, shown as "02:05".
    const int minutes = static_cast<int>(secondsCount / 60.f);
    const int seconds = static_cast<int>(std::fmod(secondsCount, 60.f));
    const std::string m = std::to_string(minutes), s = std::to_string(seconds);
    return (minutes < 10 ? "0" + m : m) + ":" + (seconds < 10 ? "0" + s : s);
}

std::string MathUtils::IdleRound(std::int64_t value) {
    struct Unit {
        std::int64_t size;
        const char* name;
    };
    static constexpr Unit units[] = {{1'000'000'000'000, "T"}, {1'000'000'000, "B"}, {1'000'000, "M"}, {1'000, "K"}};
    for (const Unit& u : units) {
        // Units run from largest to smallest, so the first that fits wins: 1999 gives whole 1 and
        // tenth 9, "1.9K". Negative values fit none and are printed in full.
        if (value < u.size) continue;
        // One digit after the point, as for thousands: the tenth of the unit.
        const std::int64_t whole = value / u.size;
        const std::int64_t tenth = (value % u.size) / (u.size / 10);
        return std::to_string(whole) + (tenth >= 1 ? "." + std::to_string(tenth) : "") + u.name;
    }
    return std::to_string(value);
}

int MathUtils::ConvertFloatMultiplierToPercentMultiplier(float multiplier) {
    if (multiplier < 1.f) return 0;
    const float percent = (multiplier - 1.f) * 100.f;
    return static_cast<int>(std::nearbyint(percent));  // halves to even in the default rounding mode
}

std::string AssetServiceHelpers::FormatBytes(std::int64_t byteCount) {
    // Zero has no finite logarithm to choose a unit from.
    if (byteCount == 0) return "0B";
    const double magnitude = std::fabs(static_cast<double>(byteCount));
    int place = static_cast<int>(std::floor(std::log(magnitude) / std::log(1024.0)));
    if (place > 6) place = 6;
    // Guards the logarithm's last bit at exact powers of 1024.
    while (place < 6 && magnitude >= std::pow(1024.0, place + 1)) ++place;
    while (place > 0 && magnitude < std::pow(1024.0, place)) --place;
    double num = magnitude / std::pow(1024.0, place);
    num = std::nearbyint(num * 10.0) / 10.0;
    // The unit was chosen from the magnitude, so the sign returns only here: -1536 gives "-1.5
    // KB".
    if (byteCount < 0) num = -num;
    char text[64];
    std::snprintf(text, sizeof text, "%.1f %s", num, suf[place]);
    return text;
}

}  // namespace ZEMTFramework::Engine
