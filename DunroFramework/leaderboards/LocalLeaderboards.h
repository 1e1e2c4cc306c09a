#pragma once
// Leaderboards without a server: a placeholder board whose rows read
// "Coming Soon", and a board of editor-authored rows plus the player's row,
// whose score lives in the global key-value save under the board's id.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MorvaneFramework/Fwd.h"
#include "MorvaneFramework/variables/Leaderboard.h"

namespace DunroFramework {

// TODAY boards carry the local date in their id, so their score starts anew each day.
enum class LeaderboardMode : int { TODAY = 0, SIMPLE = 1 };

// The id of a board: the tag, and in TODAY mode "_" and the local date "yyyy-MM-dd".
std::string LeaderboardId(LeaderboardMode mode, const std::string& tag);

class ComingSoonLeaderboardData : public MorvaneFramework::ILeaderboardData {
public:
    explicit ComingSoonLeaderboardData(int position) : position(position) {}
    int Score() const override { return 0; }
    std::string Name() const override { return "Coming Soon"; }
    int Position() const override { return position; }
    bool IsPlayer() const override { return false; }

private:
    int position;
};

class ComingSoonLeaderboard : public MorvaneFramework::Leaderboard {
public:
    LeaderboardMode mode = LeaderboardMode::SIMPLE;
    std::string tag;
    int positionsLimit = 10;

    std::string ID() const { return LeaderboardId(mode, tag); }
    void OnEnable() override;
    void Update() override;
    // `mode` ("TODAY" or "SIMPLE"), `tag`, `positionsLimit`.
    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;
    void SetScore(int) override {}
    void AddScore(int) override {}
    int GetScore() override { return 0; }

private:
    void BuildRows();
};

class EditorLeaderboardData : public MorvaneFramework::ILeaderboardData {
public:
    int score = 0;
    std::string name;
    bool isPlayer = false;
    int position = 0;

    int Score() const override { return score; }
    std::string Name() const override { return name; }
    int Position() const override { return position; }
    bool IsPlayer() const override { return isPlayer; }
};

class EditorLeaderboard : public MorvaneFramework::Leaderboard {
public:
    EditorLeaderboard() = default;
    ~EditorLeaderboard() override;
    EditorLeaderboard(const EditorLeaderboard&) = delete;
    EditorLeaderboard& operator=(const EditorLeaderboard&) = delete;

    std::vector<std::shared_ptr<EditorLeaderboardData>> debugDataList;
    LeaderboardMode mode = LeaderboardMode::SIMPLE;
    std::string tag;

    std::string ID() const { return LeaderboardId(mode, tag); }
    void OnEnable() override;
    // Refreshes at once, or after the save in progress has finished.
    void Update() override;
    void SetScore(int value) override;
    void AddScore(int value) override;
    int GetScore() override;
    // `mode`, `tag`, `debugDataList` (rows {"name", "score"}).
    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;

private:
    void Refresh();
    void StopWaiting();
    ZEMTFramework::Core::EventSubscription savedSubscription;
    MorvaneFramework::Saver* waitingOn = nullptr;
};

// The map lives beside the board base, where the game configuration reads it.
using Leaderboards = MorvaneFramework::Leaderboards;

}  // namespace DunroFramework
