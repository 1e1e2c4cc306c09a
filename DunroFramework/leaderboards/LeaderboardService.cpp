/*
 * Serves leaderboard rows and builds the services from JSON descriptions. A reader turns one JSON
 * object into a description record, the record's GetService makes the service, and the service's
 * Fetch refills leaderboardItems before it invokes OnFetchSuccess. Listeners then read the rows
 * through GetLeaderboardItems. The fixed rows are kept apart from the published ones, so each
 * fetch starts from the same data.
 */
#include "DunroFramework/leaderboards/LeaderboardService.h"

#include <algorithm>
#include <array>

#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/variables/Variables.h"
#include "game/services/DescriptionsContent.h"
#include "game/services/ServiceContent.h"

namespace Game {

// Published rows are filled here too, so GetLeaderboardItems returns the fixed rows even before
// the first Fetch.
FakeLeaderboardService::FakeLeaderboardService(const std::vector<LeaderboardItemData>& data) {
    for (const LeaderboardItemData& row : data)
        fixedItems.push_back(
            {.Id = row.id, .Score = row.score, .Name = row.name, .Position = row.position, .IsPlayer = false});
    leaderboardItems = fixedItems;
}

// Starting again from fixedItems drops the player's row of the previous fetch; without that, each
// fetch would add another one.
void FakeLeaderboardService::Fetch() {
    leaderboardItems = fixedItems;
    // An unset function and a function that returns nothing both skip the ranking.
    if (const std::optional<int> score = playerScore ? playerScore() : std::nullopt) {
        // The player is appended last because the stable sort keeps equal scores in their present
        // order. With fixed scores 50 and 30 and a player at 50, the result is 50, player, 30, at
        // positions 1, 2 and 3.
        leaderboardItems.push_back({.Id = 0, .Score = *score, .Name = "", .Position = 0, .IsPlayer = true});
        // Ties go to the rows already there.
        std::stable_sort(
            leaderboardItems.begin(), leaderboardItems.end(),
            [](const LeaderboardItemContainer& a, const LeaderboardItemContainer& b) { return a.Score > b.Score; });
        for (std::size_t i = 0; i < leaderboardItems.size(); ++i)
            leaderboardItems[i].Position = static_cast<int>(i) + 1;
    }
    // The rows have to be complete by now, since listeners read them from inside this call.
    OnFetchSuccess.Invoke();
}

std::shared_ptr<FakeLeaderboardService> FakeLeaderboardLeaderboardServiceDescription::GetService() const {
    auto service = std::make_shared<FakeLeaderboardService>(data);
    // The lambda holds its own copy of the key, so it does not depend on this description staying
    // alive. The variable is looked up again at each fetch, and a missing one gives no player's
    // row.
    if (!playerScore.empty())
        service->playerScore = [key = playerScore]() -> std::optional<int> {
            auto* score = MorvaneFramework::ScriptableAssets::Current().Get<MorvaneFramework::IntVariable>(key);
            return score ? std::optional<int>(score->Value()) : std::nullopt;
        };
    return service;
}

namespace {

template <typename Record>
using Container = DescriptionContainer<Record>;

std::shared_ptr<ServiceIdentifier> Identifier(const nlohmann::json& d, const std::string& file) {
    return std::make_shared<ServiceIdentifier>(ServiceContent::Text(d, "serviceIdentifier", file));
}

}  // namespace

void RegisterLeaderboardDescriptionReaders() {
    DescriptionsContent::AddReader(
        "FakeLeaderboardLeaderboardServiceDescriptionContainer",
        [](const nlohmann::json& d, const ServiceAssets&, const std::string& file) -> std::shared_ptr<Description> {
            auto record = std::make_shared<FakeLeaderboardLeaderboardServiceDescription>();
            record->serviceIdentifier = Identifier(d, file);
            record->playerScore = ServiceContent::TextOr(d, "playerScore", file);
            const nlohmann::json& rows = ServiceContent::List(d, "data", file);
            for (std::size_t i = 0; i < rows.size(); ++i) {
                // Indexes in error texts count from zero, so data[2] is the third row.
                const std::string at = "data[" + std::to_string(i) + "]";
                if (!rows[i].is_object()) throw ServiceContent::ContentError(file, at, "expected an object");
                record->data.push_back({.id = ServiceContent::Int(rows[i], "id", file),
                                        .score = ServiceContent::Int(rows[i], "score", file),
                                        .name = ServiceContent::TextOr(rows[i], "name", file),
                                        .position = ServiceContent::Int(rows[i], "position", file)});
            }
            return std::make_shared<Container<FakeLeaderboardLeaderboardServiceDescription>>(record);
        });
    DescriptionsContent::AddReader(
        "GamePushLeaderboardServiceDescriptionContainer",
        [](const nlohmann::json& d, const ServiceAssets&, const std::string& file) -> std::shared_ptr<Description> {
            auto record = std::make_shared<GamePushLeaderboardServiceDescription>();
            record->serviceIdentifier = Identifier(d, file);
            // The names stand in the order of the enumerators, DESC 0 and ASC 1, because the
            // result is cast straight to Order.
            static constexpr std::array<const char*, 2> orders{"DESC", "ASC"};
            if (d.contains("order"))
                record->order = static_cast<GamePushLeaderboardService::Order>(
                    ServiceContent::Enum(d["order"], orders, "order", file));
            record->limit = ServiceContent::Int(d, "limit", file);
            return std::make_shared<Container<GamePushLeaderboardServiceDescription>>(record);
        });
}

}  // namespace Game
