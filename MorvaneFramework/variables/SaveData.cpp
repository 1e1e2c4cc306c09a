/*
 * Converts the save record to JSON text and back. Both directions walk the tables through
 * ForEachTable, so member names and order are kept in one place and a table added there is both
 * written and read.
 */
#include "MorvaneFramework/variables/SaveData.h"

#include <nlohmann/json.hpp>

#include "MorvaneFramework/variables/KeyValueJson-inl.h"

namespace MorvaneFramework {

namespace {

// The five tables by their member names, in field order: what the writer
// writes and the reader reads.
template <class Data, class Visit>
void ForEachTable(Data& data, Visit&& visit) {
    visit("intSaveDict", data.intSaveDict);
    visit("boolSaveDict", data.boolSaveDict);
    visit("floatSaveDict", data.floatSaveDict);
    visit("stringSaveDict", data.stringSaveDict);
    visit("longSaveDict", data.longSaveDict);
}

}  // namespace

std::string ToJson(const SaveData& data) {
    using namespace KeyValueJson;
    std::string out = "{\"timestamp\":";
    AppendValue(out, data.timestamp);
    // Every table can start with a comma because the timestamp always stands before it.
    ForEachTable(data, [&out](const char* name, const auto& table) {
        out += ",\"";
        out += name;
        out += "\":";
        AppendTable(out, table);
    });
    out += '}';
    return out;
}

bool FromJson(const std::string& text, SaveData& data, std::string& error, std::vector<std::string>& problems) {
    // With exceptions turned off, a syntax error gives a discarded value, tested next.
    nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
    if (record.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    if (!record.is_object()) {
        error = "not a JSON object";
        return false;
    }
    SaveData read;
    // A bad timestamp does not reject the record: it stays 0 and the tables still load.
    if (!record.contains("timestamp") || !KeyValueJson::ReadValue(record["timestamp"], read.timestamp))
        problems.emplace_back("\"timestamp\" is missing or not an integer");
    ForEachTable(read, [&record, &problems](const char* name, auto& table) {
        KeyValueJson::ReadTable(record, name, table, problems);
    });
    // Assigned last, so a false return leaves the caller's record untouched.
    data = std::move(read);
    return true;
}

}  // namespace MorvaneFramework
