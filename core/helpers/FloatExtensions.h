#pragma once
// Clock texts from a number of seconds, truncated toward zero to whole
// seconds: "mm:ss" and "hh:mm:ss", each field at least two digits.
#include <string>

namespace Helpers {

class FloatExtensions {
public:
    static std::string ToMinutesAndSeconds(float seconds);
    static std::string ToHoursMinutesAndSeconds(float seconds);
};

}  // namespace Helpers
