#pragma once
// A leaderboard asset: rows that scene code shows, refreshed by Update, and
// the player's score on the board. Concrete boards say where rows and scores
// come from.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MorvaneFramework/assets/ScriptableObject.h"
#include "core/base/Event.h"

namespace MorvaneFramework {

class ILeaderboardData {
public:
    virtual ~ILeaderboardData() = default;
    virtual int Score() const = 0;
    virtual std::string Name() const = 0;
    virtual int Position() const = 0;
    virtual bool IsPlayer() const = 0;
};

class Leaderboard : public ScriptableObject {
public:
    ZEMTFramework::Core::Event<> OnUpdated;
    std::vector<std::shared_ptr<ILeaderboardData>> Data;
    // Local time in ticks (LocalClock); 0 is the earliest date.
    std::int64_t lastUpdate = 0;
    int totalUpdates = 0;
    bool waitingForSave = false;

    virtual void Update() = 0;
    virtual void SetScore(int value) = 0;
    virtual void AddScore(int value) = 0;
    virtual int GetScore() = 0;
};

class GamePushLeaderboardFetchData : public ILeaderboardData {
public:
    int id = 0;
    int score = 0;
    std::string name;
    int position = 0;
    bool isPlayer = false;

    int Score() const override { return score; }
    std::string Name() const override { return name; }
    int Position() const override { return position; }
    bool IsPlayer() const override { return isPlayer; }
};

// The leaderboards by text id, as the game configuration names them.
class Leaderboards : public ScriptableObject {
public:
    std::map<std::string, Leaderboard*> Map;

    // Null for an id the map does not hold.
    Leaderboard* Find(const std::string& id) const;
    // "Map": {id: leaderboard asset name}.
    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;
};

// The web games platform's board: nothing of the platform is called here.
class GamePushLeaderboard : public Leaderboard {
public:
    void Update() override {}
    void SetScore(int) override {}
    void AddScore(int) override {}
    int GetScore() override { return 0; }
};

}  // namespace MorvaneFramework
