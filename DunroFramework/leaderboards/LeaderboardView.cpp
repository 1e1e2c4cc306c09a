/*
 * Draws the leaderboard table from the rows of the leaderboard service. Awake builds the rows and
 * subscribes, OnEnable asks for a fetch, and the service's callback runs UpdateVisual, which
 * passes each item to a row. The subscription has to exist before the fetch, or a service that
 * reports at once would go unheard.
 */
#include "DunroFramework/leaderboards/LeaderboardView.h"

#include "game/services/ServiceLocator.h"

namespace Game {

// Keeps the images' own colours before SetData can tint them, so that a row which showed the
// player can return to its normal look.
void LeaderboardTableItem::Awake() {
    if (inner) defaultInnerColor = inner->color;
    if (outer) defaultOuterColor = outer->color;
}

void LeaderboardTableItem::SetData(const LeaderboardItemContainer& item) {
    // A row without a name leaves its label to the localized term; a named row switches localize
    // off so that the term does not compete with the name.
    if (item.Name.empty()) {
        if (localize) {
            localize->SetTerm(item.IsPlayer ? PlayerTerm : anonimPlayerTerm);
            localize->SetEnabled(true);
        }
    } else {
        if (nameMesh) nameMesh->SetText(item.Name);
        if (localize) localize->SetEnabled(false);
    }
    if (scoreMesh) scoreMesh->SetText(std::to_string(item.Score));
    if (placeMesh) placeMesh->SetText(std::to_string(item.Position));
    if (inner) inner->color = item.IsPlayer ? playerInnerColor : defaultInnerColor;
    if (outer) outer->color = item.IsPlayer ? playerOuterColor : defaultOuterColor;
}

// The place number is left alone, so an empty row still shows its rank.
void LeaderboardTableItem::SetDefault() {
    if (nameMesh) nameMesh->SetText("");
    if (scoreMesh) scoreMesh->SetText("");
    if (inner) inner->color = defaultInnerColor;
    if (outer) outer->color = defaultOuterColor;
}

void LeaderboardTableItem::SetPlace(int place) {
    if (placeMesh) placeMesh->SetText(std::to_string(place));
}

void LeaderboardTableItem::RemapReferences(const engine::CloneMap& map) {
    nameMesh = map.Map(nameMesh.Get());
    scoreMesh = map.Map(scoreMesh.Get());
    placeMesh = map.Map(placeMesh.Get());
    localize = map.Map(localize.Get());
    inner = map.Map(inner.Get());
    outer = map.Map(outer.Get());
}

void LeaderboardView::Awake() {
    if (tableItem) {
        for (int i = 1; i <= positionsLimit; ++i) {
            engine::GameObject* row = engine::Instantiate(*tableItem, layoutParent.Get());
            LeaderboardTableItem* item = row->GetComponent<LeaderboardTableItem>();
            if (!item) continue;
            items.push_back(item);
            item->SetPlace(i);
        }
    }
    // Without a registered service the rows stay as built.
    _service = ServiceLocator::GetShared<ILeaderboardService>();
    if (_service) fetchSubscription = _service->AddFetchSuccess([this] { UpdateVisual(); });
}

void LeaderboardView::OnEnable() {
    if (_service) _service->Fetch();
}

// The callback holds a raw this, so it has to be removed before the view goes away.
void LeaderboardView::OnDestroy() {
    if (_service) _service->RemoveFetchSuccess(fetchSubscription);
    _service = nullptr;
    items.clear();
}

void LeaderboardView::UpdateVisual() {
    if (!_service) return;
    const std::vector<LeaderboardItemContainer>& data = _service->GetLeaderboardItems();
    std::size_t k = 0;
    for (; k < data.size() && k < items.size(); ++k) items[k]->SetData(data[k]);
    for (std::size_t row = data.size(); row < items.size(); ++row) items[row]->SetDefault();
    // The player always finds their own row: ranked below the table, it
    // takes the last row, with its true place.
    if (items.empty() || data.size() <= items.size()) return;
    // With 10 rows and 12 items, a player at index 11 replaces the tenth item in the last row. A
    // player within the first 10 is already shown, so the search starts after them.
    for (std::size_t i = items.size(); i < data.size(); ++i)
        if (data[i].IsPlayer) {
            items.back()->SetData(data[i]);
            break;
        }
}

}  // namespace Game
