#include "MorvaneFramework/variables/SaveData.h"

#include <nlohmann/json.hpp>

#include "MorvaneFramework/variables/KeyValueJson-inl.h"

namespace MorvaneFramework {

std::string ToJson(const SaveData& data) {
    using namespace KeyValueJson;
    std::string out = "{\"timestamp\":";
    AppendValue(out, data.timestamp);
    out += ",\"intSaveDict\":";
    AppendTable(out, data.intSaveDict);
    out += ",\"boolSaveDict\":";
    AppendTable(out, data.boolSaveDict);
    out += ",\"floatSaveDict\":";
    AppendTable(out, data.floatSaveDict);
    out += ",\"stringSaveDict\":";
    AppendTable(out, data.stringSaveDict);
    out += ",\"longSaveDict\":";
    AppendTable(out, data.longSaveDict);
    out += '}';
    return out;
}

bool FromJson(const std::string& text, SaveData& data, std::string& error, std::vector<std::string>& problems) {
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
    if (!record.contains("timestamp") || !KeyValueJson::ReadValue(record["timestamp"], read.timestamp))
        problems.emplace_back("\"timestamp\" is missing or not an integer");
    KeyValueJson::ReadTable(record, "intSaveDict", read.intSaveDict, problems);
    KeyValueJson::ReadTable(record, "boolSaveDict", read.boolSaveDict, problems);
    KeyValueJson::ReadTable(record, "floatSaveDict", read.floatSaveDict, problems);
    KeyValueJson::ReadTable(record, "stringSaveDict", read.stringSaveDict, problems);
    KeyValueJson::ReadTable(record, "longSaveDict", read.longSaveDict, problems);
    data = std::move(read);
    return true;
}

}  // namespace MorvaneFramework
