#pragma once
// Intervals measured against the current UTC time.
#include <chrono>

#include "core/base/Attributes.h"

namespace Helpers {

ZEMT_DOC(Doc::ZEMT, Doc::Helpers, Doc::Time, "helpers for dates and times")
class DateTimeHelpers {
public:
    using DateTime = std::chrono::system_clock::time_point;

    // Seconds from `dateTime` to now, minus the interval: negative while the
    // interval runs (its magnitude is the time left), >= 0 once it has passed.
    static float TimeLeft(DateTime dateTime, float intervalInSeconds) {
        return TimeLeft(dateTime, intervalInSeconds, std::chrono::system_clock::now());
    }
    // The same against a given "now".
    static float TimeLeft(DateTime dateTime, float intervalInSeconds, DateTime now) {
        const double elapsed = std::chrono::duration<double>(now - dateTime).count();
        return static_cast<float>(elapsed) - intervalInSeconds;
    }
};

}  // namespace Helpers
