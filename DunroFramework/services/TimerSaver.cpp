/*
 * Keeps timer values in memory and moves them to and from one JSON file. The optional holding the
 * two tables decides what works: it is empty until Load and again after Reset, and while it is
 * empty setters drop their values, lookups miss and Save writes nothing. Load therefore comes
 * first, and is needed again after Reset before new values are kept.
 */
#include "DunroFramework/services/TimerSaver.h"

#include <nlohmann/json.hpp>

#include "MorvaneFramework/assets/LocalClock.h"
#include "MorvaneFramework/variables/KeyValueJson-inl.h"
#include "MorvaneFramework/variables/SaveFiles.h"
#include "core/base/ZEMTDebug.h"

namespace DunroFramework {

using namespace MorvaneFramework;
using ZEMTFramework::Core::ZEMTDebug;

namespace {
constexpr const char* kFailed = "Failed to load timer data";
}

std::string ToJson(const TimerSaveData& data) {
    std::string out = "{\"longSaveDic\":";
    KeyValueJson::AppendTable(out, data.longSaveDic);
    out += ",\"boolSaveDic\":";
    KeyValueJson::AppendTable(out, data.boolSaveDic);
    out += '}';
    return out;
}

TimerSaver::TimerSaver() : savePath(SaveFiles::PathOf(FileName)) {}

void TimerSaver::Load() {
    ZEMTDebug::Log("Loading timer data");
    // Set before the file is read, so each early return below leaves an empty but usable store.
    data = TimerSaveData{};
    std::string text, error;
    const SaveFiles::ReadResult read = SaveFiles::ReadText(savePath, text, error);
    // An empty file is what Reset leaves, so it counts as no timers rather than damage.
    if (read == SaveFiles::ReadResult::Missing || (read == SaveFiles::ReadResult::Text && text.empty())) return;
    if (read == SaveFiles::ReadResult::Failed) {
        SaveFiles::KeepDamaged(savePath, std::string(kFailed) + " from " + savePath, error);
        return;
    }
    // With exceptions off, bad text gives a discarded value, tested below, instead of a throw.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        SaveFiles::KeepDamaged(savePath, std::string(kFailed) + " from " + savePath,
                               json.is_discarded() ? "not valid JSON" : "not a JSON object");
        return;
    }
    std::vector<std::string> problems;
    KeyValueJson::ReadTable(json, "longSaveDic", data->longSaveDic, problems);
    KeyValueJson::ReadTable(json, "boolSaveDic", data->boolSaveDic, problems);
    // The longs are the moments timers began; one outside the calendar is damage.
    OrderedTable<std::int64_t> moments;
    for (const auto& [key, ticks] : data->longSaveDic.Entries()) {
        // Both ends are inclusive: 0 and MaxTicks stay, while -5 is left out and reported with its
        // key.
        if (ticks >= 0 && ticks <= LocalClock::MaxTicks) moments.Set(key, ticks);
        else
            problems.push_back("longSaveDic (\"" + key + "\") holds " + std::to_string(ticks) +
                               ", not a moment in time");
    }
    data->longSaveDic = std::move(moments);
    if (!problems.empty()) {
        std::string all;
        for (const auto& p : problems) all += (all.empty() ? "" : "; ") + p;
        SaveFiles::KeepDamaged(savePath, std::string(kFailed) + " from " + savePath + ": skipped " + all,
                               "partly unreadable", true);
    }
}

void TimerSaver::Save() {
    if (data) SaveFiles::WriteText(savePath, ToJson(*data));
}

void TimerSaver::Reset() {
    SaveFiles::WriteText(savePath, std::string());
    // Dropping the tables keeps a later Save from writing the old timers back over the emptied
    // file.
    data.reset();
    ZEMTDebug::Log("ResetData by path:" + savePath);
}

void TimerSaver::SetLong(const std::string& name, std::int64_t value) {
    if (data) data->longSaveDic.Set(name, value);
}
bool TimerSaver::TryGetLong(const std::string& name, std::int64_t& value) {
    const std::int64_t* found = data ? data->longSaveDic.Find(name) : nullptr;
    // A miss writes 0, so only the return value tells it from a stored 0.
    value = found ? *found : 0;
    return found != nullptr;
}
void TimerSaver::SetBool(const std::string& name, bool value) {
    if (data) data->boolSaveDic.Set(name, value);
}
bool TimerSaver::TryGetBool(const std::string& name, bool& value) {
    const bool* found = data ? data->boolSaveDic.Find(name) : nullptr;
    value = found ? *found : false;
    return found != nullptr;
}

}  // namespace DunroFramework
