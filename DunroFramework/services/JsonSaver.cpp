/*
 * Stamps and writes the save record, empties the stored file, and keeps up to MaxCheckpoints
 * numbered copies of the record as one JSON text in the preferences. ResetSave and ApplyCheckpoint
 * set skipSaving, after which Save returns at once and raises no events.
 */
#include "DunroFramework/services/JsonSaver.h"

#include <nlohmann/json.hpp>

#include "MorvaneFramework/assets/LocalClock.h"
#include "core/base/ZEMTDebug.h"
#include "engine/app/Preferences.h"

namespace DunroFramework {

using MorvaneFramework::SaveData;
using ZEMTFramework::Core::ZEMTDebug;

namespace {
SaveData Copy(const SaveData& data) {
    SaveData copy;
    std::string error;
    std::vector<std::string> problems;
    MorvaneFramework::FromJson(MorvaneFramework::ToJson(data), copy, error, problems);
    return copy;
}
}  // namespace

void JsonSaver::Save() {
    if (skipSaving) return;
    OnBeforeSave.Invoke();
    const std::int64_t previous = saveData.timestamp;
    saveData.timestamp = MorvaneFramework::LocalClock::NowTicks();
    try {
        WriteRecord();
    } catch (...) {
        // A failed write puts the old time back, so the record does not claim a save that never
        // happened; the saved mark, LastSave and OnSaved are likewise reached only after success.
        saveData.timestamp = previous;
        throw;
    }
    MarkSaved();
    LastSave = MorvaneFramework::LocalClock::NowTicks();
    OnSaved.Invoke();
}

void JsonSaver::ResetSave() {
    WriteEmptyFile();
    // Keeps a later Save from filling the emptied file again; ResetData leaves this flag alone.
    skipSaving = true;
}

void JsonSaver::ResetData() {
    WriteEmptyFile();
    ZEMTDebug::Log("ResetData");
}

std::map<int, SaveData> JsonSaver::GetAvailableCheckpoints() {
    std::map<int, SaveData> table;
    const std::string text = engine::Preferences::GetString(CheckpointsKey);
    if (text.empty()) return table;
    const nlohmann::json json = nlohmann::json::parse(text);  // a bad text reaches the caller
    const auto& list = json.at("_serializedList");
    for (const auto& pair : list) {
        SaveData record;
        std::string error;
        std::vector<std::string> problems;
        if (!MorvaneFramework::FromJson(pair.at("Value").dump(), record, error, problems))
            throw std::runtime_error("checkpoint " + pair.at("Key").dump() + ": " + error);
        // A key found twice keeps its last record.
        table[pair.at("Key").get<int>()] = std::move(record);
    }
    return table;
}

void JsonSaver::MakeCheckpoint() {
    Save();
    std::map<int, SaveData> table = GetAvailableCheckpoints();
    for (int n = 0; n < MaxCheckpoints; ++n) {
        // The lowest free number is taken: with 0 and 2 stored, the copy becomes 1. With all
        // numbers taken nothing is added and the same table is written back.
        if (table.count(n)) continue;
        table[n] = Copy(saveData);
        break;
    }
    // Must keep the names and nesting that GetAvailableCheckpoints reads.
    std::string text = "{\"_serializedList\":[";
    bool first = true;
    for (const auto& [key, record] : table) {
        if (!first) text += ',';
        first = false;
        text += "{\"Key\":" + std::to_string(key) + ",\"Value\":" + MorvaneFramework::ToJson(record) + "}";
    }
    text += "]}";
    engine::Preferences::SetString(CheckpointsKey, text);
}

void JsonSaver::ApplyCheckpoint(const SaveData& checkpoint) {
    ReplaceRecord(Copy(checkpoint));
    skipSaving = true;
}

void JsonSaver::ResetCheckpoints() { engine::Preferences::DeleteKey(CheckpointsKey); }

}  // namespace DunroFramework
