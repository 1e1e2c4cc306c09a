/*
 * Holds the save record in memory and moves it to and from its file. Setters change a table and
 * note the key as unsaved; getters read only memory. Load reads the file into a fresh record, lays
 * the unsaved values over it and then swaps it in. The record and the unsaved key sets have to
 * change together, since the sets alone tell Load which values in memory outrank the file.
 */
#include "MorvaneFramework/variables/KeyValueSaver.h"

#include <cmath>

#include "MorvaneFramework/assets/LocalClock.h"
#include "MorvaneFramework/variables/SaveFiles.h"
#include "core/base/ZEMTDebug.h"

namespace MorvaneFramework {

using ZEMTFramework::Core::ZEMTDebug;

namespace {
constexpr const char* kCantLoad = "we cant load player";

// A miss overwrites `value` with T{} (0, false or empty text), so a default that the caller put
// there beforehand is lost; the return value tells a stored 0 from a missing key.
template <typename T>
bool Get(const OrderedTable<T>& table, const std::string& key, T& value) {
    if (const T* found = table.Find(key)) {
        value = *found;
        return true;
    }
    value = T{};
    return false;
}

// Carries the unsaved values of `from` into the freshly read `to`, walking
// `from` so that keys the file lacks are appended in the order they were
// first stored, not in the order of the unsaved set.
template <typename T>
void CarryOver(const OrderedTable<T>& from, OrderedTable<T>& to, const std::set<std::string>& unsavedKeys) {
    if (unsavedKeys.empty()) return;
    for (const auto& [key, value] : from.Entries())
        if (unsavedKeys.count(key)) to.Set(key, value);
}
}  // namespace

Saver::Saver() : LastSave(LocalClock::NowTicks()) {}

std::string KeyValueSaver::FilePath() { return SaveFiles::PathOf(FileName); }

// Yields an empty record when there is no file or nothing usable in it, so Load always has
// something to merge into.
SaveData KeyValueSaver::ReadFile() {
    const std::string path = FilePath();
    std::string text, error;
    const SaveFiles::ReadResult read = SaveFiles::ReadText(path, text, error);
    if (read == SaveFiles::ReadResult::Missing) return {};
    if (read == SaveFiles::ReadResult::Failed) {
        SaveFiles::KeepDamaged(path, kCantLoad, error);
        return {};
    }
    // A zero-length file is what WriteEmptyFile leaves, so it counts as an empty record. FromJson
    // would reject it as invalid JSON and it would be set aside as damaged.
    if (text.empty()) return {};
    SaveData data;
    std::vector<std::string> problems;
    if (!FromJson(text, data, error, problems)) {
        SaveFiles::KeepDamaged(path, kCantLoad, error);
        return {};
    }
    if (!problems.empty()) {
        std::string all;
        for (const auto& p : problems) all += (all.empty() ? "" : "; ") + p;
        // The readable entries load; the original stays beside the file.
        SaveFiles::KeepDamaged(path, std::string(kCantLoad) + ": skipped " + all, "partly unreadable", true);
    }
    return data;
}

// With 5 in the file and an unsaved SetInt of 9 under the same key, the result is 9. The key stays
// marked as unsaved, so a second Load keeps the 9 too.
void KeyValueSaver::Load() {
    ZEMTDebug::Log("Loading");
    SaveData fresh = ReadFile();
    // Values set since the last load or save survive the load.
    CarryOver(saveData.intSaveDict, fresh.intSaveDict, Unsaved(Table::Int));
    CarryOver(saveData.boolSaveDict, fresh.boolSaveDict, Unsaved(Table::Bool));
    CarryOver(saveData.floatSaveDict, fresh.floatSaveDict, Unsaved(Table::Float));
    CarryOver(saveData.stringSaveDict, fresh.stringSaveDict, Unsaved(Table::String));
    CarryOver(saveData.longSaveDict, fresh.longSaveDict, Unsaved(Table::Long));
    // Comes after all five merges, because they read the old record that this line replaces.
    saveData = std::move(fresh);
    loaded = true;
}

// The marks go with the old record; left in place, they would make the next Load put values of the
// new record over the file's.
void KeyValueSaver::ReplaceRecord(SaveData data) {
    saveData = std::move(data);
    MarkSaved();
}

// Leaves the unsaved marks alone: a write that throws loses none of them, and clearing them after
// a success is up to the caller through MarkSaved.
void KeyValueSaver::WriteRecord() { SaveFiles::WriteText(FilePath(), ToJson(saveData)); }
void KeyValueSaver::WriteEmptyFile() { SaveFiles::WriteText(FilePath(), std::string()); }

bool KeyValueSaver::TryGetInt(const std::string& key, int& value) { return Get(saveData.intSaveDict, key, value); }
bool KeyValueSaver::TryGetBool(const std::string& key, bool& value) { return Get(saveData.boolSaveDict, key, value); }
bool KeyValueSaver::TryGetFloat(const std::string& key, float& value) {
    return Get(saveData.floatSaveDict, key, value);
}
bool KeyValueSaver::TryGetString(const std::string& key, std::string& value) {
    return Get(saveData.stringSaveDict, key, value);
}
bool KeyValueSaver::TryGetLong(const std::string& key, std::int64_t& value) {
    return Get(saveData.longSaveDict, key, value);
}

// As in the other setters, the key is marked along with the change; without the mark the next Load
// would bring back the file's value.
void KeyValueSaver::SetLong(const std::string& key, std::int64_t value) {
    saveData.longSaveDict.Set(key, value);
    Unsaved(Table::Long).insert(key);
}
void KeyValueSaver::SetInt(const std::string& key, int value) {
    saveData.intSaveDict.Set(key, value);
    Unsaved(Table::Int).insert(key);
}
void KeyValueSaver::SetBool(const std::string& key, bool value) {
    saveData.boolSaveDict.Set(key, value);
    Unsaved(Table::Bool).insert(key);
}
void KeyValueSaver::SetFloat(const std::string& key, float value) {
    // Checked before the table is touched, since AppendValue would write a non-finite number as 0
    // and the earlier value would be lost.
    if (!std::isfinite(value)) {
        ZEMTDebug::LogError("[Saver] refused a non-finite value for \"" + key + "\"");
        return;
    }
    saveData.floatSaveDict.Set(key, value);
    Unsaved(Table::Float).insert(key);
}
void KeyValueSaver::SetString(const std::string& key, const std::string& value) {
    saveData.stringSaveDict.Set(key, value);
    Unsaved(Table::String).insert(key);
}

}  // namespace MorvaneFramework
