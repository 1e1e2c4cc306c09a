#pragma once
// The entry point through which every asset reaches the current save store
// and the timer store. Created on first use: it takes the saver named by the
// configuration asset "GAME_CONFIG" and loads it at once, so no variable or
// channel ever reads the tables before the save file is in them.
#include <functional>
#include <memory>
#include <string>

#include "MorvaneFramework/Fwd.h"
#include "MorvaneFramework/assets/ScriptableObject.h"
#include "MorvaneFramework/variables/ITimerSaver.h"
#include "MorvaneFramework/variables/Saver.h"
#include "engine/base/FileSafety.h"

namespace MorvaneFramework {

class GameConfiguration : public ScriptableObject {
public:
    MorvaneFramework::Saver* saver = nullptr;
    // The game's leaderboards by id; null when it has none.
    MorvaneFramework::Leaderboards* leaderboards = nullptr;
    Saver* GetSaver() const { return saver; }
    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;
};

class GlobalData {
public:
    static constexpr const char* CONFIG_PATH = "GAME_CONFIG";
    using TimerSaverFactory = std::function<std::unique_ptr<ITimerSaver>()>;

    std::unique_ptr<ITimerSaver> TimerSaver;
    // Null when the configuration is missing: nothing persists then (logged).
    MorvaneFramework::Saver* saver = nullptr;
    // Taken from the configuration with the saver; null when it names none.
    MorvaneFramework::Leaderboards* Leaderboards = nullptr;
    // A failed save of either store is told once, and its recovery.
    engine::FileSafety::FailureNotice saveNotice;
    engine::FileSafety::FailureNotice timerSaveNotice;

    static GlobalData& Instance();
    static bool Exists() { return instance() != nullptr; }
    // Forgets the instance; the next use creates and loads a new one.
    static void Reset();
    // How the timer store is made (the app services register theirs).
    static void SetTimerSaverFactory(TimerSaverFactory factory);

    MorvaneFramework::Saver* GetSaver() const { return saver; }
    // The leaderboard of `id`; null (so callers skip it) for an id the map
    // does not hold or when there is no map.
    Leaderboard* FindLeaderboard(const std::string& id) const;
    void Load();

private:
    static std::unique_ptr<GlobalData>& instance();
};

// The current key-value saver; null when the configuration names none.
inline Saver* CurrentSaver() { return GlobalData::Instance().GetSaver(); }
// Writes what the current saver has staged, now; nothing when there is none.
// A failed write (a full disk, a read-only folder) does not stop the game: the
// file on disk stays as it was, the first failure in a row is logged, and the
// next call tries again. False when the write failed.
bool SaveNow();

}  // namespace MorvaneFramework
