#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "core/helpers/CurrencyExtensions.h"
#include "core/helpers/FloatExtensions.h"

namespace Helpers {

namespace {

// Truncation toward zero to int; out-of-range values saturate and NaN is 0
// (a plain cast would be undefined there).
int TruncateSeconds(float seconds) {
    if (std::isnan(seconds)) return 0;
    if (seconds >= 2147483648.f) return std::numeric_limits<int>::max();
    if (seconds <= -2147483648.f) return std::numeric_limits<int>::min();
    return static_cast<int>(seconds);
}

// At least two digits, the minus sign before the padded digits.
void AppendD2(std::string& out, long long v) {
    if (v < 0) {
        out += '-';
        v = -v;
    }
    if (v < 10) out += '0';
    out += std::to_string(v);
}

}  // namespace

std::string FloatExtensions::ToMinutesAndSeconds(float seconds) {
    const long long s = TruncateSeconds(seconds);
    std::string out;
    AppendD2(out, s / 60);
    out += ':';
    AppendD2(out, s % 60);
    return out;
}

std::string FloatExtensions::ToHoursMinutesAndSeconds(float seconds) {
    const long long s = TruncateSeconds(seconds);
    std::string out;
    AppendD2(out, s / 3600);
    out += ':';
    AppendD2(out, (s % 3600) / 60);
    out += ':';
    AppendD2(out, s % 60);
    return out;
}

int CurrencyExtensions::ConvertToCents(double price) {
    static constexpr const char* kOverflow = "Value was either too large or too small for an Int32.";
    if (!std::isfinite(price)) throw OverflowException(kOverflow);
    // Shortest round-trip text, in plain or exponent form: "1.999", "1e+20".
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, price);
    const char* p = buf;
    const char* end = res.ptr;
    bool negative = false;
    if (p < end && *p == '-') {
        negative = true;
        ++p;
    }
    // Collect the digits and the power of ten of the last one.
    std::string digits;
    int exponent = 0;
    bool afterPoint = false;
    for (; p < end && *p != 'e'; ++p) {
        if (*p == '.') {
            afterPoint = true;
            continue;
        }
        digits += *p;
        if (afterPoint) --exponent;
    }
    if (p < end && *p == 'e') exponent += std::stoi(std::string(p + 1, end));
    exponent += 2;  // times 100
    // Whole cents: drop the digits below 10^0 (truncation toward zero).
    if (exponent < 0) {
        const auto drop = static_cast<std::size_t>(-exponent);
        digits = drop >= digits.size() ? std::string() : digits.substr(0, digits.size() - drop);
        exponent = 0;
    }
    std::int64_t cents = 0;
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    auto push = [&](int digit) {
        cents = cents * 10 + digit;
        if (cents > limit) throw OverflowException(kOverflow);
    };
    for (char c : digits) push(c - '0');
    for (int i = 0; i < exponent; ++i) {
        if (cents == 0) break;
        push(0);
    }
    return static_cast<int>(negative ? -cents : cents);
}

}  // namespace Helpers
