#pragma once
// Prices in whole units and in cents.
#include "core/base/OverflowException.h"

namespace Helpers {

class CurrencyExtensions {
public:
    // The price taken as the shortest decimal that reads back as this double
    // (so 0.29 is 0.29, not 0.28999...), times 100 exactly, truncated toward
    // zero. Throws OverflowException when the cents do not fit an int, or for
    // a price that is not a number.
    static int ConvertToCents(double price);
    // 32-bit arithmetic: wraps on overflow.
    static int ConvertToCents(int price) { return static_cast<int>(static_cast<unsigned>(price) * 100u); }
    static double ConvertFromCents(int price) { return price / 100.0; }
};

}  // namespace Helpers
