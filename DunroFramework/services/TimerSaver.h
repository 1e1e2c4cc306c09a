#pragma once
// The timers' own store, "/timers.json": a long table and a bool table in
// the key-value save's JSON shape, read pair by pair; a file that cannot be
// read is moved aside and logged, and one with pairs that cannot be read (a
// value of the wrong kind, a moment outside the calendar) is copied aside,
// logged with their keys, and read without them; writes are atomic.
#include <optional>
#include <string>

#include "MorvaneFramework/assets/OrderedTable.h"
#include "MorvaneFramework/variables/ITimerSaver.h"

namespace DunroFramework {

struct TimerSaveData {
    MorvaneFramework::OrderedTable<std::int64_t> longSaveDic;
    MorvaneFramework::OrderedTable<bool> boolSaveDic;
};

std::string ToJson(const TimerSaveData& data);

class TimerSaver : public MorvaneFramework::ITimerSaver {
public:
    static constexpr const char* FileName = "/timers.json";
    TimerSaver();

    void Save() override;
    void Load() override;
    void Reset() override;
    void SetLong(const std::string& name, std::int64_t value) override;
    bool TryGetLong(const std::string& name, std::int64_t& value) override;
    void SetBool(const std::string& name, bool value) override;
    bool TryGetBool(const std::string& name, bool& value) override;

    const std::optional<TimerSaveData>& SaveData() const { return data; }
    const std::string& SavePath() const { return savePath; }

private:
    std::string savePath;
    std::optional<TimerSaveData> data;
};

}  // namespace DunroFramework
