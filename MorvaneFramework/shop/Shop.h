#pragma once
// What the player can obtain and the shop screen: purchases granted after a
// rewarded ad (a trail, for one), the random-skin prices per rarity, and the
// shop screen that pages through its sections.
#include <map>
#include <memory>
#include <string>

#include "MorvaneFramework/Fwd.h"
#include "MorvaneFramework/shop/Currency.h"
#include "MorvaneFramework/ui/UIScreen.h"
#include "core/base/Event.h"
#include "core/blueprints/IdentifierKinds.h"
#include "engine/Fwd.h"
#include "engine/base/NotCloned.h"
#include "engine/scene/GameObject.h"
#include "ui/flights/RarityColor.h"

namespace MorvaneFramework {

class Purchase : public ScriptableObject {
public:
    // Raised after the item was granted.
    ZEMTFramework::Core::Event<> OnPurchased;

    virtual int ID() const = 0;
    virtual void MakePurchase() = 0;
    // Grants the item; false when it could not be granted (logged), and then
    // nobody hears of a purchase.
    virtual bool Consume() = 0;
};

// Granted when a rewarded ad completes; an ad closed early grants nothing.
class RewardPurchase : public Purchase {
public:
    SelmFramework::Engine::Identifiers::ItemIdentifier id;

    int ID() const override { return id.Id(); }
    // Asks the rewarded-ad gate (world 0) for an ad under the item's id.
    void MakePurchase() override;
    void OnRewarded(bool success);
    // The same, keyed by the item id as decimal text.
    void OnRewarded(const std::string& successedId);
    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;

private:
    void Grant();
    // The ad answers frames later; the answer finds the purchase only while
    // this token lives.
    std::shared_ptr<RewardPurchase*> alive = std::make_shared<RewardPurchase*>(this);
};

}  // namespace MorvaneFramework

namespace MorvaneFramework::Modules::Shop::Scripts::Data {

// The trail of the item id: one more owned, worn at once, inventory saved.
class TrailRewardPurchase : public MorvaneFramework::RewardPurchase {
public:
    bool Consume() override;
};

}  // namespace MorvaneFramework::Modules::Shop::Scripts::Data

namespace MorvaneFramework {

using ZEMTFramework::Engine::Rarity;

class ShopConfig : public ScriptableObject {
public:
    std::map<Rarity, CurrencyDefinition*> randomSkinCurrencyMap;
    std::map<Rarity, int> randomSkinPriceMap;

    // Null / false for a rarity without an entry.
    CurrencyDefinition* CurrencyFor(Rarity rarity) const;
    bool TryGetPrice(Rarity rarity, int& price) const;
    // Keys are rarity names ("COMMON", "RARE", "EPIC", "LEGENDARY").
    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;
};

// A horizontal scroll view that rests on whole pages: its pages are the
// active children of the scroll view's content.
class HorizontalScrollSnap : public engine::Behaviour {
public:
    engine::Handle<engine::ScrollRect> scroll;

    void Setup();
    // Clamped to the pages there are.
    void GoToScreen(int page);
    int CurrentPage() const { return currentPage; }
    int PageCount() const { return pageCount; }

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    int pageCount = 0;
    int currentPage = 0;
};

class UIShopScreen : public UIScreen {
public:
    // The page index of the currency section.
    static constexpr int CurrencyPage = 3;

    IntVariable* selectedPage = nullptr;
    engine::Handle<HorizontalScrollSnap> snap;
    VoidEventChannel* openCurrencyScreenEvent = nullptr;
    int currentPage = 0;

    UIShopScreen() = default;
    // A copy starts with no subscriptions of its own.
    UIShopScreen(const UIShopScreen&) = default;

    void Open() override;
    void Close() override;
    void ChangePage();
    void GoToSnapPage();
    void OpenCurrencyScreen();

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void GoTo(int page);
    engine::NotCloned<IntVariable*> subscribedPage = nullptr;
    engine::NotCloned<ZEMTFramework::Core::EventSubscription> changePageSubscription, snapSubscription;
    engine::NotCloned<VoidEventChannel*> subscribedChannel = nullptr;
    engine::NotCloned<ZEMTFramework::Core::EventSubscription> currencySubscription;
};

}  // namespace MorvaneFramework
