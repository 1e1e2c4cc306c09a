/*
 * Builds the shop's entries from trail ids and keeps their buttons in step with the inventory. The
 * window clones a template for an id and joins the trail's configuration with the purchase asset
 * of the same id. A reward click starts the purchase, and its completion event leads to the same
 * apply step as the apply button. That step writes the worn trail into the inventory and calls
 * back into the window, which redraws the entries from there. The movement lock taken at the start
 * is given back at close or destruction, whichever comes first.
 */
#include "DunroFramework/windows/level/TrailShop.h"

#include "DunroFramework/windows/player/PlayerLinks.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/shop/Shop.h"
#include "core/base/ZEMTDebug.h"
#include "engine/ui/Graphic.h"
#include "game/data/ConfigService.h"
#include "game/data/InventoryService.h"
#include "game/services/LockServices.h"
#include "game/services/ServiceLocator.h"
#include "gameplay/player/Body.h"
#include "gameplay/player/PlayerController.h"

namespace Scripts::UI::Windows::Trails {

using ZEMTFramework::Core::ZEMTDebug;

namespace {

void SetShown(engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

// The purchase asset that offers the trail of that id, if there is one.
MorvaneFramework::Purchase* FindOffer(int trailId) {
    // Purchase assets are matched by their own id, so a trail and its offer must share one. If
    // several purchases carry the id, the first in the asset list wins.
    for (MorvaneFramework::ScriptableObject* asset : MorvaneFramework::ScriptableAssets::Current().All())
        if (auto* purchase = dynamic_cast<MorvaneFramework::Purchase*>(asset); purchase && purchase->ID() == trailId)
            return purchase;
    return nullptr;
}

}  // namespace

const char* ToString(TrailItemState state) {
    switch (state) {
        case TrailItemState::Applied: return "Applied";
        case TrailItemState::Bought: return "Bought";
        case TrailItemState::BuyableReward: return "BuyableReward";
    }
    return "?";
}

// ---- TrailItem ------------------------------------------------------------

TrailItem::TrailItem(const TrailItem& other)
    : engine::Behaviour(other),
      trailIcon(other.trailIcon),
      noneIcon(other.noneIcon),
      applyButton(other.applyButton),
      buyRewardedButton(other.buyRewardedButton),
      appliedCurtain(other.appliedCurtain) {}

// The copy constructor leaves the handles pointing at the template's own children. This step
// redirects them to the clone's children; without it, an entry would change the template's icons
// and buttons.
void TrailItem::RemapReferences(const engine::CloneMap& map) {
    trailIcon = map.Map(trailIcon.Get());
    noneIcon = map.Map(noneIcon.Get());
    applyButton = map.Map(applyButton.Get());
    buyRewardedButton = map.Map(buyRewardedButton.Get());
    appliedCurtain = map.Map(appliedCurtain.Get());
}

// Must run once per clone, before its buttons can do anything: it adds listeners without looking
// for earlier ones. The fields are set first because UpdateView at the end reads them to choose
// the starting state.
void TrailItem::Construct(const Game::TrailConfig* trailConfig, MorvaneFramework::Purchase* offer,
                          std::function<void()> updateWindow, bool isEmpty, Game::InventoryService* inventory) {
    _trailData = trailConfig;
    _offer = offer;
    _updateWindow = std::move(updateWindow);
    _isEmpty = isEmpty;
    _inventory = inventory;
    // Listeners capture a handle rather than this, so a click or purchase that arrives after the
    // entry is gone finds null and does nothing.
    engine::Handle<TrailItem> self = this;
    if (_offer)
        purchasedListener = _offer->OnPurchased.Subscribe([self] {
            if (TrailItem* item = self.Get()) item->Apply();
        });
    if (engine::Image* icon = trailIcon.Get(); icon && trailConfig) icon->SetSprite(trailConfig->TrailIcon);
    if (isEmpty) {
        SetShown(trailIcon.Get(), false);
        SetShown(noneIcon.Get(), true);
    }
    if (engine::Button* b = buyRewardedButton.Get())
        buttonListeners.emplace_back(b, b->onClick.AddListener([self] {
            TrailItem* item = self.Get();
            if (!item) return;
            if (item->_offer) item->_offer->MakePurchase();
            else ZEMTDebug::LogError("[TrailItem] no purchase asset offers trail " + std::to_string(item->TrailId()));
        }));
    if (engine::Button* b = applyButton.Get())
        buttonListeners.emplace_back(b, b->onClick.AddListener([self] {
            if (TrailItem* item = self.Get()) item->Apply();
        }));
    UpdateView();
}

// The purchase asset decides by its actual type when there is one; the kind written in the
// configuration counts only without an asset.
bool TrailItem::IsRewardOffer() const {
    if (_offer) return dynamic_cast<MorvaneFramework::RewardPurchase*>(_offer) != nullptr;
    return _trailData && _trailData->Purchase.Kind == "RewardPurchase";
}

// A missing inventory and a trail with no record both count as zero owned.
int TrailItem::GetCount() const {
    if (!_inventory) return 0;
    const int* count = _inventory->Inventory().Trails.Find(TrailId());
    return count ? *count : 0;
}

bool TrailItem::IsApplied() const { return _inventory && _inventory->Inventory().AppliedItems.Trail == TrailId(); }

void TrailItem::UpdateView() {
    // A trail that is not a reward offer counts as owned whatever its count. So a count of 0 gives
    // BuyableReward for a reward trail but Bought for another, and a count of 1 gives Bought or
    // Applied for both.
    const bool owned = GetCount() > 0 || !IsRewardOffer();
    if (owned) SetState(IsApplied() ? TrailItemState::Applied : TrailItemState::Bought);
    else SetState(TrailItemState::BuyableReward);
}

// Applied and BuyableReward both keep the apply button visible but not clickable; the reward
// button is shown for BuyableReward alone. Missing widgets are passed over, so a template may
// leave some out.
void TrailItem::SetState(TrailItemState newState) {
    state = newState;
    engine::Button* apply = applyButton.Get();
    switch (newState) {
        case TrailItemState::Applied:
            SetShown(appliedCurtain.Get(), true);
            SetShown(buyRewardedButton.Get(), false);
            SetShown(apply, true);
            if (apply) apply->SetInteractable(false);
            break;
        case TrailItemState::Bought:
            SetShown(appliedCurtain.Get(), false);
            SetShown(buyRewardedButton.Get(), false);
            if (apply) apply->SetInteractable(true);
            break;
        case TrailItemState::BuyableReward:
            SetShown(appliedCurtain.Get(), false);
            SetShown(buyRewardedButton.Get(), true);
            SetShown(apply, true);
            if (apply) apply->SetInteractable(false);
            break;
    }
}

// The inventory is written before the callback because the redraw reads it. With trail 3 worn,
// applying 5 stores 5, and the refresh of the whole list then turns entry 3 to Bought and entry 5
// to Applied.
void TrailItem::Apply() {
    if (_inventory) _inventory->Inventory().AppliedItems.Trail = TrailId();
    if (_updateWindow) _updateWindow();
}

// The purchase asset is not owned by the entry, so its subscription has to be dropped here, or
// each opening of the shop would leave one behind. Buttons may be destroyed ahead of the entry,
// hence the lookup that still reaches them.
void TrailItem::OnDestroy() {
    if (_offer) _offer->OnPurchased.Unsubscribe(purchasedListener);
    purchasedListener = {};
    for (auto& [button, id] : buttonListeners)
        if (engine::Button* b = button.GetEvenIfDestroyed()) b->onClick.RemoveListener(id);
    buttonListeners.clear();
}

// ---- TrailShopWindow ------------------------------------------------------

void TrailShopWindow::RemapReferences(const engine::CloneMap& map) {
    Window::RemapReferences(map);
    trailItemTemplate = map.Map(trailItemTemplate.Get());
    contentParent = map.Map(contentParent.Get());
}

void TrailShopWindow::Initialize() {
    CreateItem(noTrailConfig, true);
    for (int id : trailPurchasesConfigs) CreateItem(id, false);
    if (auto service = Game::ServiceLocator::GetShared<Game::MoveLockService>()) {
        // The window's instance id is the key of the lock, and ReleaseMoveLock must pass the same
        // one to remove it.
        static_cast<Game::IMoveLockService&>(*service).AddLocker(GetInstanceID());
        moveLock = service;
        holdsMoveLock = true;
    } else {
        ZEMTDebug::LogWarning("[TrailShopWindow] no MoveLockService registered: the player can move");
    }
}

void TrailShopWindow::CreateItem(int trailId, bool isEmpty) {
    TrailItem* templateItem = trailItemTemplate.Get();
    if (!templateItem) return;
    auto* config = Game::ServiceLocator::TryGet<Game::ConfigService>();
    const Game::TrailConfig* trail = config ? config->GetTrailConfig(trailId) : nullptr;
    // An id without configuration costs only its own entry; the caller goes on with the remaining
    // ids.
    if (!trail) {
        ZEMTDebug::LogError("[TrailShopWindow] no trail config with id " + std::to_string(trailId) + ": entry skipped");
        return;
    }
    TrailItem* item = engine::Instantiate(*templateItem, contentParent.Get());
    // The template is kept inactive and the clone starts out like it, so the clone has to be
    // switched on.
    item->gameObject()->SetActive(true);
    _items.emplace_back(item);
    engine::Handle<TrailShopWindow> self = this;
    item->Construct(
        trail, FindOffer(trailId),
        [self] {
            if (TrailShopWindow* w = self.Get()) w->UpdateItems();
        },
        isEmpty, Game::ServiceLocator::TryGet<Game::InventoryService>());
}

void TrailShopWindow::UpdateItems() {
    for (auto& item : _items)
        if (TrailItem* i = item.Get()) i->UpdateView();
}

void TrailShopWindow::ReleaseMoveLock() {
    // Closing and then destroying the window comes through here twice. The flag lets the first
    // call release the lock and makes the second do nothing, as it does when no lock was ever
    // taken.
    if (!holdsMoveLock) return;
    holdsMoveLock = false;
    if (auto service = moveLock.lock()) static_cast<Game::IMoveLockService&>(*service).RemoveLocker(GetInstanceID());
}

void TrailShopWindow::OnClose() {
    ReleaseMoveLock();
    // The player's trail is refreshed here and not in Apply, so trying on several trails in the
    // shop leads to a single update with the last choice. A missing player or trail component just
    // skips it.
    auto* players = Game::ServiceLocator::TryGet<DunroFramework::IPlayerSource>();
    Parkour::PlayerController* player = players ? players->PlayerController() : nullptr;
    if (Parkour::Trails* trails = player ? player->Trails.Get() : nullptr) trails->UpdateTrail();
}

void TrailShopWindow::OnDestroy() {
    Window::OnDestroy();
    ReleaseMoveLock();
}

}  // namespace Scripts::UI::Windows::Trails
