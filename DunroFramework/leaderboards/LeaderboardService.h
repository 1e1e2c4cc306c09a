#pragma once
// The leaderboard the game shows: a service fetches rows and reports each
// fetch to its callbacks. The fake service serves fixed rows from its
// description; the web games platform's service never receives any.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Event.h"
#include "game/services/ServiceDescriptions.h"

namespace Game {

struct LeaderboardItemContainer {
    int Id = 0;
    int Score = 0;
    std::string Name;
    int Position = 0;
    bool IsPlayer = false;
};

// One editor-set row of the fake service.
struct LeaderboardItemData {
    int id = 0;
    int score = 0;
    std::string name;
    int position = 0;
};

class ILeaderboardService {
public:
    virtual ~ILeaderboardService() = default;
    virtual ZEMTFramework::Core::EventSubscription AddFetchSuccess(std::function<void()> callback) = 0;
    virtual void RemoveFetchSuccess(ZEMTFramework::Core::EventSubscription subscription) = 0;
    virtual void Fetch() = 0;
    virtual const std::vector<LeaderboardItemContainer>& GetLeaderboardItems() const = 0;
};

class LeaderboardServiceBase : public ILeaderboardService {
public:
    ZEMTFramework::Core::EventSubscription AddFetchSuccess(std::function<void()> callback) override {
        return OnFetchSuccess.Subscribe(std::move(callback));
    }
    void RemoveFetchSuccess(ZEMTFramework::Core::EventSubscription subscription) override {
        OnFetchSuccess.Unsubscribe(subscription);
    }
    const std::vector<LeaderboardItemContainer>& GetLeaderboardItems() const override { return leaderboardItems; }

    ZEMTFramework::Core::Event<> OnFetchSuccess;

protected:
    std::vector<LeaderboardItemContainer> leaderboardItems;
};

class FakeLeaderboardService : public LeaderboardServiceBase {
public:
    explicit FakeLeaderboardService(const std::vector<LeaderboardItemData>& data);
    // Reports at once. With a player's score, each fetch ranks the player's
    // own row (no name, IsPlayer) among the fixed rows by score and numbers
    // the places anew; without one the rows keep their given places.
    void Fetch() override;

    // The player's current score, or none (no row of the player's).
    std::function<std::optional<int>()> playerScore;

private:
    std::vector<LeaderboardItemContainer> fixedItems;
};

class GamePushLeaderboardService : public LeaderboardServiceBase {
public:
    enum class Order : std::uint8_t { DESC, ASC };
    GamePushLeaderboardService(Order order, int limit) : limit(limit), order(order) {}
    // The platform's SDK is not reached from here: no rows ever arrive.
    void Fetch() override {}

    int playerId = 0;
    int limit = 0;
    Order order = Order::DESC;
    std::string Tag;
};

class FakeLeaderboardLeaderboardServiceDescription final : public ServiceDescriptionRecord,
                                                           public IFakeLeaderboardServiceDescription {
public:
    std::shared_ptr<FakeLeaderboardService> GetService() const override;
    std::vector<LeaderboardItemData> data;
    // The int variable asset holding the player's score; none: no player's row.
    std::string playerScore;
};

class GamePushLeaderboardServiceDescription final : public ServiceDescriptionRecord,
                                                    public IGamePushLeaderboardServiceDescription {
public:
    std::shared_ptr<GamePushLeaderboardService> GetService() const override {
        return std::make_shared<GamePushLeaderboardService>(order, limit);
    }
    GamePushLeaderboardService::Order order = GamePushLeaderboardService::Order::DESC;
    int limit = 0;
};

// Lets description content name the two containers:
//   {"type": "FakeLeaderboardLeaderboardServiceDescriptionContainer",
//    "description": {"serviceIdentifier": "LeaderboardService", "playerScore": "PlayerScore",
//                    "data": [{"id": 1, "score": 50, "name": "Ann", "position": 1}]}}
//   {"type": "GamePushLeaderboardServiceDescriptionContainer",
//    "description": {"serviceIdentifier": "LeaderboardService", "order": "DESC", "limit": 10}}
void RegisterLeaderboardDescriptionReaders();

}  // namespace Game
