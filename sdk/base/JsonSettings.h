#pragma once
// Reading the simulated SDKs' settings: typed lookups of optional keys that
// fail with the key's name, so a bad settings file says where it is wrong.
#include <stdexcept>
#include <string>
#include <nlohmann/json.hpp>

namespace sdk::settings {

nlohmann::json Parse(std::string_view jsonText, const std::string& what);

template <class T>
void Read(const nlohmann::json& object, const std::string& what, const char* key, T& into) {
    const auto it = object.find(key);
    if (it == object.end()) return;
    try {
        into = it->get<T>();
    } catch (const nlohmann::json::exception&) {
        throw std::invalid_argument(what + ": \"" + key + "\" has the wrong type (" + it->dump() + ")");
    }
}

}  // namespace sdk::settings
