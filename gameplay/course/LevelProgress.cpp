/*
 * Converts the two per-kind maps of a progress record to JSON text and back. Writing goes through
 * MapToJson and reading through MapFromJson, which share one list layout, so a change to either
 * must be matched in the other. Reading builds a separate record and hands it over only once both
 * maps have passed their checks.
 */
#include "gameplay/course/LevelProgress.h"

#include <limits>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace Parkour {

namespace {

using nlohmann::ordered_json;

// Entries are written in the order the kinds were added, and ordered_json keeps "Key" ahead of
// "Value", so equal maps filled in the same order give identical text.
template <typename V>
ordered_json MapToJson(const KindMap<V>& map) {
    ordered_json list = ordered_json::array();
    for (const auto& [k, v] : map.entries) {
        ordered_json entry;
        entry["Key"] = static_cast<int>(k);
        entry["Value"] = v;
        list.push_back(std::move(entry));
    }
    ordered_json o;
    o["_serializedList"] = std::move(list);
    return o;
}

// Fills `out` entry by entry, so a failure midway leaves earlier entries in it; callers should
// pass a scratch map.
template <typename V>
bool MapFromJson(const ordered_json& record, const char* name, KindMap<V>& out, std::string& error) {
    auto it = record.find(name);
    // An absent or null map counts as empty rather than as an error.
    if (it == record.end() || it->is_null()) return true;
    const std::string where = std::string("\"") + name + "\"";
    if (!it->is_object()) return error = where + " is not an object", false;
    auto list = it->find("_serializedList");
    if (list == it->end() || list->is_null()) return true;
    if (!list->is_array()) return error = where + ": \"_serializedList\" is not a list", false;
    for (const auto& entry : *list) {
        if (!entry.is_object() || !entry.contains("Key") || !entry.at("Key").is_number_integer())
            return error = where + ": an entry without a whole-number \"Key\"", false;
        const auto key = entry.at("Key").get<long long>();
        if (key < std::numeric_limits<int>::min() || key > std::numeric_limits<int>::max())
            return error = where + ": a \"Key\" out of range", false;
        // A missing "Value" becomes null here and then fails the type check below.
        const ordered_json value = entry.value("Value", ordered_json());
        V v{};
        if constexpr (std::is_same_v<V, bool>) {
            if (!value.is_boolean()) return error = where + ": a \"Value\" that is not true or false", false;
            v = value.get<bool>();
        } else {
            if (!value.is_number_integer()) return error = where + ": a \"Value\" that is not a whole number", false;
            const auto n = value.get<long long>();
            // Only the int range is checked, not how many templates the kind has.
            if (n < 0 || n > std::numeric_limits<int>::max())
                return error = where + ": a \"Value\" out of range", false;
            v = static_cast<V>(n);
        }
        // A later duplicate key wins, as the dictionary does.
        out[static_cast<LevelElementType>(key)] = v;
    }
    return true;
}

}  // namespace

std::string LevelProgress::ToJson() const {
    ordered_json j;
    j["elementsIndexMap"] = MapToJson(elementsIndexMap);
    j["elementsCompletedMap"] = MapToJson(elementsCompletedMap);
    return j.dump();
}

bool LevelProgress::FromJson(const std::string& text, LevelProgress& out, std::string& error) {
    // With exceptions turned off, malformed text yields a discarded value instead of a throw.
    ordered_json j = ordered_json::parse(text, nullptr, false);
    if (j.is_discarded()) return error = "not JSON", false;
    if (!j.is_object()) return error = "not a JSON object", false;
    LevelProgress read;
    if (!MapFromJson(j, "elementsIndexMap", read.elementsIndexMap, error)) return false;
    if (!MapFromJson(j, "elementsCompletedMap", read.elementsCompletedMap, error)) return false;
    out = std::move(read);
    return true;
}

}  // namespace Parkour
