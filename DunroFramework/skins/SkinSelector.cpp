/*
 * Fills a grid with pooled buttons for one skin type and turns picks and purchases into calls on
 * the applicator. ShowCategory empties the old grid, takes and initialises new buttons, and routes
 * their clicks to OnSkinPickButtonClicked, which decides between recording the pick, offering a
 * price and showing a description. A successful buy arrives through the buy button's event and
 * unlocks whatever skin is selected at that moment. Hide undoes an unrecorded preview and hands
 * the buttons back. The buttons belong to the pool, so each subscription is kept in routes and
 * dropped before its button is released.
 */
#include "DunroFramework/skins/SkinSelector.h"

#include "DunroFramework/cases/SkinAnalytics.h"
#include "MorvaneFramework/shop/Currency.h"
#include "core/base/ZEMTDebug.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

namespace DunroFramework::Modules::DunroSkin {

using ZEMTFramework::Core::ZEMTDebug;

namespace {

// The types that can be left bare get an empty button.
bool HasEmptyButton(SkinType type) {
    // For example, HEAD gets an empty button in front of its skins, while FACE and COLOR list
    // skins only.
    switch (type) {
        case SkinType::HEAD:
        case SkinType::BACK:
        case SkinType::HAIR:
        case SkinType::GLASSES:
        case SkinType::NECK:
        case SkinType::RIGHT_HAND:
        case SkinType::FRONT:
        case SkinType::TRAIL: return true;
        default: return false;
    }
}

}  // namespace

// Copies the wiring and settings only. The grid, the selection, the counts, routes and listening
// start at their defaults: a copied listening flag would make OnEnable return early, and the clone
// would never hear its own buy button.
UISkinSelector::UISkinSelector(const UISkinSelector& other)
    : engine::Behaviour(other),
      unlockedCounter(other.unlockedCounter),
      buyButton(other.buyButton),
      unlockDescription(other.unlockDescription),
      pickButtonsPool(other.pickButtonsPool),
      skinsData(other.skinsData),
      applicator(other.applicator),
      scrollRect(other.scrollRect),
      scrollSensitivity(other.scrollSensitivity),
      scrollBar(other.scrollBar),
      grid(other.grid) {}

// Only references into the cloned hierarchy are mapped. The pool, the skins data and the
// applicator stay shared with the source.
void UISkinSelector::RemapReferences(const engine::CloneMap& map) {
    unlockedCounter = map.Map(unlockedCounter.Get());
    buyButton = map.Map(buyButton.Get());
    unlockDescription = map.Map(unlockDescription.Get());
    scrollRect = map.Map(scrollRect.Get());
    scrollBar = map.Map(scrollBar.Get());
    grid = map.Map(grid.Get());
}

void UISkinSelector::Awake() {
    instancedButtons.clear();
    if (engine::ScrollRect* s = scrollRect.Get()) s->scrollSensitivity = scrollSensitivity;
}

void UISkinSelector::OnEnable() {
    // saveRequired is not cleared here: a purchase stays owed to the save
    // until the screen closes, whatever type is opened after it.
    if (listening) return;
    // Without a buy button listening stays false, so a later enable tries again.
    if (MorvaneFramework::UICurrencyBuyButton* b = buyButton.Get()) {
        engine::Handle<UISkinSelector> self = this;
        buySubscription = b->OnBuySuccess.Subscribe([self] {
            if (UISkinSelector* s = self.Get()) s->OnBuyButtonSuccess();
        });
        listening = true;
    }
}

void UISkinSelector::OnDisable() {
    if (!listening) return;
    if (MorvaneFramework::UICurrencyBuyButton* b = buyButton.GetEvenIfDestroyed())
        b->OnBuySuccess.Unsubscribe(buySubscription);
    listening = false;
}

void UISkinSelector::OnDestroy() {
    // Harmless if the component was already disabled, since the listening flag makes the second
    // call return at once.
    OnDisable();
    // Pooled buttons can outlive this selector, so its subscriptions are taken off those still
    // alive.
    for (auto& [button, subscription] : routes)
        if (engine::Object::IsAlive(button)) button->OnClick.Unsubscribe(subscription);
    routes.clear();
}

// Returns null when there is no pool or the pool has nothing to give; callers must check.
UISkinPickButton* UISkinSelector::TakeButton() {
    UISkinPickButton* button = pickButtonsPool ? pickButtonsPool->Get() : nullptr;
    if (!button) return nullptr;
    engine::Transform* t = button->transform();
    t->SetParent(grid.Get(), true);
    // Set after parenting, so no offset or scale carried over from the pool or an earlier parent
    // remains.
    t->SetLocalPosition(glm::vec3(0.f));
    t->SetLocalScale(glm::vec3(1.f));
    return button;
}

// Holds one subscription per button. Routing a button twice without ClearGrid in between would
// overwrite the first subscription, which could then no longer be removed.
void UISkinSelector::Route(UISkinPickButton* button) {
    engine::Handle<UISkinSelector> self = this;
    routes[button] = button->OnClick.Subscribe([self](UISkinPickButton* clicked) {
        if (UISkinSelector* s = self.Get()) s->OnSkinPickButtonClicked(clicked);
    });
}

void UISkinSelector::ClearGrid() {
    for (UISkinPickButton* button : instancedButtons) {
        if (!engine::Object::IsAlive(button)) continue;
        if (auto it = routes.find(button); it != routes.end()) {
            // Must come before Release: the pool hands the same button out again, and a leftover
            // subscription would make one click count twice.
            button->OnClick.Unsubscribe(it->second);
            routes.erase(it);
        }
        if (pickButtonsPool) pickButtonsPool->Release(button);
    }
    instancedButtons.clear();
}

void UISkinSelector::ShowCategory(SkinType type) {
    gameObject()->SetActive(true);
    currentCategory = type;
    // Read before any button is picked below, because picking calls SetSkin on the applicator.
    currentAppliedSkin = applicator ? applicator->GetSkin(type) : nullptr;
    ClearGrid();
    if (HasEmptyButton(type))
        if (UISkinPickButton* empty = TakeButton()) {
            empty->Init(type, nullptr, false);
            // Nothing is worn, so the empty button starts selected. The handler is called
            // directly, as the button is not routed yet.
            if (!currentAppliedSkin) OnSkinPickButtonClicked(empty);
            instancedButtons.push_back(empty);
            Route(empty);
        }
    totalSkins = 0;
    unlockedSkins = 0;
    if (skinsData)
        for (Skin* skin : skinsData->SkinsOf(type)) {
            if (!skin) continue;
            UISkinPickButton* button = TakeButton();
            // When no more buttons can be had the grid ends here, and both counts cover only the
            // skins that got one.
            if (!button) break;
            instancedButtons.push_back(button);
            button->Init(type, skin, true);
            // Marks the worn skin as selected through the same path as a click, which also sets
            // the buy button and the description to match it.
            if (skin == currentAppliedSkin) OnSkinPickButtonClicked(button);
            ++totalSkins;
            ZEMTDebug::Log(skin->name());
            if (skin->Unlocked()) ++unlockedSkins;
            Route(button);
        }
    if (type == SkinType::COLOR) DeactivateUnlockedCounter();
    else ActivateUnlockedCounter();
    if (engine::Scrollbar* bar = scrollBar.Get()) bar->SetValue(1.f);
}

void UISkinSelector::Hide() {
    gameObject()->SetActive(false);
    DeactivateUnlockedCounter();
    DeactivateUnlockDescription();
    DeactivateBuyButton();
    if (selectedButton) {
        // A locked skin may be on the figure as a preview, so the saved choice is restored for
        // this type. If the selection was already owned, it was recorded when picked and stays on.
        if (applicator) applicator->SetSkinToSaved(currentCategory);
        if (engine::Object::IsAlive(selectedButton)) selectedButton->Deselect();
        // Cleared before the grid is released, so no pointer is left to a button that the pool may
        // give to someone else.
        selectedButton = nullptr;
    }
    ClearGrid();
}

void UISkinSelector::OnSkinPickButtonClicked(UISkinPickButton* button) {
    if (!button) return;
    if (selectedButton && engine::Object::IsAlive(selectedButton)) selectedButton->Deselect();
    selectedButton = button;
    selectedSkin = button->GetSkin();
    button->Select();
    if (!applicator) return;
    // Puts the skin on the figure whether it is owned or not. Only SetSkinGUID below records the
    // choice, and a locked skin never reaches it here.
    applicator->SetSkin(button->GetSkinType(), selectedSkin);
    if (!selectedSkin) {
        applicator->SetSkinGUID(button->GetSkinType(), std::string());
        DeactivateBuyButton();
        DeactivateUnlockDescription();
    } else if (selectedSkin->Unlocked()) {
        applicator->SetSkinGUID(button->GetSkinType(), selectedSkin->ID);
        DeactivateUnlockDescription();
        DeactivateBuyButton();
    } else if (selectedSkin->notBuyable) {
        DeactivateBuyButton();
        ActivateUnlockDescription(*selectedSkin);
    } else {
        DeactivateUnlockDescription();
        ActivateBuyButton(selectedSkin->UnlockPrice);
    }
}

// Runs after the payment has succeeded and takes no currency itself. Every call adds one to the
// count, so it must run once per purchase.
void UISkinSelector::UnlockSelectedSkin() {
    if (!selectedSkin) return;
    selectedSkin->Unlock();
    if (selectedButton && engine::Object::IsAlive(selectedButton)) selectedButton->Unlock();
    selectedSkin->SetIsNew(false);
    // The skin is already on the figure from the preview; this makes it the recorded choice, so
    // Hide will not take it off.
    if (applicator) applicator->SetSkinGUID(currentCategory, selectedSkin->ID);
    saveRequired = true;
    SkinAnalytics::ResourceEvent(SkinAnalytics::Flow::Sink, "GEMS", static_cast<float>(selectedSkin->UnlockPrice),
                                 "SKIN", ToString(selectedSkin->type));
    DeactivateBuyButton();
    // The count shows the purchase at once, not only when the type is opened again.
    ++unlockedSkins;
    ActivateUnlockedCounter();
}

void UISkinSelector::ActivateBuyButton(int price) {
    if (MorvaneFramework::UICurrencyBuyButton* b = buyButton.Get()) b->Activate(price, nullptr);
}
void UISkinSelector::DeactivateBuyButton() {
    if (MorvaneFramework::UICurrencyBuyButton* b = buyButton.Get()) b->Deactivate();
}
void UISkinSelector::ActivateUnlockDescription(const Skin& skin) {
    if (UISkinUnlockDescription* d = unlockDescription.Get()) d->Activate(skin);
}
void UISkinSelector::DeactivateUnlockDescription() {
    if (UISkinUnlockDescription* d = unlockDescription.Get()) d->Deactivate();
}
void UISkinSelector::ActivateUnlockedCounter() {
    // Colours show no count. The check is repeated here because a purchase calls this method
    // directly, without passing through ShowCategory.
    if (currentCategory == SkinType::COLOR) return DeactivateUnlockedCounter();
    if (UISkinUnlockedCounter* c = unlockedCounter.Get()) c->Activate(unlockedSkins, totalSkins);
}
void UISkinSelector::DeactivateUnlockedCounter() {
    if (UISkinUnlockedCounter* c = unlockedCounter.Get()) c->Deactivate();
}

}  // namespace DunroFramework::Modules::DunroSkin
