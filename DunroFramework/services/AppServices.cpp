/*
 * Wires three services to the engine and to shared events. The pause and sound services subscribe
 * callbacks that capture `this`, so their destructors unsubscribe them. The timer service has no
 * subscription and advances only when FixedUpdateLocal is called.
 */
#include "DunroFramework/services/AppServices.h"

#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/timers/Timer.h"
#include "MorvaneFramework/variables/Variables.h"
#include "core/base/ZEMTDebug.h"
#include "engine/base/Time.h"

namespace DunroFramework {

PauseService::PauseService(FocusProviderMonoComponent* focusProvider, MorvaneFramework::BoolVariable* isGamePaused,
                           MorvaneFramework::VoidEventChannel* onPaused, MorvaneFramework::VoidEventChannel* onResumed)
    : focusProviderMonoComponent(focusProvider) {
    // The core gets its variable and channels before the focus subscription exists, because the
    // callback works on the core. Focus has its own reason, apart from the Manual and GP reasons
    // that the class's other methods pass.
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

UISoundService::UISoundService(const engine::GameObject& templateObject, MorvaneFramework::VoidEventChannel* clicked,
                               MorvaneFramework::FloatVariable* volumeVariable, engine::AudioClip* clickClip)
    : onClickedEvent(clicked), volume(volumeVariable) {
    engine::GameObject* object = engine::Instantiate(templateObject);
    audioSource = object ? object->GetComponent<engine::AudioSource>() : nullptr;
    engine::AudioSource* source = audioSource.Get();
    if (!source) {
        ZEMTFramework::Core::ZEMTDebug::LogError(
            "[UISoundService] the template has no audio source; clicks stay silent");
    } else {
        source->clip = clickClip;
        // Set once here because the subscription below reports later changes only.
        if (volume) source->volume = volume->Value();
    }
    // Subscribed even when the template gave no source; Play then finds an empty handle and does
    // nothing.
    if (onClickedEvent) clickSubscription = onClickedEvent->AddListener([this] { Play(); });
    if (volume)
        volumeSubscription = volume->OnValueChanged.Subscribe([this] {
            if (engine::AudioSource* s = audioSource.Get()) s->volume = volume->Value();
        });
}

UISoundService::~UISoundService() {
    if (onClickedEvent) onClickedEvent->RemoveListener(clickSubscription);
    if (volume) volume->OnValueChanged.Unsubscribe(volumeSubscription);
}

void UISoundService::Play() {
    if (engine::AudioSource* source = audioSource.Get()) source->Play();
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
    // With a 0.02 s step and a 5 s interval, a save pass comes about every 250 steps. The timer
    // restarts from zero, so any overshoot is dropped rather than carried into the next interval.
    if (saveTimer < saveInterval) return;
    runner.SaveDirty();
    saveTimer = 0.f;
}

}  // namespace DunroFramework
