#include "DunroFramework/leaderboards/LeaderboardService.h"

#include <array>

#include "game/services/DescriptionsContent.h"
#include "game/services/ServiceContent.h"

namespace Game {

FakeLeaderboardService::FakeLeaderboardService(const std::vector<LeaderboardItemData>& data) {
    for (const LeaderboardItemData& row : data)
        leaderboardItems.push_back(
            {.Id = row.id, .Score = row.score, .Name = row.name, .Position = row.position, .IsPlayer = false});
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
            const nlohmann::json& rows = ServiceContent::List(d, "data", file);
            for (std::size_t i = 0; i < rows.size(); ++i) {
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
            static constexpr std::array<const char*, 2> orders{"DESC", "ASC"};
            if (d.contains("order"))
                record->order = static_cast<GamePushLeaderboardService::Order>(
                    ServiceContent::Enum(d["order"], orders, "order", file));
            record->limit = ServiceContent::Int(d, "limit", file);
            return std::make_shared<Container<GamePushLeaderboardServiceDescription>>(record);
        });
}

}  // namespace Game
