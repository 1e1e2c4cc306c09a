#include "MorvaneFramework/variables/KeyValueJson.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace MorvaneFramework::KeyValueJson {

namespace {

// The single-precision value a double read from the file stands for. Every
// double below FLT_MAX plus half a step rounds to a finite float: the text
// of FLT_MAX itself ("3.4028235e+38") reads as a double just above it.
bool KeyValueFloatFromDouble(double d, float& out) {
    constexpr double kMax = std::numeric_limits<float>::max();
    constexpr double kHalfStep = 0x1p103;  // half the distance from FLT_MAX to the next power of two
    if (!std::isfinite(d) || std::fabs(d) >= kMax + kHalfStep) return false;
    out = std::fabs(d) > kMax ? static_cast<float>(std::copysign(kMax, d)) : static_cast<float>(d);
    return true;
}

}  // namespace

void AppendString(std::string& out, const std::string& text) {
    // Bad UTF-8 is replaced rather than failing the whole save.
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AppendValue(std::string& out, std::int64_t value) { out += std::to_string(value); }
void AppendValue(std::string& out, std::int32_t value) { out += std::to_string(value); }
void AppendValue(std::string& out, bool value) { out += value ? "true" : "false"; }
void AppendValue(std::string& out, const std::string& value) { AppendString(out, value); }

void AppendValue(std::string& out, float value) {
    // Non-finite values are refused where they are set; a 0 here keeps the
    // file readable should one slip through.
    if (!std::isfinite(value)) value = 0.f;
    // The shortest text of the float, unless reading it as a double (as the
    // JSON reader does) would land on another float; then the exact double.
    char buffer[40];
    std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double read = 0;
    float back = 0;
    if (written.ec != std::errc() || std::from_chars(buffer, written.ptr, read).ec != std::errc() ||
        !KeyValueFloatFromDouble(read, back) || back != value)
        written = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value));
    out.append(buffer, written.ec == std::errc() ? written.ptr : buffer);
}

bool ReadValue(const nlohmann::json& value, std::int64_t& out) {
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return false;
        out = static_cast<std::int64_t>(value.get<std::uint64_t>());
        return true;
    }
    if (!value.is_number_integer()) return false;
    out = value.get<std::int64_t>();
    return true;
}

bool ReadValue(const nlohmann::json& value, std::int32_t& out) {
    std::int64_t wide = 0;
    if (!ReadValue(value, wide) || wide < std::numeric_limits<std::int32_t>::min() ||
        wide > std::numeric_limits<std::int32_t>::max())
        return false;
    out = static_cast<std::int32_t>(wide);
    return true;
}

bool ReadValue(const nlohmann::json& value, bool& out) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}

bool ReadValue(const nlohmann::json& value, float& out) {
    if (!value.is_number()) return false;
    return KeyValueFloatFromDouble(value.get<double>(), out);
}

bool ReadValue(const nlohmann::json& value, std::string& out) {
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
}

}  // namespace MorvaneFramework::KeyValueJson
