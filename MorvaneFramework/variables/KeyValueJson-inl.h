/*
 * Rebuilds one typed table from a member of a parsed save record, keeping every pair it can use.
 * The ReadValue overload for T decides whether a value fits, and each defect becomes a line in the
 * caller's problem list, not an exception.
 */
#pragma once
// Body of KeyValueJson::ReadTable; include in .cpp files only (it needs the
// full JSON library).
#include <nlohmann/json.hpp>

#include "MorvaneFramework/variables/KeyValueJson.h"

namespace MorvaneFramework::KeyValueJson {

template <typename T>
void ReadTable(const nlohmann::json& record, const char* name, OrderedTable<T>& table,
               std::vector<std::string>& problems) {
    // Cleared before the checks, so both early returns leave an empty table and not the caller's
    // old entries.
    table.Clear();
    auto member = record.find(name);
    if (member == record.end()) {
        problems.push_back(std::string("\"") + name + "\" is missing");
        return;
    }
    auto list = member->is_object() ? member->find("_serializedList") : member->end();
    if (!member->is_object() || list == member->end() || !list->is_array()) {
        problems.push_back(std::string("\"") + name + "\" has no \"_serializedList\" array");
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& pair = (*list)[i];
        // Names the pair by its zero-based index: the third pair of "intSaveDict" is reported as
        // "intSaveDict[2]".
        const std::string at = std::string(name) + "[" + std::to_string(i) + "]";
        if (!pair.is_object() || !pair.contains("Key") || !pair["Key"].is_string() || !pair.contains("Value")) {
            problems.push_back(at + " is not a {\"Key\", \"Value\"} pair");
            continue;
        }
        T value{};
        if (!ReadValue(pair["Value"], value)) {
            problems.push_back(at + " (\"" + pair["Key"].get<std::string>() + "\") has a value of the wrong kind");
            continue;
        }
        table.Set(pair["Key"].get<std::string>(), std::move(value));
    }
}

}  // namespace MorvaneFramework::KeyValueJson
