#pragma once
// Soft currencies: a definition names one currency and the int variable that
// holds the player's balance (the variable saves itself). Actions add or
// exchange currency; a price button spends it and says whether it could; a
// counter label shows a balance.
#include <string>

#include "MorvaneFramework/Fwd.h"
#include "MorvaneFramework/channels/ScriptableActions.h"
#include "core/base/Event.h"
#include "engine/Fwd.h"
#include "engine/base/Color.h"
#include "engine/base/NotCloned.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvent.h"

namespace MorvaneFramework {

class CurrencyDefinition : public ScriptableObject {
public:
    // Sprite key.
    std::string icon;
    IntVariable* playerAmount = nullptr;
    engine::Color backgroundColor = engine::Color::white();

    // The balance; 0 without a variable.
    int Balance() const;
    // No lower bound: callers that must not go below zero check first.
    void Add(int amount);
    // Raised on every change of the balance (and when the variable loads).
    ZEMTFramework::Core::EventSubscription SubscribeBalance(std::function<void()> listener) const;
    void UnsubscribeBalance(ZEMTFramework::Core::EventSubscription subscription) const;

    // The balance variable is required: a definition without one is a
    // content error.
    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;
};

class AddCurrencyScriptableAction : public IntScriptableAction {
public:
    CurrencyDefinition* definition = nullptr;
    void Invoke() override;
    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;
};

// All or nothing: too little of the source currency changes neither balance.
class CurrencyExchange : public ScriptableAction {
public:
    CurrencyDefinition* sourceDefinition = nullptr;
    int sourceAmount = 0;
    CurrencyDefinition* targetDefinition = nullptr;
    int targetAmount = 0;
    void Invoke() override;
    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;
};

// A price tag that spends its currency when clicked. Active between Activate
// and Deactivate; the last price stays in `cachedPrice` while inactive.
class UICurrencyBuyButton : public engine::Behaviour {
public:
    engine::NotCloned<ZEMTFramework::Core::Event<>> OnBuyFailed;
    engine::NotCloned<ZEMTFramework::Core::Event<>> OnBuySuccess;
    CurrencyDefinition* currency = nullptr;
    engine::Handle<engine::Image> background;
    engine::Handle<engine::Image> icon;
    std::string enoughMoneySprite, notEnoughMoneySprite;
    engine::Handle<engine::Button> button;
    engine::Handle<engine::TextLabel> textMesh;
    int cachedPrice = 0;

    UICurrencyBuyButton() = default;
    // A copy starts with no listeners and no subscriptions of its own.
    UICurrencyBuyButton(const UICurrencyBuyButton&) = default;

    // A null definition keeps the current currency.
    void Activate(int price, CurrencyDefinition* definition);
    void Deactivate();
    void RefreshVisual();
    void OnButtonClick();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void ListenToClicks();
    void StopListeningToClicks();
    void StopListeningToBalance();
    engine::NotCloned<engine::UIEvent<>::Id> clickId{};
    engine::NotCloned<bool> listeningToClicks = false;
    engine::NotCloned<CurrencyDefinition*> balanceSource = nullptr;
    engine::NotCloned<ZEMTFramework::Core::EventSubscription> balanceSubscription;
};

// Shows the balance of its currency as decimal digits while enabled.
class UICurrencyCounter : public engine::Behaviour {
public:
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::TextLabel> textMesh;
    CurrencyDefinition* definition = nullptr;

    void Refresh();
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    CurrencyDefinition* subscribedTo = nullptr;
    ZEMTFramework::Core::EventSubscription subscription;
};

}  // namespace MorvaneFramework
