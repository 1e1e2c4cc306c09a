/*
 * Connects focus events to a shared pause core and drives a timer runner from the fixed update.
 * Losing focus pauses the game and regaining it resumes, while the timer service ticks its runner
 * each step and asks it to save at most once per interval.
 */
#include "DunroFramework/AppServices.h"

#include "MorvaneFramework/Timer.h"
#include "engine/Time.h"

namespace DunroFramework {

PauseService::PauseService(FocusProviderMonoComponent* focusProvider, MorvaneFramework::BoolVariable* isGamePaused,
                           MorvaneFramework::VoidEventChannel* onPaused, MorvaneFramework::VoidEventChannel* onResumed)
    : focusProviderMonoComponent(focusProvider) {
    // The core gets its variable and channels before the subscription below, so a focus event
    // finds them set.
    core.isGamePaused = isGamePaused;
    core.onPaused = onPaused;
    core.onResumed = onResumed;
    if (focusProvider)
        focusSubscription = focusProvider->OnFocus.Subscribe([this](bool focused) {
            if (focused) core.Resume(MorvaneFramework::PauseCore::Reason::Focus);
            else core.Pause(MorvaneFramework::PauseCore::Reason::Focus, true);
        });
}

PauseService::~PauseService() {
    // The provider may have gone first.
    if (FocusProviderMonoComponent* provider = focusProviderMonoComponent.GetEvenIfDestroyed())
        provider->OnFocus.Unsubscribe(focusSubscription);
}

TimerService::TimerService(const std::vector<MorvaneFramework::Timer*>& timers, float interval)
    : saveInterval(interval) {
    runner.Load(timers);
    IsAlive = true;
}

std::int64_t TimerService::Time() { return MorvaneFramework::Timer::GetTimestamp(); }

void TimerService::FixedUpdateLocal() {
    runner.Tick();
    saveTimer += engine::Time::fixedDeltaTime();
    // With an interval of 0.05 and steps of 0.02, the third step (0.06) saves; the extra 0.01 is
    // dropped by the reset to zero.
    if (saveTimer < saveInterval) return;
    runner.SaveDirty();
    saveTimer = 0.f;
}

}  // namespace DunroFramework
