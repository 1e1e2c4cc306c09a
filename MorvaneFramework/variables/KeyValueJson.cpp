#include "MorvaneFramework/variables/KeyValueJson.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace MorvaneFramework::KeyValueJson {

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
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, ec == std::errc() ? end : buffer);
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
    const double d = value.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

bool ReadValue(const nlohmann::json& value, std::string& out) {
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
}

}  // namespace MorvaneFramework::KeyValueJson
