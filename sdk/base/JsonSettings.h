#pragma once
// Reading the simulated SDKs' settings: typed lookups of optional keys that
// fail with the key's name, so a bad settings file says where it is wrong.
// Numbers are checked, not converted: an integer must be a whole number in
// the field's range (a too large one never wraps), a real must be finite.
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <nlohmann/json.hpp>

namespace sdk::settings {

nlohmann::json Parse(std::string_view jsonText, const std::string& what);

// An optional whole number from `low` to `high`.
template <class T>
void ReadInRange(const nlohmann::json& object, const std::string& what, const char* key, T& into, T low, T high) {
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
    const auto it = object.find(key);
    if (it == object.end()) return;
    const auto inRange = [&](auto n) { return std::cmp_greater_equal(n, low) && std::cmp_less_equal(n, high); };
    if (it->is_number_unsigned() && inRange(it->template get<std::uint64_t>()))
        into = static_cast<T>(it->template get<std::uint64_t>());
    else if (it->is_number_integer() && !it->is_number_unsigned() && inRange(it->template get<std::int64_t>()))
        into = static_cast<T>(it->template get<std::int64_t>());
    else
        throw std::invalid_argument(what + ": \"" + key + "\" must be a whole number from " + std::to_string(low) +
                                    " to " + std::to_string(high) + ", not " + it->dump());
}

template <class T>
void Read(const nlohmann::json& object, const std::string& what, const char* key, T& into) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        ReadInRange(object, what, key, into, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    } else {
        const auto it = object.find(key);
        if (it == object.end()) return;
        if constexpr (std::is_floating_point_v<T>) {
            if (!it->is_number() || !(std::fabs(it->template get<double>()) <= std::numeric_limits<T>::max()))
                throw std::invalid_argument(what + ": \"" + key + "\" must be a finite number, not " + it->dump());
        }
        try {
            into = it->template get<T>();
        } catch (const nlohmann::json::exception&) {
            throw std::invalid_argument(what + ": \"" + key + "\" has the wrong type (" + it->dump() + ")");
        }
    }
}

}  // namespace sdk::settings
