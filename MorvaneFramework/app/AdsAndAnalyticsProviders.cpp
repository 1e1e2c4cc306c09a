/*
 * Plays out ad requests on the spot, without showing anything, and records the player's passage
 * through analytics triggers. A rewarded request raises the requested event, runs the success
 * callback, then raises the showed event, all before returning.
 */
#include "MorvaneFramework/app/AdsAndAnalyticsProviders.h"

#include "MorvaneFramework/variables/GlobalData.h"
#include "MorvaneFramework/variables/Saver.h"
#include "core/base/ZEMTDebug.h"
#include "engine/base/Time.h"

namespace MorvaneFramework {

void EditorAdsProvider::ShowInter(const std::string& id, bool) {
    if ((isInterDisabled && isInterDisabled->Value()) || isInterShowing) return;
    _interID = id;
    isInterShowing = true;
    // The editor closes it at once as shown.
    isInterShowing = false;
    if (onInterShowed) onInterShowed->Invoke();
}

void EditorAdsProvider::ShowRewarded(const std::string& id, std::function<void()> onRewardedSuccess,
                                     std::function<void()> onRewardedFailed) {
    if (isRewardedShowing) return;
    isRewardedShowing = true;
    if (onRewardedRequested) onRewardedRequested->Invoke();
    _rewardedID = id;
    _onRewardedSuccess = std::move(onRewardedSuccess);
    _onRewardedFailed = std::move(onRewardedFailed);
    // Granted at once; the flag is clear before the callback so that it may ask again.
    isRewardedShowing = false;
    // A copy is called because a callback that asks for another ad overwrites the member while it
    // is still running.
    std::function<void()> success = _onRewardedSuccess;
    if (success) success();
    if (onRewardedShowed) onRewardedShowed->Invoke();
}

void EditorAdsProvider::ShowPrivacy() { ZEMTFramework::Core::ZEMTDebug::Log("Privacy Showed"); }

namespace {}  // namespace

void AnalyticTrigger::OnTriggerEnter(engine::Component& other) {
    if (!other.gameObject() || !other.gameObject()->CompareTag("Player")) return;
    if (oneTime) {
        bool passed = false;
        // A one-time trigger already marked in the save is ignored. With no saver the mark cannot
        // be read, and the entry goes on to the cooldown test.
        if (Saver* saver = CurrentSaver(); saver && saver->TryGetBool(id, passed) && passed) return;
    }
    const float now = static_cast<float>(engine::Time::unscaledTimeAsDouble());
    // For a repeating trigger with a cooldown of 2, after a pass at 10.0 an entry at 11.5 is
    // refused and one at 12.1 passes. The refused entry does not restart the wait.
    if (now - _lastActivationTime > _cooldown) {
        _lastActivationTime = now;
        SendEvent();
    }
}

void AnalyticTrigger::SendEvent() {
    // Prepared only: no analytics back end takes these parameters.
    lastParameters = {{"trigger_id", id}};
    if (!oneTime) return;
    // The id itself is the save key, so one-time triggers with the same id share one mark.
    if (Saver* saver = CurrentSaver()) saver->SetBool(id, true);
    engine::Object::Destroy(gameObject());
}

}  // namespace MorvaneFramework
