/*
 * Turns a finished rewarded ad into a granted item, reads currencies and prices by rarity, and
 * moves the shop between its pages. A purchase goes from MakePurchase out to the ad and back
 * through OnRewarded to Grant, which raises OnPurchased only if Consume succeeded. The shop screen
 * is steered by the selectedPage variable: Awake subscribes to it, and its changes scroll the view
 * through HorizontalScrollSnap. That class needs a page count, taken by Setup from the scroll
 * content, before it can work out a position.
 */
#include "MorvaneFramework/shop/Shop.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "MorvaneFramework/assets/AssetFields.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/variables/Variables.h"
#include "commands/CommandBus.h"
#include "commands/records/AdCommands.h"
#include "core/base/ZEMTDebug.h"
#include "core/ecs/EntityManager.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/InventoryService.h"
#include "game/services/ServiceLocator.h"

namespace MorvaneFramework {

using ZEMTFramework::Core::EntityManager;
using ZEMTFramework::Core::ZEMTDebug;
using ZEMTFramework::Engine::ContentError;

// ---- RewardPurchase ----

void RewardPurchase::MakePurchase() {
    // The ad request travels through the entity manager, so without a living one nothing is
    // requested or granted.
    if (!EntityManager::IsAlive()) return;
    // Must stay weak: a strong copy in the callback would keep the token alive after the purchase
    // is destroyed, and the lock would then yield a dangling pointer.
    std::weak_ptr<RewardPurchase*> token = alive;
    Commands::ShowRewardedAdCommand command;
    command.PlacementId = ID();
    command.OnRewarded = [token](bool success) {
        if (auto self = token.lock()) (*self)->OnRewarded(success);
    };
    EntityManager::Command(command, 0);
}

void RewardPurchase::OnRewarded(bool success) {
    if (success) Grant();
}

void RewardPurchase::OnRewarded(const std::string& successedId) {
    // The text has to match exactly: for id 42, "42" grants the item and "042" does not.
    if (successedId == std::to_string(ID())) Grant();
}

void RewardPurchase::Grant() {
    if (Consume()) OnPurchased.Invoke();
}

void RewardPurchase::ReadFields(const nlohmann::json& fields, const ScriptableAssets&, const std::string& file) {
    std::string itemName;
    AssetFields::Read(fields, "id", itemName, file);
    if (itemName.empty()) throw ContentError(file, "id", "a reward purchase needs the name of its item identifier");
    id.SetName(itemName);
}

}  // namespace MorvaneFramework

namespace MorvaneFramework::Modules::Shop::Scripts::Data {

bool TrailRewardPurchase::Consume() {
    auto* inventory = Game::ServiceLocator::TryGet<Game::InventoryService>();
    // Leaves before anything is changed, so a failed grant makes no partial edit to the inventory.
    if (!inventory) {
        ZEMTDebug::LogError("[TrailRewardPurchase] no inventory service: trail " + std::to_string(ID()) +
                            " not granted");
        return false;
    }
    Game::InventoryData& data = inventory->Inventory();
    // Find gives a pointer to the stored count, so the increment edits the inventory in place. A
    // count of 2 becomes 3, and a trail without an entry starts at 1.
    if (int* count = data.Trails.Find(ID())) ++*count;
    else data.Trails.Set(ID(), 1);
    data.AppliedItems.Trail = ID();
    // Comes last, so one save covers both the count and the worn trail.
    inventory->SaveToStorage();
    return true;
}

}  // namespace MorvaneFramework::Modules::Shop::Scripts::Data

namespace MorvaneFramework {

// ---- ShopConfig ----

namespace {

// Hands fn the parsed rarity, the raw value and a path for error messages, such as
// "randomSkinPriceMap.RARE". An absent or null field makes no calls, so the map keeps what it had.
template <typename Fn>
void ForEachRarity(const nlohmann::json& fields, const char* field, const std::string& file, Fn&& fn) {
    auto it = fields.find(field);
    if (it == fields.end() || it->is_null()) return;
    if (!it->is_object()) throw ContentError(file, field, "expected an object of rarity names");
    for (const auto& [key, value] : it->items()) {
        const std::string at = std::string(field) + "." + key;
        std::optional<Rarity> rarity = ZEMTFramework::Engine::RarityFromName(key);
        // A misspelt rarity stops the load instead of silently losing its entry.
        if (!rarity) throw ContentError(file, at, "no rarity \"" + key + "\"");
        fn(*rarity, value, at);
    }
}

}  // namespace

CurrencyDefinition* ShopConfig::CurrencyFor(Rarity rarity) const {
    auto it = randomSkinCurrencyMap.find(rarity);
    return it == randomSkinCurrencyMap.end() ? nullptr : it->second;
}

bool ShopConfig::TryGetPrice(Rarity rarity, int& price) const {
    auto it = randomSkinPriceMap.find(rarity);
    // On a miss price is left untouched, so callers must look at the result before using it.
    if (it == randomSkinPriceMap.end()) return false;
    price = it->second;
    return true;
}

void ShopConfig::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) {
    ForEachRarity(fields, "randomSkinCurrencyMap", file,
                  [&](Rarity rarity, const nlohmann::json& value, const std::string& at) {
                      if (!value.is_string()) throw ContentError(file, at, "expected a currency name");
                      auto* currency = assets.Get<CurrencyDefinition>(value.get<std::string>());
                      // Rejecting unknown names here means that entries read from content are
                      // never null, so a null from CurrencyFor stands for a missing entry.
                      if (!currency) throw ContentError(file, at, "no currency \"" + value.get<std::string>() + "\"");
                      randomSkinCurrencyMap[rarity] = currency;
                  });
    ForEachRarity(
        fields, "randomSkinPriceMap", file, [&](Rarity rarity, const nlohmann::json& value, const std::string& at) {
            // The type test runs first, so only integers are converted. The range is checked as
            // long long because a larger number might not fit the int stored below, while
            // 1000000000 does.
            if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > 1000000000)
                throw ContentError(file, at, "expected a price from 0 to 1000000000");
            randomSkinPriceMap[rarity] = value.get<int>();
        });
}

// ---- HorizontalScrollSnap ----

void HorizontalScrollSnap::Awake() {
    if (!scroll) scroll = GetComponent<engine::ScrollRect>();
    // Its screen may have set it up before this object's links were in.
    Setup();
}

void HorizontalScrollSnap::RemapReferences(const engine::CloneMap& map) { scroll = map.Map(scroll.Get()); }

void HorizontalScrollSnap::Setup() {
    // Zeroed before the early return, so a missing view leaves 0 pages and GoToScreen will try
    // Setup again.
    pageCount = 0;
    engine::ScrollRect* view = scroll.Get();
    if (!view || !view->content) return;
    engine::Transform* content = view->content->transform();
    // Hidden children are not pages: five children with two switched off count as three.
    for (int i = 0; i < content->childCount(); ++i)
        if (content->GetChild(i)->gameObject()->activeSelf()) ++pageCount;
    // With no pages the upper bound would be -1, below the lower one, which std::clamp does not
    // allow; max keeps it at 0.
    currentPage = std::clamp(currentPage, 0, std::max(pageCount - 1, 0));
}

void HorizontalScrollSnap::GoToScreen(int page) {
    // Recounts only while the count is 0. After pages are shown or hidden later, Setup has to be
    // called again.
    if (pageCount == 0) Setup();
    currentPage = std::clamp(page, 0, std::max(pageCount - 1, 0));
    engine::ScrollRect* view = scroll.Get();
    // With a single page the division below would be by zero, and there is nowhere to scroll.
    if (!view || pageCount < 2) return;
    // Spreads the pages evenly from 0 to 1: of four pages, page 0 is at 0, page 2 at about 0.67
    // and page 3 at 1.
    view->SetHorizontalNormalizedPosition(static_cast<float>(currentPage) / static_cast<float>(pageCount - 1));
}

// ---- UIShopScreen ----

void UIShopScreen::RemapReferences(const engine::CloneMap& map) { snap = map.Map(snap.Get()); }

void UIShopScreen::Awake() {
    // Reset before subscribing, so this change does not reach the screen's own handlers.
    if (selectedPage) selectedPage->SetValue(0);
    if (HorizontalScrollSnap* pager = snap.Get()) pager->Setup();
    if (selectedPage) {
        // The variable and channel subscribed to are remembered, so OnDestroy removes the tokens
        // from the right objects even if the public links have changed.
        subscribedPage = selectedPage;
        changePageSubscription = selectedPage->OnValueChanged.Subscribe([this] { ChangePage(); });
        snapSubscription = selectedPage->OnValueChanged.Subscribe([this] { GoToSnapPage(); });
    }
    if (openCurrencyScreenEvent) {
        subscribedChannel = openCurrencyScreenEvent;
        currencySubscription = openCurrencyScreenEvent->AddListener([this] { OpenCurrencyScreen(); });
    }
}

void UIShopScreen::OnDestroy() {
    if (subscribedPage) {
        subscribedPage->OnValueChanged.Unsubscribe(changePageSubscription);
        subscribedPage->OnValueChanged.Unsubscribe(snapSubscription);
    }
    if (subscribedChannel) subscribedChannel->RemoveListener(currencySubscription);
    subscribedPage = nullptr;
    subscribedChannel = nullptr;
}

void UIShopScreen::GoTo(int page) {
    if (HorizontalScrollSnap* pager = snap.Get()) pager->GoToScreen(page);
}

void UIShopScreen::ChangePage() {
    if (!selectedPage) return;
    // Recorded so that Open can return to this page without reading the variable.
    currentPage = selectedPage->Value();
    GoTo(currentPage);
}

void UIShopScreen::GoToSnapPage() {
    if (selectedPage) GoTo(selectedPage->Value());
}

void UIShopScreen::OpenCurrencyScreen() {
    // Only sets the variable; the subscriptions made in Awake do the scrolling.
    if (selectedPage) selectedPage->SetValue(CurrencyPage);
}

void UIShopScreen::Open() {
    UIScreen::Open();
    GoTo(currentPage);
}

void UIShopScreen::Close() {
    ZEMTDebug::Log("UISHOP close");
    UIScreen::Close();
    // The change comes back through ChangePage, which sets currentPage to 0, so the next Open
    // starts on the first page.
    if (selectedPage) selectedPage->SetValue(0);
}

}  // namespace MorvaneFramework
