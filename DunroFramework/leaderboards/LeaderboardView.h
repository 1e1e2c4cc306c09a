#pragma once
// The leaderboard table: a fixed number of rows, numbered 1..n when built
// and filled from the leaderboard service on each of its fetches; rows
// beyond the service's items are emptied but keep their places.
#include <memory>
#include <string>
#include <vector>

#include "DunroFramework/leaderboards/LeaderboardService.h"
#include "core/base/Event.h"
#include "engine/base/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizedText.h"

namespace Game {

class LeaderboardTableItem : public engine::Behaviour {
public:
    std::string anonimPlayerTerm;
    std::string PlayerTerm;
    engine::Handle<engine::TextLabel> nameMesh, scoreMesh, placeMesh;
    engine::Handle<LocalizedText> localize;
    engine::Color playerInnerColor, playerOuterColor;
    engine::Handle<engine::Image> inner, outer;
    engine::Color defaultInnerColor, defaultOuterColor;

    void Awake() override;
    void SetData(const LeaderboardItemContainer& item);
    void SetDefault();
    void SetPlace(int place);

    void RemapReferences(const engine::CloneMap& map) override;
};

class LeaderboardView : public engine::Behaviour {
public:
    // The row template and where its copies go.
    engine::Handle<engine::GameObject> tableItem;
    engine::Handle<engine::Transform> layoutParent;
    int positionsLimit = 10;
    std::vector<LeaderboardTableItem*> items;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void UpdateVisual();

private:
    // Shared: the view outlives a locator reset in tests and at shutdown.
    std::shared_ptr<ILeaderboardService> _service;
    ZEMTFramework::Core::EventSubscription fetchSubscription;
};

}  // namespace Game
