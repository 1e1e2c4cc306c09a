/*
 * Follows one rewarded ad from its start to its closing and tells a callback whether it was
 * completed. Completion only sets a flag in the shared state; the closing event ends both
 * subscriptions and passes that flag on. The handlers hold the state weakly, so an event arriving
 * after Cancel finds nothing and does nothing.
 */
#include "MorvaneFramework/RewardedAds.h"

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
    std::function<void(bool)> onClosed;

    void Unsubscribe() {
        if (auto s = service.lock()) {
            s->RewardedAdCompleted().Unsubscribe(completed);
            s->RewardedAdClosed().Unsubscribe(closed);
        }
        completed = closed = {};
    }
};

bool RewardedAdWatch::Start(const std::weak_ptr<IRewardedAdsService>& service,
                            std::function<void(bool completed)> onClosed) {
    auto s = service.lock();
    // Tested before Cancel, so a refused start leaves an earlier watch running and drops the new
    // callback uncalled.
    if (!s || !s->IsRewardedAdReady()) return false;
    Cancel();
    state = std::make_shared<State>();
    state->service = service;
    state->onClosed = std::move(onClosed);
    // The service keeps these past any frame: they hold the state weakly and
    // run at most once.
    std::weak_ptr<State> weak = state;
    state->completed = s->RewardedAdCompleted().Subscribe([weak] {
        if (auto st = weak.lock()) {
            st->success = true;
            if (auto sv = st->service.lock()) sv->RewardedAdCompleted().Unsubscribe(st->completed);
            st->completed = {};
        }
    });
    state->closed = s->RewardedAdClosed().Subscribe([this, weak] {
        auto st = weak.lock();
        if (!st) return;
        st->Unsubscribe();
        // The callback is moved out and the state released before the call, so the callback may
        // start another ad on this watch. Completed then closed gives true; closed alone gives
        // false.
        auto callback = std::move(st->onClosed);
        const bool success = st->success;
        if (state == st) state.reset();
        if (callback) callback(success);
    });
    // Comes last so that events raised during the call already find their handlers.
    s->ShowRewardedAd();
    return true;
}

// Ends the watch without running its callback; the ad itself is not closed.
void RewardedAdWatch::Cancel() {
    if (!state) return;
    state->Unsubscribe();
    state.reset();
}

}  // namespace MorvaneFramework
