/*
 * Reads named values from three typed tables and fills those tables from a JSON resource. The
 * getters share one lookup that throws on an unknown name, while loading reports errors by a log
 * line and a null result. Loading fills a fresh object, so a failure halfway never hands out a
 * partly filled one.
 */
#include "game/input/InputData.h"

#include <nlohmann/json.hpp>

#include "core/base/ZEMTDebug.h"
#include "engine/app/Resources.h"

namespace Game {

namespace {
// Returns a reference into the map, which the getters copy out as their value. The maps compare
// with std::less<>, so find takes the string_view without building a string.
template <typename Map>
const auto& Lookup(const Map& map, std::string_view name, const char* table) {
    auto it = map.find(name);
    if (it == map.end())
        throw InputDataKeyError("InputData has no " + std::string(table) + " value \"" + std::string(name) + "\"");
    return it->second;
}
}  // namespace

bool InputData::GetBool(std::string_view name) const { return Lookup(boolActionsMap, name, "bool"); }
float InputData::GetFloat(std::string_view name) const { return Lookup(floatActionsMap, name, "float"); }
glm::vec2 InputData::GetVector2(std::string_view name) const { return Lookup(vector2ActionsMap, name, "vector2"); }

std::shared_ptr<InputData> InputData::Load(std::string_view resourcePath) {
    using ZEMTFramework::Core::ZEMTDebug;
    const std::string file(resourcePath);
    std::optional<nlohmann::json> json = engine::Resources::LoadJson(resourcePath);
    if (!json) {
        ZEMTDebug::LogError("[InputData] " + file + ": missing or not JSON");
        return nullptr;
    }
    auto data = std::make_shared<InputData>();
    auto fail = [&](const std::string& field, const std::string& message) {
        ZEMTDebug::LogError("[InputData] " + file + ": field \"" + field + "\": " + message);
        return nullptr;
    };
    if (!json->is_object()) return fail("", "expected an object");
    for (const char* table : {"bool", "float", "vector2"}) {
        // Each table is optional; an absent one simply stays empty, and its getters then throw for
        // every name.
        if (!json->contains(table)) continue;
        const nlohmann::json& entries = (*json)[table];
        if (!entries.is_object()) return fail(table, "expected an object");
        for (const auto& [key, value] : entries.items()) {
            // The path reported for a bad entry, such as "vector2.Movement".
            const std::string field = std::string(table) + "." + key;
            if (std::string_view(table) == "bool") {
                if (!value.is_boolean()) return fail(field, "expected true or false");
                // The type given to get also picks the Set overload, and with it the table.
                data->Set(key, value.get<bool>());
            } else if (std::string_view(table) == "float") {
                // Integers pass too, so 1 is stored as 1.0f.
                if (!value.is_number()) return fail(field, "expected a number");
                data->Set(key, value.get<float>());
            } else {
                // The size is tested before the elements are read, so a shorter array is rejected
                // and never indexed.
                if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
                    return fail(field, "expected [x, y]");
                data->Set(key, glm::vec2(value[0].get<float>(), value[1].get<float>()));
            }
        }
    }
    return data;
}

}  // namespace Game
