/*
 * Shows the selected case before it is bought or opened: its icon, name, owned count and one
 * pooled frame for each item. Open reads the case from the shared variable, then subscribes to the
 * buy button and to the case's count. A purchase raises the count, and OnAvailableCountChanged
 * turns the count into the label and the open button's visibility. Close drops the subscriptions
 * and gives the frames back to the pool.
 */
#include "DunroFramework/cases/CaseScreens.h"

#include <cctype>

#include "DunroFramework/cases/SkinAnalytics.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/shop/Currency.h"
#include "MorvaneFramework/variables/Variables.h"
#include "core/helpers/StringExtensions.h"
#include "engine/app/Localization.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace DunroFramework {

// ---- the preview screen --------------------------------------------------------------

void UICasePreviewScreen::RemapReferences(const engine::CloneMap& map) {
    icon = map.Map(icon.Get());
    titleMesh = map.Map(titleMesh.Get());
    countMesh = map.Map(countMesh.Get());
    previewGrid = map.Map(previewGrid.Get());
    openButton = map.Map(openButton.Get());
    buyButton = map.Map(buyButton.Get());
}

void UICasePreviewScreen::Open() {
    MorvaneFramework::UIScreen::Open();
    // Kept for the whole visit, so the purchase and count handlers work on the case being shown
    // even if the shared variable changes meanwhile.
    _currentCase = currentCase ? currentCase->Value() : nullptr;
    if (!_currentCase) {
        Close();
        return;
    }
    // One subscription of each kind while open: a second Open moves them.
    Unsubscribe();
    engine::Handle<UICasePreviewScreen> self = this;
    if (MorvaneFramework::UICurrencyBuyButton* b = buyButton.Get()) {
        b->Activate(_currentCase->Price, nullptr);
        buySubscription = b->OnBuySuccess.Subscribe([self] {
            if (UICasePreviewScreen* s = self.Get()) s->OnCasePurchased();
        });
    }
    if (engine::Image* i = icon.Get()) i->SetSprite(_currentCase->Icon);
    if (engine::TextLabel* t = titleMesh.Get())
        t->SetText(Helpers::StringExtensions::ToUpper(_currentCase->LocalizedName()));
    // The variable subscribed to is remembered apart from _currentCase, because the next Open
    // replaces _currentCase before it calls Unsubscribe.
    countSource = _currentCase->AvailableCount;
    if (countSource)
        countSubscription = countSource->OnValueChanged.Subscribe([self] {
            if (UICasePreviewScreen* s = self.Get()) s->OnAvailableCountChanged();
        });
    subscribed = true;
    // The subscription reports changes only, so the first value is shown by hand.
    OnAvailableCountChanged();
    for (const CaseItem& item : _currentCase->Items) {
        UICaseItemFrame* frame = itemFramePool ? itemFramePool->Get() : nullptr;
        // No pool, or a pool without a template, gives no frame; the screen then opens with fewer
        // items or none.
        if (!frame) break;
        engine::Transform* t = frame->transform();
        t->SetParent(previewGrid.Get(), true);
        // Set after the parent, so that position and scale are relative to the grid and nothing
        // from the frame's last use remains.
        t->SetLocalPosition(glm::vec3(0.f));
        t->SetLocalScale(glm::vec3(1.f));
        frame->SetItem(item);
        _frames.push_back(frame);
    }
}

void UICasePreviewScreen::OnAvailableCountChanged() {
    const int value = _currentCase && _currentCase->AvailableCount ? _currentCase->AvailableCount->Value() : 0;
    if (engine::TextLabel* t = countMesh.Get()) t->SetText(std::to_string(value));
    // A case without a count variable counts as 0, which hides the open button; a count of 1 or
    // more shows it.
    engine::SetActiveIfPresent(openButton, value > 0);
}

void UICasePreviewScreen::Unsubscribe() {
    if (!subscribed) return;
    if (countSource) countSource->OnValueChanged.Unsubscribe(countSubscription);
    // The button may be destroyed before this screen, as when both go down together, so its event
    // is reached through the handle even then.
    if (MorvaneFramework::UICurrencyBuyButton* b = buyButton.GetEvenIfDestroyed())
        b->OnBuySuccess.Unsubscribe(buySubscription);
    countSource = nullptr;
    subscribed = false;
}

void UICasePreviewScreen::Close() {
    MorvaneFramework::UIScreen::Close();
    if (_currentCase) {
        Unsubscribe();
        if (MorvaneFramework::UICurrencyBuyButton* b = buyButton.Get()) b->Deactivate();
    }
    // Frames destroyed in the meantime are left out, so the pool does not get a dead object back.
    for (UICaseItemFrame* frame : _frames)
        if (itemFramePool && engine::Object::IsAlive(frame)) itemFramePool->Release(frame);
    _frames.clear();
}

void UICasePreviewScreen::OnDestroy() { Unsubscribe(); }

void UICasePreviewScreen::OnCasePurchased() {
    if (!_currentCase) return;
    // The new case is added to the stock before the spending is reported; a case without a count
    // variable is still reported.
    if (_currentCase->AvailableCount) _currentCase->AvailableCount->SetValue(_currentCase->AvailableCount->Value() + 1);
    SkinAnalytics::ResourceEvent(SkinAnalytics::Flow::Sink, "GEMS", static_cast<float>(_currentCase->Price), "CASE",
                                 _currentCase->name());
}

void UICasePreviewScreen::MoveToShopCurrencies() {
    // Closing first returns the frames and drops the subscriptions before the shop appears; the
    // page is chosen before the shop is told to open.
    Close();
    if (shopSelectedPage) {
        shopSelectedPage->SetValue(3);
        // Raised by hand so that listeners hear of the page even if it was already the selected
        // one.
        shopSelectedPage->OnValueChanged.Invoke();
    }
    if (shopOpen) shopOpen->Invoke();
}

}  // namespace DunroFramework
