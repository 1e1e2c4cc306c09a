/*
 * Changes balances through the int variable behind each currency, so everything subscribed to that
 * variable follows the same number. The exchange and the price button compare the balance with the
 * cost before they call Add, which makes no such check. Activate gives a price button its price,
 * currency and balance subscription, and Deactivate hides it and drops its listeners. Click and
 * balance listeners are tracked separately because they end at different times.
 */
#include "MorvaneFramework/shop/Currency.h"

#include <nlohmann/json.hpp>

#include "MorvaneFramework/assets/AssetFields.h"
#include "MorvaneFramework/variables/Variables.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace MorvaneFramework {

using ZEMTFramework::Core::EventSubscription;
using ZEMTFramework::Engine::ContentError;

int CurrencyDefinition::Balance() const { return playerAmount ? playerAmount->Value() : 0; }

void CurrencyDefinition::Add(int amount) {
    // Goes through SetValue so that the balance listeners hear of the change.
    if (playerAmount) playerAmount->SetValue(playerAmount->Value() + amount);
}

EventSubscription CurrencyDefinition::SubscribeBalance(std::function<void()> listener) const {
    // Without a variable the caller gets an empty token, and UnsubscribeBalance then does nothing,
    // so callers need no check of their own.
    return playerAmount ? playerAmount->OnValueChanged.Subscribe(std::move(listener)) : EventSubscription{};
}

void CurrencyDefinition::UnsubscribeBalance(EventSubscription subscription) const {
    if (playerAmount) playerAmount->OnValueChanged.Unsubscribe(subscription);
}

void CurrencyDefinition::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets,
                                    const std::string& file) {
    AssetFields::Read(fields, "icon", icon, file);
    AssetFields::Ref(fields, "playerAmount", playerAmount, assets, file);
    // Fails at load time; otherwise Balance would quietly report 0 and Add would do nothing.
    if (!playerAmount) throw ContentError(file, "playerAmount", "a currency needs the int variable of its balance");
    auto it = fields.find("backgroundColor");
    // An absent or null colour keeps the default white.
    if (it != fields.end() && !it->is_null()) {
        if (!it->is_array() || (it->size() != 3 && it->size() != 4))
            throw ContentError(file, "backgroundColor", "expected [r, g, b] or [r, g, b, a]");
        for (const auto& channel : *it)
            if (!channel.is_number()) throw ContentError(file, "backgroundColor", "expected numbers from 0 to 1");
        // Three channels mean fully opaque: [1, 0.5, 0] gets an alpha of 1.
        backgroundColor = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                           it->size() == 4 ? (*it)[3].get<float>() : 1.f};
    }
}

void AddCurrencyScriptableAction::Invoke() {
    if (definition) definition->Add(value);
}

void AddCurrencyScriptableAction::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets,
                                             const std::string& file) {
    IntScriptableAction::ReadFields(fields, assets, file);
    AssetFields::Ref(fields, "definition", definition, assets, file);
}

void CurrencyExchange::Invoke() {
    if (!sourceDefinition || !targetDefinition) return;
    // Everything is checked before the first Add because nothing is rolled back. With a
    // sourceAmount of 50, a balance of 49 changes nothing and a balance of 50 drops to 0.
    if (sourceDefinition->Balance() < sourceAmount) return;
    // Listeners to the source balance can run before the target has been paid, so they must not
    // assume the exchange is complete.
    sourceDefinition->Add(-sourceAmount);
    targetDefinition->Add(targetAmount);
}

void CurrencyExchange::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets,
                                  const std::string& file) {
    AssetFields::Ref(fields, "sourceDefinition", sourceDefinition, assets, file);
    AssetFields::Read(fields, "sourceAmount", sourceAmount, file);
    AssetFields::Ref(fields, "targetDefinition", targetDefinition, assets, file);
    AssetFields::Read(fields, "targetAmount", targetAmount, file);
}

// ---- UICurrencyBuyButton ----

void UICurrencyBuyButton::RemapReferences(const engine::CloneMap& map) {
    background = map.Map(background.Get());
    icon = map.Map(icon.Get());
    button = map.Map(button.Get());
    textMesh = map.Map(textMesh.Get());
}

void UICurrencyBuyButton::Awake() {
    // A button linked in the content wins; otherwise the one on this object is used.
    if (!button) button = GetComponent<engine::Button>();
}

void UICurrencyBuyButton::OnEnable() { ListenToClicks(); }

// Drops only the click listener. The balance subscription stays, so the background keeps following
// the balance until Deactivate or OnDestroy.
void UICurrencyBuyButton::OnDisable() { StopListeningToClicks(); }

void UICurrencyBuyButton::OnDestroy() {
    StopListeningToClicks();
    StopListeningToBalance();
}

void UICurrencyBuyButton::ListenToClicks() {
    // The flag prevents a second listener, which would charge the price twice for one click.
    if (listeningToClicks || !button) return;
    clickId = button->onClick.AddListener([this] { OnButtonClick(); });
    listeningToClicks = true;
}

void UICurrencyBuyButton::StopListeningToClicks() {
    if (!listeningToClicks) return;
    // The button may have been destroyed first; the flag is cleared either way.
    if (engine::Button* b = button.Get()) b->onClick.RemoveListener(clickId);
    listeningToClicks = false;
}

void UICurrencyBuyButton::StopListeningToBalance() {
    // Unsubscribes from the currency the token came from, since the public currency field may have
    // changed in the meantime.
    if (balanceSource) balanceSource->UnsubscribeBalance(balanceSubscription);
    balanceSource = nullptr;
    balanceSubscription = {};
}

void UICurrencyBuyButton::Activate(int price, CurrencyDefinition* definition) {
    if (definition) {
        StopListeningToBalance();
        currency = definition;
        if (engine::Image* i = icon.Get()) i->SetSprite(definition->icon);
    }
    // Rewrites the label only for a new price: going from 100 to 100 leaves it alone, 100 to 150
    // updates it.
    if (price != cachedPrice) {
        cachedPrice = price;
        if (engine::TextLabel* t = textMesh.Get()) t->SetText(std::to_string(price));
    }
    if (engine::Button* b = button.Get()) b->gameObject()->SetActive(true);
    // One subscription at most, however often the button is activated.
    StopListeningToBalance();
    if (currency) {
        balanceSource = currency;
        balanceSubscription = currency->SubscribeBalance([this] { RefreshVisual(); });
    }
    // The subscription reports later changes, so the current balance and price have to be drawn
    // once here.
    RefreshVisual();
}

void UICurrencyBuyButton::Deactivate() {
    if (engine::Button* b = button.Get()) b->gameObject()->SetActive(false);
    StopListeningToBalance();
    StopListeningToClicks();
}

void UICurrencyBuyButton::RefreshVisual() {
    engine::Image* image = background.Get();
    if (!image) return;
    // An exact match is enough: a balance of 100 covers a price of 100. OnButtonClick uses the
    // same limit, so picture and click agree.
    const bool enough = currency && currency->Balance() >= cachedPrice;
    image->SetSprite(enough ? enoughMoneySprite : notEnoughMoneySprite);
}

void UICurrencyBuyButton::OnButtonClick() {
    if (!currency || currency->Balance() < cachedPrice) {
        OnBuyFailed.Invoke();
        return;
    }
    // Paid before the event, so success listeners already see the reduced balance: 100 with a
    // price of 80 leaves 20.
    currency->Add(-cachedPrice);
    OnBuySuccess.Invoke();
}

// ---- UICurrencyCounter ----

void UICurrencyCounter::RemapReferences(const engine::CloneMap& map) {
    icon = map.Map(icon.Get());
    textMesh = map.Map(textMesh.Get());
}

void UICurrencyCounter::Awake() {
    if (!textMesh) textMesh = GetComponent<engine::TextLabel>();
    if (engine::Image* i = icon.Get(); i && definition) i->SetSprite(definition->icon);
}

void UICurrencyCounter::OnEnable() {
    if (!definition) return;
    // Remembered because definition is public and could change before OnDisable, which must
    // unsubscribe from the same currency.
    subscribedTo = definition;
    subscription = definition->SubscribeBalance([this] { Refresh(); });
    Refresh();
}

void UICurrencyCounter::OnDisable() {
    if (subscribedTo) subscribedTo->UnsubscribeBalance(subscription);
    subscribedTo = nullptr;
    subscription = {};
}

void UICurrencyCounter::Refresh() {
    if (engine::TextLabel* t = textMesh.Get(); t && definition) t->SetText(std::to_string(definition->Balance()));
}

}  // namespace MorvaneFramework
