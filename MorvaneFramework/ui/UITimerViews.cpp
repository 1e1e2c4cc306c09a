/*
 * Ties a countdown label and an "ended" badge to a timer's events. The counter shows, redraws or
 * hides itself as the timer starts, changes and ends, and can be given another timer at run time.
 * The badge asks the timer for its state at each start or end.
 */
#include "MorvaneFramework/ui/UITimerViews.h"

#include "engine/ui/Text.h"

namespace MorvaneFramework {

void UITimerCounter::Awake() {
    if (!counterMesh) counterMesh = GetComponent<engine::TextLabel>();
}

void UITimerCounter::Listen() {
    // SetTimer and OnEnable both come here; the flag keeps the second call from subscribing twice.
    if (listening || !timer) return;
    started = timer->OnTimerStarted.Subscribe([this] { OnTimerStarted(); });
    changed = timer->OnTimerChanged.Subscribe([this] { OnTimerChanged(); });
    ended = timer->OnTimerEnded.Subscribe([this] { OnTimerEnded(); });
    listening = true;
}

void UITimerCounter::Unlisten() {
    if (!listening) return;
    // No null check is needed: listening is set only with a timer present, and SetTimer calls this
    // before replacing it.
    timer->OnTimerStarted.Unsubscribe(started);
    timer->OnTimerChanged.Unsubscribe(changed);
    timer->OnTimerEnded.Unsubscribe(ended);
    listening = false;
}

void UITimerCounter::SetTimer(MorvaneFramework::Timer* value) {
    if (value == timer) return;
    // Must come before the assignment, because the subscriptions belong to the old timer.
    Unlisten();
    timer = value;
    if (!timer) {
        DeactivateCounter();
        return;
    }
    Listen();
    if (timer->Ended()) DeactivateCounter();
    else ActivateCounter();
}

void UITimerCounter::OnEnable() {
    if (!timer) return;
    Listen();
    if (timer->Ended()) DeactivateCounter();
    else ActivateCounter();
}

void UITimerCounter::OnDisable() { Unlisten(); }

void UITimerCounter::ActivateCounter() {
    if (!timer) return;
    if (!timer->Started()) timer->StartTimer();
    // The text is set before the object is shown, so it does not appear with an old time.
    RefreshCounterMesh();
    gameObject()->SetActive(true);
    if (hasVisual && visual) visual->SetActive(true);
}

void UITimerCounter::DeactivateCounter() {
    gameObject()->SetActive(false);
    if (hasVisual && visual) visual->SetActive(false);
}

void UITimerCounter::RefreshCounterMesh() {
    if (timer && counterMesh) counterMesh->SetText(FormatCountdown(timer->Value()));
}

void UITimerAlarm::OnEnable() {
    if (!timer) return;
    // OnDisable unsubscribes from whatever `timer` holds by then, so set it before enabling and
    // leave it alone until disabled.
    ended = timer->OnTimerEnded.Subscribe([this] { Refresh(); });
    started = timer->OnTimerStarted.Subscribe([this] { Refresh(); });
    Refresh();
}

void UITimerAlarm::OnDisable() {
    if (!timer) return;
    timer->OnTimerEnded.Unsubscribe(ended);
    timer->OnTimerStarted.Unsubscribe(started);
}

void UITimerAlarm::Refresh() {
    if (timer && visual) visual->SetActive(timer->Ended());
}

}  // namespace MorvaneFramework
