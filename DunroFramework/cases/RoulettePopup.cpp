/*
 * Drives the wheel popup from two pieces of state: whether the timer has ended and whether the
 * wheel is spinning. Open subscribes to the timer and the spin-end channel, the callbacks lead to
 * Refresh, and Close or destruction unsubscribes. Refresh recomputes all four visibilities from
 * that state, so a change to isSpining needs a Refresh after it to show.
 */
#include "DunroFramework/cases/RoulettePopup.h"

#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/timers/Timer.h"

namespace DunroFramework::Modules::Roulette {

void UIRoulettePopup::RemapReferences(const engine::CloneMap& map) {
    spinButton = map.Map(spinButton.Get());
    closeButton = map.Map(closeButton.Get());
    cooldownVisual = map.Map(cooldownVisual.Get());
    spinningText = map.Map(spinningText.Get());
    roulette = map.Map(roulette.Get());
}

void UIRoulettePopup::ApplyToWheel() {
    MorvaneFramework::PickerWheel* wheel = roulette.Get();
    if (!wheel) return;
    wheel->wheelPieces = slots;
    wheel->randomList = randomList;
}

void UIRoulettePopup::Refresh() {
    // Without a timer, ended stays false, so the spin button is never offered. While the wheel
    // turns with the timer running, only the spinning text shows; once it stops, the cooldown
    // visual and close button replace it.
    const bool ended = timer && timer->Ended();
    engine::SetActiveIfPresent(spinButton, ended);
    engine::SetActiveIfPresent(cooldownVisual, !ended && !isSpining);
    engine::SetActiveIfPresent(spinningText, isSpining);
    engine::SetActiveIfPresent(closeButton, !isSpining);
}

void UIRoulettePopup::Open() {
    UIPopup::Open();
    if (MorvaneFramework::PickerWheel* wheel = roulette.Get()) wheel->ResetWheel();
    // Opening twice without closing must not subscribe twice, since only the latest subscription
    // values are kept for removal.
    if (!subscribed) {
        // The callbacks hold a handle, not this, so one that arrives after the popup is gone finds
        // null and does nothing.
        engine::Handle<UIRoulettePopup> self = this;
        auto refresh = [self] {
            if (UIRoulettePopup* p = self.Get()) p->Refresh();
        };
        if (timer) {
            endedSubscription = timer->OnTimerEnded.Subscribe(refresh);
            startedSubscription = timer->OnTimerStarted.Subscribe(refresh);
        }
        if (onRouletteSpinEnd)
            spinEndSubscription = onRouletteSpinEnd->AddListener([self] {
                if (UIRoulettePopup* p = self.Get()) p->OnSpinEnd();
            });
        subscribed = true;
    }
    Refresh();
}

void UIRoulettePopup::Close() {
    UIPopup::Close();
    Unsubscribe();
}

void UIRoulettePopup::Unsubscribe() {
    if (!subscribed) return;
    if (timer) {
        timer->OnTimerEnded.Unsubscribe(endedSubscription);
        timer->OnTimerStarted.Unsubscribe(startedSubscription);
    }
    if (onRouletteSpinEnd) onRouletteSpinEnd->RemoveListener(spinEndSubscription);
    subscribed = false;
}

void UIRoulettePopup::OnSpinButtonClicked() {
    // Set before StartTimer, because the refresh hooked to OnTimerStarted reads it; set later,
    // that refresh would show the cooldown visual and the close button.
    isSpining = true;
    if (timer) timer->StartTimer();
    if (MorvaneFramework::PickerWheel* wheel = roulette.Get()) wheel->Spin();
}

void UIRoulettePopup::OnSpinEnd() {
    // Listeners run while isSpining is still true and the close button is still hidden.
    OnSpinEnded.Invoke();
    isSpining = false;
    Refresh();
}

}  // namespace DunroFramework::Modules::Roulette
