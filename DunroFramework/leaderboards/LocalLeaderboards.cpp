/*
 * Provides leaderboards that need no server: one with numbered placeholder rows and one that ranks
 * the player's saved score among debug rows. Scores live in the current Saver under the board's
 * ID. Update on the editor board refreshes at once, or waits for OnSaved when a save is running,
 * and Refresh then rebuilds Data and tells the listeners. The ReadFields methods fill both boards
 * from asset JSON.
 */
#include "DunroFramework/leaderboards/LocalLeaderboards.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "MorvaneFramework/assets/AssetFields.h"
#include "MorvaneFramework/assets/LocalClock.h"
#include "MorvaneFramework/variables/GlobalData.h"
#include "MorvaneFramework/variables/Saver.h"

namespace DunroFramework {

using MorvaneFramework::GlobalData;
using MorvaneFramework::Saver;

// Gives the key for a board. SIMPLE uses the bare tag, while TODAY adds the local date, so each
// day has a key of its own: the tag "kills" on day 0 gives "kills_1970-01-01".
std::string LeaderboardId(LeaderboardMode mode, const std::string& tag) {
    if (mode != LeaderboardMode::TODAY) return tag;
    namespace chr = std::chrono;
    const std::int64_t ticks = MorvaneFramework::LocalClock::NowTicks();
    const std::int64_t ticksPerDay = MorvaneFramework::LocalClock::TicksPerSecond * 86400;
    // Local ticks count from 0001-01-01; whole days since 1970 give the civil date.
    std::int64_t days = (ticks - MorvaneFramework::LocalClock::UnixEpochTicks) / ticksPerDay;
    // Integer division rounds toward zero, but a day number must round down. One second before the
    // epoch gives 0 with a remainder, and the decrement makes it -1, which is 1969-12-31.
    if (ticks < MorvaneFramework::LocalClock::UnixEpochTicks &&
        (ticks - MorvaneFramework::LocalClock::UnixEpochTicks) % ticksPerDay != 0)
        --days;
    const chr::year_month_day date{chr::sys_days{chr::days{days}}};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return tag + "_" + text;
}

void ComingSoonLeaderboard::OnEnable() {
    totalUpdates = 0;
    lastUpdate = 0;
    BuildRows();
}

void ComingSoonLeaderboard::Update() { BuildRows(); }

// Clearing first keeps repeated updates from piling up rows; a limit of 3 gives rows 1, 2 and 3
// each time.
void ComingSoonLeaderboard::BuildRows() {
    Data.clear();
    for (int i = 1; i <= positionsLimit; ++i) Data.push_back(std::make_shared<ComingSoonLeaderboardData>(i));
}

namespace {

// A missing saver and a missing key both count as a score of 0, so adding 5 to a board with no
// score stores 5.
int StoredScore(const std::string& id) {
    int value = 0;
    Saver* saver = MorvaneFramework::CurrentSaver();
    if (!saver || !saver->TryGetInt(id, value)) return 0;
    return value;
}

}  // namespace

void EditorLeaderboard::OnEnable() {
    totalUpdates = 0;
    lastUpdate = 0;
}

void EditorLeaderboard::SetScore(int value) {
    if (Saver* saver = MorvaneFramework::CurrentSaver()) saver->SetInt(ID(), value);
}

void EditorLeaderboard::AddScore(int value) {
    if (Saver* saver = MorvaneFramework::CurrentSaver()) saver->SetInt(ID(), StoredScore(ID()) + value);
}

int EditorLeaderboard::GetScore() { return StoredScore(ID()); }

void EditorLeaderboard::Update() {
    Saver* saver = MorvaneFramework::CurrentSaver();
    if (saver && saver->SavingInProgress) {
        // Repeated updates during one save share a single subscription, so the board refreshes
        // once when it ends.
        if (!waitingForSave) {
            savedSubscription = saver->OnSaved.Subscribe([this] { Refresh(); });
            waitingOn = saver;
            waitingForSave = true;
        }
        return;
    }
    // If the save has ended but OnSaved has not yet reached this board, the refresh is left to
    // that callback.
    if (!waitingForSave) Refresh();
}

// The OnSaved callback holds a raw this, so it must not stay subscribed after the board is gone.
EditorLeaderboard::~EditorLeaderboard() { StopWaiting(); }

void EditorLeaderboard::StopWaiting() {
    // Only the saver still in use may be touched: an earlier one may be gone.
    if (savedSubscription && waitingOn && GlobalData::Exists() && GlobalData::Instance().GetSaver() == waitingOn)
        waitingOn->OnSaved.Unsubscribe(savedSubscription);
    savedSubscription = {};
    waitingOn = nullptr;
}

// Also runs as the OnSaved callback, so it first drops the subscription and the waiting flag; the
// next Update can then refresh or wait anew.
void EditorLeaderboard::Refresh() {
    StopWaiting();
    waitingForSave = false;

    // Only the pointers are copied: debugDataList keeps its order, but the positions written below
    // land in its shared row objects.
    std::vector<std::shared_ptr<EditorLeaderboardData>> rows(debugDataList.begin(), debugDataList.end());
    auto player = std::make_shared<EditorLeaderboardData>();
    player->isPlayer = true;
    player->score = StoredScore(ID());
    // Added last so that the stable sort puts the player behind equal scores. Debug scores 30 and
    // 10 with a player at 10 give the player position 3.
    rows.push_back(player);
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->score > b->score; });

    Data.clear();
    int position = 1;
    for (const auto& row : rows) {
        row->position = position++;
        Data.push_back(row);
    }
    // Data is complete here, but lastUpdate and totalUpdates change only afterwards, so a listener
    // still reads their previous values.
    OnUpdated.Invoke();
    lastUpdate = MorvaneFramework::LocalClock::NowTicks();
    ++totalUpdates;
}

namespace {

using ZEMTFramework::Engine::ContentError;

void ReadMode(const nlohmann::json& fields, LeaderboardMode& mode, const std::string& file) {
    std::string text;
    MorvaneFramework::AssetFields::Read(fields, "mode", text, file);
    // An empty text keeps the mode the board already has. Other texts must match exactly, so
    // "today" in lower case throws.
    if (text.empty()) return;
    if (text == "TODAY") mode = LeaderboardMode::TODAY;
    else if (text == "SIMPLE") mode = LeaderboardMode::SIMPLE;
    else throw ContentError(file, "mode", "expected \"TODAY\" or \"SIMPLE\"");
}

}  // namespace

void ComingSoonLeaderboard::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets&,
                                       const std::string& file) {
    ReadMode(fields, mode, file);
    MorvaneFramework::AssetFields::Read(fields, "tag", tag, file);
    MorvaneFramework::AssetFields::Read(fields, "positionsLimit", positionsLimit, file);
}

void EditorLeaderboard::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets&,
                                   const std::string& file) {
    ReadMode(fields, mode, file);
    MorvaneFramework::AssetFields::Read(fields, "tag", tag, file);
    auto it = fields.find("debugDataList");
    // A missing or null list keeps the present rows, while an empty list removes them.
    if (it == fields.end() || it->is_null()) return;
    if (!it->is_array()) throw ContentError(file, "debugDataList", "expected a list of rows");
    debugDataList.clear();
    for (std::size_t i = 0; i < it->size(); ++i) {
        const auto& row = (*it)[i];
        const std::string at = "debugDataList[" + std::to_string(i) + "]";
        if (!row.is_object()) throw ContentError(file, at, "expected {\"name\", \"score\"}");
        auto data = std::make_shared<EditorLeaderboardData>();
        // The row's index goes into the file text so that an error can point to the exact row.
        MorvaneFramework::AssetFields::Read(row, "name", data->name, file + " " + at);
        MorvaneFramework::AssetFields::Read(row, "score", data->score, file + " " + at);
        debugDataList.push_back(std::move(data));
    }
}

}  // namespace DunroFramework
