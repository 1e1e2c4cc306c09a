#pragma once
// The shop frame that sells a random locked funny skin of one rarity for the
// price the shop configuration sets. The price is only asked while a locked
// skin of that rarity is left: with none, the price button is put away, and
// a purchase that still finds none gives the price back.
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/shop/Currency.h"
#include "MorvaneFramework/shop/Shop.h"
#include "MorvaneFramework/skins/FunnySkins.h"
#include "engine/scene/GameObject.h"

namespace MorvaneFramework {

class UIRandomFunnySkinFrame : public engine::Behaviour {
public:
    UIVoidEventChannel* openSkinReceivedEvent = nullptr;
    ShopConfig* config = nullptr;
    Rarity rarity = Rarity::COMMON;
    UICurrencyBuyButton* buyButton = nullptr;
    FunnySkinsData* skinsData = nullptr;

    bool HasCandidates() const;
    void OnBuySuccess();
    void UnlockRandomSkin();

    void OnEnable() override;
    void OnDisable() override;

private:
    // Shows the price while something is left to unlock.
    void RefreshOffer();
    int price = 0;
    CurrencyDefinition* currency = nullptr;
    ZEMTFramework::Core::EventSubscription buySubscription;
};

}  // namespace MorvaneFramework
