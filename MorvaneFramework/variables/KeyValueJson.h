#pragma once
// The pieces of the compact key-value JSON shape shared by the save files:
// a table is {"_serializedList":[{"Key":"k","Value":v},...]}. Writers append
// to a text; readers walk one table pair by pair and skip the bad ones.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "MorvaneFramework/assets/OrderedTable.h"

namespace MorvaneFramework::KeyValueJson {

void AppendString(std::string& out, const std::string& text);
void AppendValue(std::string& out, std::int64_t value);
void AppendValue(std::string& out, std::int32_t value);
void AppendValue(std::string& out, bool value);
// The shortest text that reads back to the same single-precision value.
void AppendValue(std::string& out, float value);
void AppendValue(std::string& out, const std::string& value);

template <typename T>
void AppendTable(std::string& out, const OrderedTable<T>& table) {
    out += "{\"_serializedList\":[";
    bool first = true;
    for (const auto& [key, value] : table.Entries()) {
        if (!first) out += ',';
        first = false;
        out += "{\"Key\":";
        AppendString(out, key);
        out += ",\"Value\":";
        AppendValue(out, value);
        out += '}';
    }
    out += "]}";
}

// Reads a pair value; false when the JSON value does not fit the type.
bool ReadValue(const nlohmann::json& value, std::int32_t& out);
bool ReadValue(const nlohmann::json& value, std::int64_t& out);
bool ReadValue(const nlohmann::json& value, bool& out);
bool ReadValue(const nlohmann::json& value, float& out);
bool ReadValue(const nlohmann::json& value, std::string& out);

// Fills `table` from the member `name` of `record`, pair by pair. A missing
// member leaves the table empty; every unusable member or pair adds a line to
// `problems` and is skipped.
template <typename T>
void ReadTable(const nlohmann::json& record, const char* name, OrderedTable<T>& table,
               std::vector<std::string>& problems);

}  // namespace MorvaneFramework::KeyValueJson
