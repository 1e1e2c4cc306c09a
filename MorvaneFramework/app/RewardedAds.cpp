/*
 * Runs a rewarded ad and reports once whether it was completed. Start subscribes to the service's
 * two events and shows the ad; the completed event only marks success, while the closed event ends
 * the watch and calls back. The handlers reach the shared State weakly, so Cancel can drop it at
 * any moment and a late event then does nothing.
 */
#include "MorvaneFramework/app/RewardedAds.h"

#include "game/services/ServiceLocator.h"

namespace MorvaneFramework {

using ZEMTFramework::Core::EventSubscription;

std::weak_ptr<IRewardedAdsService> FindRewardedAdsService() {
    return Game::ServiceLocator::GetShared<IRewardedAdsService>();
}

struct RewardedAdWatch::State {
    std::weak_ptr<IRewardedAdsService> service;
    EventSubscription completed, closed;
    bool success = false;
    bool done = false;
    std::function<void(bool)> onClosed;

    void Unsubscribe() {
        // With the service gone there is no event left to unsubscribe from, and the held
        // subscriptions are just cleared.
        if (auto s = service.lock()) {
            s->RewardedAdCompleted().Unsubscribe(completed);
            s->RewardedAdClosed().Unsubscribe(closed);
        }
        completed = closed = {};
    }
};

bool RewardedAdWatch::StartOrWarn(const std::weak_ptr<IRewardedAdsService>& service, IInfoPopupChannel* warnings,
                                  std::function<void(bool completed)> onClosed) {
    if (Start(service, std::move(onClosed))) return true;
    if (warnings) warnings->ShowInfoPopup(IInfoPopupChannel::WarningType, IInfoPopupChannel::AdsNotReadyMessage);
    return false;
}

bool RewardedAdWatch::Start(const std::weak_ptr<IRewardedAdsService>& service,
                            std::function<void(bool completed)> onClosed) {
    auto s = service.lock();
    if (!s || !s->IsRewardedAdReady()) return false;
    // Comes after the readiness check, so a failed Start leaves a running watch alone. A
    // successful one replaces it and drops its callback uncalled.
    Cancel();
    state = std::make_shared<State>();
    state->service = service;
    state->onClosed = std::move(onClosed);
    // The service keeps these past any frame: they hold the watch's state
    // weakly (it goes with the watch) and act at most once.
    std::weak_ptr<State> weak = state;
    state->completed = s->RewardedAdCompleted().Subscribe([weak] {
        auto st = weak.lock();
        if (!st || st->done) return;
        st->success = true;
        if (auto sv = st->service.lock()) sv->RewardedAdCompleted().Unsubscribe(st->completed);
        st->completed = {};
    });
    state->closed = s->RewardedAdClosed().Subscribe([weak] {
        auto st = weak.lock();
        if (!st || st->done) return;
        // Set before the callback, so Watching() is already false inside it and a second closed
        // event is ignored.
        st->done = true;
        st->Unsubscribe();
        // Moved to a local because the callback may start or cancel the watch, which releases its
        // state; the local st keeps that state alive until this handler returns.
        auto callback = std::move(st->onClosed);
        st->onClosed = nullptr;
        if (callback) callback(st->success);
    });
    // Shown last, so that a completed or closed event raised during this call is still heard.
    s->ShowRewardedAd();
    return true;
}

void RewardedAdWatch::Cancel() {
    if (!state) return;
    state->Unsubscribe();
    state.reset();
}

bool RewardedAdWatch::Watching() const { return state && !state->done; }

}  // namespace MorvaneFramework
