/*
 * Pays out finished parts, routes rewarded ads to a gem bonus or a skip, and keeps the hint, skin
 * shop, effect and timer widgets in step with the variables and channels they watch. Callbacks
 * capture engine handles, so an event that outlives its widget finds null. The screens' ad
 * subscription and the timer label's binding last while enabled; the hint, shop and indicator
 * widgets hold theirs until destroyed. Balances change through shared variables, and the victory
 * screen writes the save when it closes.
 */
#include "DunroFramework/course/CourseScreens.h"

#include <algorithm>
#include <cmath>

#include "DunroFramework/cases/InfoPopupCommand.h"
#include "DunroFramework/services/GameAnalyticService.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/shop/Currency.h"
#include "MorvaneFramework/variables/GlobalData.h"
#include "MorvaneFramework/variables/Leaderboard.h"
#include "MorvaneFramework/variables/Saver.h"
#include "MorvaneFramework/variables/ScriptableVariable-inl.h"
#include "MorvaneFramework/variables/Variables.h"
#include "core/base/ZEMTDebug.h"
#include "core/helpers/StringExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizedText.h"
#include "game/services/ServiceLocator.h"
#include "gameplay/course/LevelCheckpoint.h"
#include "gameplay/effects/GameEffectService.h"

namespace DunroFramework {

using MorvaneFramework::GlobalData;
using ZEMTFramework::Core::ZEMTDebug;

namespace {

// A variable that content left unset is skipped, so a screen can run without one of its
// currencies.
void AddTo(MorvaneFramework::IntVariable* variable, int amount) {
    if (variable) variable->SetValue(variable->Value() + amount);
}

void SetText(const engine::Handle<engine::TextLabel>& label, const std::string& text) {
    if (engine::TextLabel* l = label.Get()) l->SetText(text);
}

template <typename Fn>
void ForEachActiveLeaderboard(MorvaneFramework::StringListVariable* ids, Fn&& fn) {
    if (!ids) return;
    // A copy: a board's update may change the list.
    const std::vector<std::string> list = ids->Value();
    // Ids for which no leaderboard is found are skipped.
    for (const std::string& id : list)
        if (MorvaneFramework::Leaderboard* board = GlobalData::Instance().FindLeaderboard(id)) fn(*board);
}

}  // namespace

// ---- RewardedScreenAds ----

void RewardedScreenAds::Take(std::function<void()> onRewardedSuccess) {
    // Drops any earlier subscription first; otherwise a second Take would overwrite its token and
    // the old callback could no longer be removed.
    Release();
    service = Game::ServiceLocator::GetShared<IAdsService>();
    if (service) completed = service->OnRewardedAdCompleted.Subscribe(std::move(onRewardedSuccess));
}

void RewardedScreenAds::Release() {
    // Unsubscribing needs the service, so it comes before the reset. A second Release finds no
    // service and changes nothing.
    if (service) service->OnRewardedAdCompleted.Unsubscribe(completed);
    completed = {};
    service.reset();
}

void RewardedScreenAds::ShowRewardedOrWarn(DunroFramework::ShowInfoPopupEventChannel* popup) {
    // Showing the ad grants nothing by itself; the reward comes only through the callback given to
    // Take, when the service reports completion.
    if (DunroFramework::IsAdReady(service.get(), AdType::Rewarded)) {
        service->ShowAd(AdType::Rewarded);
        return;
    }
    if (popup)
        popup->Invoke(DunroFramework::InfoPopupCommand{
            .Type = DunroFramework::InfoPopupCommand::WarningType, .Message = AdsNotReadyMessage, .OnConfirm = {}});
}

// ---- UIVictoryScreen ----

void UIVictoryScreen::RemapReferences(const engine::CloneMap& map) {
    // The copied handles are passed through the clone map. A handle added to this class needs its
    // own line here, or the copy keeps pointing at what the source object referred to.
    starSoundSource = map.Map(starSoundSource.Get());
    gemAmountMesh = map.Map(gemAmountMesh.Get());
    trophyAmountMesh = map.Map(trophyAmountMesh.Get());
    gemBonusMesh = map.Map(gemBonusMesh.Get());
    coinAmountMesh = map.Map(coinAmountMesh.Get());
}

void UIVictoryScreen::OnEnable() {
    const engine::Handle<UIVictoryScreen> self(this);
    ads.Take([self] {
        if (UIVictoryScreen* s = self.Get()) s->OnRewardedSuccess();
    });
}

void UIVictoryScreen::OnDisable() { ads.Release(); }

// The payout happens on opening, not on closing, and each call pays again because nothing here
// records an earlier one. With the default values it adds 1 gem, 10 coins and 0 trophies. The gem
// bonus is only displayed, as "+5"; OnRewardedSuccess pays it.
void UIVictoryScreen::Open() {
    UIScreen::Open();
    SetText(gemAmountMesh, std::to_string(baseReward));
    SetText(trophyAmountMesh, std::to_string(trophyForCompleted));
    AddTo(trophyAmount, trophyForCompleted);
    AddTo(coinAmount, coinForCompleted);
    // Boards receive the trophies of this part, not the new total in trophyAmount.
    ForEachActiveLeaderboard(activeLeaderboards,
                             [this](MorvaneFramework::Leaderboard& board) { board.AddScore(trophyForCompleted); });
    SetText(gemBonusMesh, "+" + std::to_string(gemBonus));
    SetText(coinAmountMesh, "+" + std::to_string(coinForCompleted));
    AddTo(gemsAmount, baseReward);
    ZEMTDebug::Log("[UIVictoryScreen] part finished: gems +" + std::to_string(baseReward) + ", coins +" +
                   std::to_string(coinForCompleted) + ", trophies +" + std::to_string(trophyForCompleted));
}

void UIVictoryScreen::Close() {
    UIScreen::Close();
    // The save comes after the additions made in Open, so it includes them.
    MorvaneFramework::SaveNow();
    ForEachActiveLeaderboard(activeLeaderboards, [](MorvaneFramework::Leaderboard& board) { board.Update(); });
}

void UIVictoryScreen::OnRewardedButtonPressed() { ads.ShowRewardedOrWarn(showInfoPopupEventChannel); }

void UIVictoryScreen::OnRewardedSuccess() {
    // Added before Close, because Close writes the save; in the other order the bonus would miss
    // that save.
    AddTo(gemsAmount, gemBonus);
    Close();
}

void UIVictoryScreen::OnStarAppeared() {
    if (engine::AudioSource* source = starSoundSource.Get()) source->Play();
}

// ---- UIFailedScreen ----

void UIFailedScreen::OnEnable() {
    const engine::Handle<UIFailedScreen> self(this);
    ads.Take([self] {
        if (UIFailedScreen* s = self.Get()) s->OnRewardedSuccess();
    });
}

void UIFailedScreen::OnDisable() { ads.Release(); }

void UIFailedScreen::OnSkipButtonPressed() { ads.ShowRewardedOrWarn(showInfoPopupEventChannel); }

void UIFailedScreen::OnCloseButtonPressed() {
    // The screen is closed before the event is raised, so retry listeners run with it already
    // closed.
    Close();
    if (retryEvent) retryEvent->Invoke();
}

void UIFailedScreen::OnRewardedSuccess() {
    // Same order as the close button: close first, then let the skip listeners act.
    Close();
    if (skipElementEvent) skipElementEvent->Invoke();
}

// ---- UILevelElementHint ----

const char* LevelElementTypeName(Parkour::LevelElementType type) {
    // These strings are used as localization terms by OnKind, so changing a spelling changes the
    // term that is requested. There is no default case; a value outside the enumerators falls
    // through to the return below.
    switch (type) {
        case Parkour::LevelElementType::SPINING_PLATFORM: return "SPINING_PLATFORM";
        case Parkour::LevelElementType::MOVING_PLATFORM: return "MOVING_PLATFORM";
        case Parkour::LevelElementType::HORIZONTAL_PROPELLER: return "HORIZONTAL_PROPELLER";
        case Parkour::LevelElementType::VERTICAL_PROPELLER: return "VERTICAL_PROPELLER";
        case Parkour::LevelElementType::COLOR_PICK: return "COLOR_PICK";
        case Parkour::LevelElementType::RAINBOW_TUNNEL: return "RAINBOW_TUNNEL";
        case Parkour::LevelElementType::SIMPLE_CUBES: return "SIMPLE_CUBES";
        case Parkour::LevelElementType::SIMPLE_SPHERES: return "SIMPLE_SPHERES";
        case Parkour::LevelElementType::SIMPLE_OTHER: return "SIMPLE_OTHER";
        case Parkour::LevelElementType::SIMPLE_DAMAGE: return "SIMPLE_DAMAGE";
        case Parkour::LevelElementType::SPRING_PLATFORM: return "SPRING_PLATFORM";
        case Parkour::LevelElementType::ROPE: return "ROPE";
        case Parkour::LevelElementType::WHEEL: return "WHEEL";
        case Parkour::LevelElementType::POPIT: return "POPIT";
        case Parkour::LevelElementType::SIMPLE_HEIGHT: return "SIMPLE_HEIGHT";
        case Parkour::LevelElementType::SIMPLE_TRIANGLE: return "SIMPLE_TRIANGLE";
    }
    return "";
}

void UILevelElementHint::RemapReferences(const engine::CloneMap& map) {
    animator = map.Map(animator.Get());
    hintMesh = map.Map(hintMesh.Get());
}

void UILevelElementHint::Awake() {
    // showedHints is a plain field that a copied widget would inherit, so clearing it lets this
    // instance start with no hints shown.
    showedHints.clear();
    if (!OnLevelElementActivated) return;
    // The channel is remembered separately so that OnDestroy removes the listener from the one it
    // was added to, even if the public pointer has since changed.
    subscribedTo = OnLevelElementActivated;
    const engine::Handle<UILevelElementHint> self(this);
    subscription = OnLevelElementActivated->AddListener([self](const Parkour::LevelElementType& type) {
        if (UILevelElementHint* h = self.Get()) h->OnKind(type);
    });
}

void UILevelElementHint::OnDestroy() {
    if (subscribedTo) subscribedTo->RemoveListener(subscription);
    subscribedTo = nullptr;
}

void UILevelElementHint::OnKind(Parkour::LevelElementType type) {
    // A kind passes only if content lists it in availableHits and it has not been shown yet. With
    // SPRING_PLATFORM and ROPE listed, meeting ROPE, ROPE, WHEEL shows a single hint: the second
    // ROPE is a repeat and WHEEL is not listed.
    if (std::find(availableHits.begin(), availableHits.end(), type) == availableHits.end()) return;
    if (std::find(showedHints.begin(), showedHints.end(), type) != showedHints.end()) return;
    if (Game::LocalizedText* text = hintMesh.Get()) text->SetTerm(LevelElementTypeName(type));
    showedHints.push_back(type);
    // Plays the state the animator is already in from time 0, so the hint's animation restarts for
    // each new kind without naming a state here.
    if (engine::Animator* a = animator.Get()) a->Play(a->currentStateName(), 0.f);
}

// ---- UIBuySkinFrame ----

void UIBuySkinFrame::RemapReferences(const engine::CloneMap& map) {
    content = map.Map(content.Get());
    skinIcon = map.Map(skinIcon.Get());
    skinFrameBackground = map.Map(skinFrameBackground.Get());
    skinFrameBorder = map.Map(skinFrameBorder.Get());
    buyButton = map.Map(buyButton.Get());
}

void UIBuySkinFrame::Awake() {
    if (activeStand) {
        subscribedStand = activeStand;
        const engine::Handle<UIBuySkinFrame> self(this);
        standSubscription = activeStand->OnValueChanged.Subscribe([self] {
            if (UIBuySkinFrame* f = self.Get()) f->OnActiveShopStandChanged();
        });
    }
    // Applies the present value once, since the subscription reports only later changes. With no
    // active stand this closes the frame.
    OnActiveShopStandChanged();
}

void UIBuySkinFrame::OnDestroy() {
    // Uses the remembered variable, not activeStand, so the token goes back to the event that
    // issued it.
    if (subscribedStand) subscribedStand->OnValueChanged.Unsubscribe(standSubscription);
    subscribedStand = nullptr;
    // subscribedButton is a raw pointer and cannot tell whether the button still exists, so the
    // buyButton handle is tested before it is dereferenced.
    if (subscribedButton && buyButton) subscribedButton->OnBuySuccess.Unsubscribe(successSubscription);
    subscribedButton = nullptr;
    // The holder was given this as the requester; leaving it there would keep the address of a
    // destroyed frame.
    if (cursorRequestHolder) cursorRequestHolder->RemoveRequester(this);
}

void UIBuySkinFrame::OnActiveShopStandChanged() {
    // Closing first covers both outcomes: a null stand leaves the frame shut, and a move from one
    // stand to another drops the old cursor request and purchase subscription before Show makes
    // new ones.
    Close();
    if (activeStand)
        if (DunroFramework::Modules::DunroSkin::ShopStand* stand = activeStand->Value()) Show(stand);
}

// The stand must not be null, as it is read without a test; OnActiveShopStandChanged checks it
// before calling.
void UIBuySkinFrame::Show(DunroFramework::Modules::DunroSkin::ShopStand* stand) {
    if (cursorRequestHolder) cursorRequestHolder->AddRequester(this);
    if (engine::GameObject* c = content.Get()) c->SetActive(true);
    skin = stand->skin;
    if (skin) {
        const auto rarity = skin->rarity;
        const auto& backgrounds = ZEMTFramework::Engine::RarityColor::Background();
        const auto& borders = ZEMTFramework::Engine::RarityColor::Border();
        // A rarity without an entry in the map leaves the image with the colour it had before,
        // possibly that of the previous skin.
        if (auto it = backgrounds.find(rarity); it != backgrounds.end() && skinFrameBackground)
            skinFrameBackground->color = it->second;
        if (auto it = borders.find(rarity); it != borders.end() && skinFrameBorder) skinFrameBorder->color = it->second;
        if (engine::Image* icon = skinIcon.Get()) icon->SetSprite(skin->icon);
    }
    if (MorvaneFramework::UICurrencyBuyButton* button = buyButton.Get()) {
        button->Activate(stand->price, stand->currency);
        // Close has already cleared this when the call comes from a stand change. It matters when
        // Show is called directly on an open frame, where a leftover subscription would handle one
        // purchase twice.
        if (subscribedButton) subscribedButton->OnBuySuccess.Unsubscribe(successSubscription);
        subscribedButton = button;
        const engine::Handle<UIBuySkinFrame> self(this);
        successSubscription = button->OnBuySuccess.Subscribe([self] {
            if (UIBuySkinFrame* f = self.Get()) f->OnBuyButtonSuccess();
        });
    }
}

// Also runs when nothing is open, as Awake does without a stand, so each step has to tolerate a
// frame that was never shown. The skin member is left as it was.
void UIBuySkinFrame::Close() {
    if (cursorRequestHolder) cursorRequestHolder->RemoveRequester(this);
    if (engine::GameObject* c = content.Get()) c->SetActive(false);
    if (subscribedButton && buyButton) subscribedButton->OnBuySuccess.Unsubscribe(successSubscription);
    // Forgetting the button keeps a later Close or OnDestroy from unsubscribing the same token
    // again.
    subscribedButton = nullptr;
    successSubscription = {};
}

// A frame object named "Buy Frame" gives "SKIN_PURCHASED_ON_CHECKPOINT_BUY_FRAME", so renaming the
// object in the scene changes the reported event.
std::string UIBuySkinFrame::PurchaseEventName() const {
    return PurchaseEventPrefix + Helpers::StringExtensions::ToEventName(gameObject()->name());
}

void UIBuySkinFrame::OnBuyButtonSuccess() {
    // Analytics is optional: without the service the purchase goes on unreported.
    if (auto* analytics = Game::ServiceLocator::TryGet<DunroFramework::GameAnalyticService>())
        analytics->NewDesignEvent(PurchaseEventName());
    // Unlocked before the channels are raised, so their listeners already find the skin unlocked.
    if (skin) skin->Unlock();
    if (skinUnlockedByStand) skinUnlockedByStand->Invoke();
    if (showReceiveSkinScreen) showReceiveSkinScreen->Invoke();
    Close();
}

// ---- Indicators ----

void IndicatorWidget::RemapReferences(const engine::CloneMap& map) {
    iconImage = map.Map(iconImage.Get());
    nameValueMesh = map.Map(nameValueMesh.Get());
    progressBar = map.Map(progressBar.Get());
}

// The effect must not be null, and the widget keeps the raw pointer for its later refreshes, so
// the effect has to outlive the widget.
void IndicatorWidget::Initialize(Gameplay::IGameEffect* effect) {
    _effect = effect;
    if (engine::Image* icon = iconImage.Get()) icon->SetSprite(effect->Icon());
    SetText(nameValueMesh, effect->EffectName());
    Refresh();
}

void IndicatorWidget::Refresh() {
    if (!_effect) return;
    const float duration = _effect->Duration();
    // With 3 of 12 seconds left this is 0.25. The field keeps the raw ratio; only the bar's fill
    // is clamped.
    _normalizedTime = duration > 0.f ? _effect->RemainingTime() / duration : 0.f;
    if (engine::Image* bar = progressBar.Get()) bar->SetFillAmount(std::clamp(_normalizedTime, 0.f, 1.f));
}

// Nothing is displayed until this has run, as Update returns early before then. Calling it again
// swaps the collection but keeps the first aim subscription, because subscribedTo is already set.
void UIIndicatorController::Init(Gameplay::GameEffectCollection* collection) {
    _effectCollection = collection;
    if (enableAimIndicatorEvent && !subscribedTo) {
        subscribedTo = enableAimIndicatorEvent;
        const engine::Handle<UIIndicatorController> self(this);
        aimSubscription = enableAimIndicatorEvent->AddListener([self](const bool& show) {
            if (UIIndicatorController* c = self.Get())
                if (engine::Transform* panel = c->aimIndicatorPanel.Get()) panel->gameObject()->SetActive(show);
        });
    }
    initialized = true;
}

void UIIndicatorController::OnEnable() {
    // The initialized test keeps an enable that comes before Init from logging an error for a
    // collection that was not yet handed over.
    if (initialized && (!_effectCollection || !indicatorPrefab))
        ZEMTDebug::LogError(std::string(NoCollectionError) + gameObject()->name());
}

void UIIndicatorController::OnDestroy() {
    if (subscribedTo) subscribedTo->RemoveListener(aimSubscription);
    subscribedTo = nullptr;
}

// Compares each effect's state with the widgets on display and acts only on a difference, so an
// unchanged effect creates and destroys nothing.
void UIIndicatorController::Update() {
    if (!initialized || !_effectCollection) return;
    for (Gameplay::GameEffect* asset : _effectCollection->Effects()) {
        Gameplay::IGameEffect* effect = asset ? asset->GetEffect() : nullptr;
        if (!effect) continue;
        // Widgets are keyed by effect id, so two effects sharing an id would share one widget.
        auto it = activeIndicators.find(effect->Id());
        const bool shown = it != activeIndicators.end();
        // Only the two mismatches act: inactive but shown removes the widget, active but not shown
        // creates one. An effect in neither state keeps whatever it has.
        if (effect->State() == Gameplay::EffectState::Inactive && shown) {
            // The handle may already be empty if the widget went away by other means; the map
            // entry is erased either way, so the effect can be shown again later.
            if (IndicatorWidget* w = it->second.Get()) engine::Object::Destroy(w->gameObject());
            activeIndicators.erase(it);
        } else if (effect->State() == Gameplay::EffectState::Active && !shown && indicatorPrefab) {
            auto* widget = engine::Instantiate(*indicatorPrefab, container.Get());
            // The template may be a switched-off object of the panel itself.
            widget->gameObject()->SetActive(true);
            widget->Initialize(effect);
            activeIndicators[effect->Id()] = widget;
        }
    }
    // Runs after the additions and removals, so the bars follow the remaining time on every update
    // and erased widgets are not visited.
    for (auto& [id, widget] : activeIndicators)
        if (IndicatorWidget* w = widget.Get()) w->Refresh();
}

}  // namespace DunroFramework

namespace DunroFramework {

// Both parts are cut, not rounded, so 59.9 reads "00:59". For 125.7, 125.7 / 60 is cut to 2 and
// the remainder 5.7 to 5, giving "02:05"; 6000 gives "100:00", as the padding only fills values
// below 10.
std::string UI_FloatTimerCounter::Format(float seconds) {
    const int m = static_cast<int>(std::trunc(seconds / 60.f));
    const int s = static_cast<int>(std::trunc(std::fmod(seconds, 60.f)));
    const std::string ms = (m < 10 ? "0" : "") + std::to_string(m);
    const std::string ss = (s < 10 ? "0" : "") + std::to_string(s);
    return ms + ":" + ss;
}

void UI_FloatTimerCounter::RemapReferences(const engine::CloneMap& map) { textMesh = map.Map(textMesh.Get()); }

void UI_FloatTimerCounter::OnEnable() {
    if (!variable) return;
    const engine::Handle<UI_FloatTimerCounter> self(this);
    valueChanged.Bind(variable->OnValueChanged, [self] {
        if (UI_FloatTimerCounter* c = self.Get()) c->Refresh();
    });
    // The variable may have changed while the label was disabled and unbound, so the text is
    // brought up to date at once.
    Refresh();
}

void UI_FloatTimerCounter::OnDisable() { valueChanged.Unbind(); }

void UI_FloatTimerCounter::Refresh() {
    if (engine::TextLabel* label = textMesh.Get(); label && variable) label->SetText(Format(variable->Value()));
}

}  // namespace DunroFramework
