/*
 * Connects the boosters' state to what the player sees and feels. The progress bars poll their
 * boosters every frame, while the button views redraw when a variable changes. Triggers and
 * channel bindings act on a booster, and the player's boosts turn channels into effect objects and
 * copy counter values into the movement. Whatever subscribes in OnEnable lets go in OnDisable,
 * because the listeners hold a plain `this`.
 */
#include "gameplay/boosters/BoosterViews.h"

#include "engine/base/Time.h"
#include "engine/physics/CharacterStates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gameplay/boosters/Boosters.h"

namespace Parkour {

// Each missing widget is skipped on its own, so a bar without an icon image still gets its text
// and type.
void BoosterProgressBar::Init(const Parkour::RewardedBooster* booster) {
    if (!booster) return;
    if (engine::Image* image = boosterImage.Get()) image->SetSprite(booster->Icon());
    if (engine::TextLabel* label = text.Get()) label->SetText(booster->LocalizedShortDescription());
    Type = booster->Type();
}

// After cloning, the handles still point at the template's widgets; mapping them makes each clone
// drive its own slider, image and label.
void BoosterProgressBar::RemapReferences(const engine::CloneMap& map) {
    progressSlider = map.Map(progressSlider.Get());
    boosterImage = map.Map(boosterImage.Get());
    text = map.Map(text.Get());
}

void BoosterProgressBar::Show(bool show) { gameObject()->SetActive(show); }

// The slider is hidden at zero progress, judged before any inversion: 0.25 inverted shows 0.75.
void BoosterProgressBar::SetProgress(float progress, bool isInverse) {
    engine::Slider* slider = progressSlider.Get();
    if (!slider) return;
    slider->SetValue(isInverse ? 1.f - progress : progress);
    engine::GameObject* sliderObject = slider->gameObject();
    const bool zero = ApproximatelyZero(progress);
    if (zero && sliderObject->activeSelf()) sliderObject->SetActive(false);
    else if (!zero && !sliderObject->activeSelf()) sliderObject->SetActive(true);
}

// Without a library or prefab the booster list stays empty, so Update has nothing to do. A clone
// that lacks the bar component is skipped, and Update passes over its booster.
void BoosterProgressBarsHolder::Start() {
    engine::GameObject* prefab = boosterProgressBarsPrefab.Get();
    if (!boostersLibrary || !prefab) return;
    rewardedBoosters = boostersLibrary->RewardedBoosters();
    for (Parkour::RewardedBooster* booster : rewardedBoosters) {
        engine::GameObject* made = engine::Instantiate(*prefab, transform());
        BoosterProgressBar* bar = made ? made->GetComponent<BoosterProgressBar>() : nullptr;
        if (!bar) continue;
        bar->Init(booster);
        bar->Show(booster->Active());
        progressBars[booster->Type()] = bar;
    }
}

void BoosterProgressBarsHolder::Update() {
    for (Parkour::RewardedBooster* booster : rewardedBoosters) {
        auto it = progressBars.find(booster->Type());
        BoosterProgressBar* bar = it == progressBars.end() ? nullptr : it->second.Get();
        if (!bar) continue;
        if (booster->Active()) {
            bar->Show(true);
            // A passive booster has no countdown to show, so its bar stays full.
            bar->SetProgress(booster->EffectType() == BoosterEffectTypes::Passive ? 1.f : booster->TimerProgress(),
                             false);
        } else {
            bar->Show(false);
        }
    }
}

void BoosterButtonSwitchView::OnEnable() {
    Draw();
    // Subscribed only while no subscription is held, so enabling twice can't draw twice per
    // change.
    if (isBoosterInfinityActive && !subscription)
        subscription = isBoosterInfinityActive->OnValueChanged.Subscribe([this] { Draw(); });
}

void BoosterButtonSwitchView::OnDisable() {
    if (isBoosterInfinityActive) isBoosterInfinityActive->OnValueChanged.Unsubscribe(subscription);
    subscription = {};
}

// A missing variable counts as false and shows the normal button.
void BoosterButtonSwitchView::Draw() {
    const bool infinity = isBoosterInfinityActive && isBoosterInfinityActive->Value();
    if (engine::GameObject* o = infinityBoosterButton.Get()) o->SetActive(infinity);
    if (engine::GameObject* o = normalBoosterButton.Get()) o->SetActive(!infinity);
}

void TurnOnOffBoosterButtonView::OnEnable() {
    // Enabling the view first switches the booster off; the Draw at the end then shows whatever
    // value that left.
    if (turnOffBoosterAction) turnOffBoosterAction->Invoke();
    if (engine::Button* b = button.Get()) {
        listenedButton = b;
        clickId = b->onClick.AddListener([this] { OnClick(); });
    }
    if (isBoosterActive && !variableSubscription)
        variableSubscription = isBoosterActive->OnValueChanged.Subscribe([this] { Draw(); });
    Draw();
}

void TurnOnOffBoosterButtonView::OnDisable() {
    // The remembered pointer is used only while the handle still resolves to the same button, so a
    // destroyed button is never dereferenced.
    if (listenedButton && button.Get() == listenedButton) listenedButton->onClick.RemoveListener(clickId);
    listenedButton = nullptr;
    if (isBoosterActive) isBoosterActive->OnValueChanged.Unsubscribe(variableSubscription);
    variableSubscription = {};
}

void TurnOnOffBoosterButtonView::Draw() {
    if (engine::Image* image = activeImage.Get())
        image->SetFillAmount(isBoosterActive && isBoosterActive->Value() ? 1.f : 0.f);
}

// Picks the action by the current value and draws nothing itself: the fill follows when the
// variable reports its change.
void TurnOnOffBoosterButtonView::OnClick() {
    MorvaneFramework::ScriptableAction* action =
        isBoosterActive && isBoosterActive->Value() ? turnOffBoosterAction : turnOnBoosterAction;
    if (action) action->Invoke();
}

void DebugBoosterTrigger::OnTriggerEnter(engine::Component&) {
    if (booster) booster->OpenPopup();
}

void ApplyBoosterOnEvent::OnEnable() {
    if (!channel || subscription) return;
    subscription = channel->AddListener([this] {
        if (booster) booster->Apply(effectType);
    });
}

// A negative delay turns this off, and 0 applies on the first update. With a delay of 3 and frames
// of 0.5 s, the sixth update reaches 3 and applies. OnDisable doesn't reset the count, so enabling
// again neither restarts the delay nor repeats the boost.
void ApplyBoosterOnEvent::Update() {
    if (appliedOnce || applyAfterSeconds < 0.f) return;
    playedSeconds += engine::Time::deltaTime();
    if (playedSeconds < applyAfterSeconds) return;
    appliedOnce = true;
    if (booster) booster->Apply(effectType);
}

void ApplyBoosterOnEvent::OnDisable() {
    if (channel) channel->RemoveListener(subscription);
    subscription = {};
}

}  // namespace Parkour

namespace LegacyMirlo {

void PlayerBoosts::OnEnable() {
    auto listen = [this](MorvaneFramework::VoidEventChannel* channel, engine::Handle<engine::GameObject>* effect,
                         bool show) {
        if (!channel) return;
        // The listener copies the pointer to the member handle and resolves it on each raise, so
        // an effect object assigned later or destroyed is handled.
        listening.push_back({channel, channel->AddListener([effect, show] {
                                 if (engine::GameObject* o = effect->Get()) o->SetActive(show);
                             })});
    };
    listen(speedRewardedStarted, &speedBoostEffect, true);
    listen(speedRewardedEnded, &speedBoostEffect, false);
    listen(jumpRewardedStarted, &jumpBoostEffect, true);
    listen(jumpRewardedEnded, &jumpBoostEffect, false);
    listen(shieldRewardedStarted, &shieldBoostEffect, true);
    listen(shieldRewardedEnded, &shieldBoostEffect, false);
}

// Each subscription is kept with its own channel, so it is removed from the right one even if the
// public fields have changed. Clearing the list lets the next OnEnable start afresh.
void PlayerBoosts::OnDisable() {
    for (Listening& l : listening) l.channel->RemoveListener(l.subscription);
    listening.clear();
}

// A missing counter leaves the movement's own value as it is.
void PlayerBoosts::Update() {
    engine::NormalMovement* movement = normalMovement.Get();
    if (!movement) return;
    if (playerJumpCounter) movement->jumpSpeed = playerJumpCounter->GetCalculatedValue();
    if (playerSpeedCounter) movement->speed = playerSpeedCounter->GetCalculatedValue();
}

}  // namespace LegacyMirlo
