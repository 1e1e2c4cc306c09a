/*
 * Sells one random locked skin of a set rarity through a buy button. Enabling reads the price and
 * currency, subscribes to the button's success event and puts up the offer; a successful purchase
 * unlocks a skin and then decides afresh whether the offer stays. Disabling undoes the
 * subscription.
 */
#include "MorvaneFramework/skins/RandomFunnySkinFrame.h"

#include "core/base/ZEMTDebug.h"

namespace MorvaneFramework {

bool UIRandomFunnySkinFrame::HasCandidates() const { return skinsData && !skinsData->LockedSkinsOf(rarity).empty(); }

void UIRandomFunnySkinFrame::OnEnable() {
    // Reset first, so a price from an earlier enable does not linger when config is missing.
    price = 0;
    if (config) config->TryGetPrice(rarity, price);
    currency = config ? config->CurrencyFor(rarity) : nullptr;
    if (buyButton) buySubscription = buyButton->OnBuySuccess.Subscribe([this] { OnBuySuccess(); });
    RefreshOffer();
}

void UIRandomFunnySkinFrame::OnDisable() {
    if (!buyButton) return;
    buyButton->Deactivate();
    buyButton->OnBuySuccess.Unsubscribe(buySubscription);
    buySubscription = {};
}

void UIRandomFunnySkinFrame::RefreshOffer() {
    if (!buyButton) return;
    if (HasCandidates()) buyButton->Activate(price, currency);
    else buyButton->Deactivate();
}

void UIRandomFunnySkinFrame::OnBuySuccess() { UnlockRandomSkin(); }

void UIRandomFunnySkinFrame::UnlockRandomSkin() {
    if (!skinsData || !UnlockRandomFunnySkin(*skinsData, rarity)) {
        // The button has taken the price already: nothing was bought, so it
        // goes back.
        if (buyButton && buyButton->currency) buyButton->currency->Add(buyButton->cachedPrice);
        ZEMTFramework::Core::ZEMTDebug::LogWarning(std::string("[RandomSkin] no locked skin of rarity ") +
                                                   ToString(rarity) + " is left; the price is returned");
        RefreshOffer();
        return;
    }
    if (openSkinReceivedEvent) openSkinReceivedEvent->Invoke();
    // The skin just unlocked may have been the last locked one, so the offer is checked again.
    RefreshOffer();
}

}  // namespace MorvaneFramework
