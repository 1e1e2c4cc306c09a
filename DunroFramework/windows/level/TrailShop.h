#pragma once
// The trail shop: an entry for wearing no trail and one per offered trail.
// An owned trail is worn with its apply button; one offered for a rewarded
// ad is obtained with its reward button. The player cannot move while the
// shop is open; the worn trail shows on the player when it closes.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "DunroFramework/windows/stack/Window.h"
#include "DunroFramework/windows/stack/WindowIds.h"
#include "core/base/Event.h"
#include "engine/Fwd.h"
#include "engine/base/NotCloned.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"
#include "game/data/GameStaticData.h"

namespace Game {
class ConfigService;
class InventoryService;
class MoveLockService;
}  // namespace Game

namespace Scripts::UI::Windows::Trails {

enum class TrailItemState : std::int32_t { Applied = 0, Bought = 1, BuyableReward = 2 };
const char* ToString(TrailItemState state);

class TrailItem : public engine::Behaviour {
public:
    engine::Handle<engine::Image> trailIcon;
    engine::Handle<engine::Image> noneIcon;
    engine::Handle<engine::Button> applyButton;
    engine::Handle<engine::Button> buyRewardedButton;
    engine::Handle<engine::GameObject> appliedCurtain;

    TrailItem() = default;
    TrailItem(const TrailItem& other);

    // `offer` is the trail's purchase asset (none: the config's kind says
    // whether it is a rewarded one).
    void Construct(const Game::TrailConfig* trailConfig, MorvaneFramework::Purchase* offer,
                   std::function<void()> updateWindow, bool isEmpty, Game::InventoryService* inventory);
    void UpdateView();
    int GetCount() const;
    bool IsApplied() const;
    void SetState(TrailItemState state);
    void Apply();

    TrailItemState State() const { return state; }
    const Game::TrailConfig* TrailData() const { return _trailData; }

    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    int TrailId() const { return _trailData ? _trailData->Purchase.ID : 0; }
    bool IsRewardOffer() const;

    bool _isEmpty = false;
    const Game::TrailConfig* _trailData = nullptr;
    MorvaneFramework::Purchase* _offer = nullptr;
    std::function<void()> _updateWindow;
    Game::InventoryService* _inventory = nullptr;
    TrailItemState state = TrailItemState::Bought;
    ZEMTFramework::Core::EventSubscription purchasedListener{};
    std::vector<std::pair<engine::Handle<engine::Button>, engine::UIEvent<>::Id>> buttonListeners;
};

class TrailShopWindow : public DunroFramework::Window {
public:
    static constexpr const char* ClassName = "TrailShopWindow";
    static constexpr int Id = DunroFramework::WindowIds::TrailShop;

    // Cloned once per entry (an inactive object in the window serves).
    engine::Handle<TrailItem> trailItemTemplate;
    // Trail ids: the empty trail, always first, then the offered ones in
    // shop order; looked up in the configuration service.
    int noTrailConfig = 0;
    std::vector<int> trailPurchasesConfigs;
    engine::Handle<engine::Transform> contentParent;

    TrailShopWindow() = default;
    TrailShopWindow(const TrailShopWindow&) = default;

    // Makes the entries and locks the player's movement.
    void Initialize() override;
    void UpdateItems();
    // Releases the lock and shows the worn trail on the player.
    void OnClose() override;

    const std::vector<engine::Handle<TrailItem>>& Items() const { return _items; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    // A shop destroyed without Close (with the UI root, at a level reset)
    // releases its lock too: otherwise the player could never move again.
    void OnDestroy() override;

private:
    void CreateItem(int trailId, bool isEmpty);
    void ReleaseMoveLock();

    engine::NotCloned<std::vector<engine::Handle<TrailItem>>> _items;
    engine::NotCloned<std::weak_ptr<Game::MoveLockService>> moveLock;
    engine::NotCloned<bool> holdsMoveLock = false;
};

}  // namespace Scripts::UI::Windows::Trails
