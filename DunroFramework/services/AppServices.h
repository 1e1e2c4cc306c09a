#pragma once
// The app's plain services beside the worlds: the pause service (the shared
// pause core, fed by a focus provider) and the timer service (the one owner
// of its timers, saving dirty ones every `saveInterval` seconds).
#include <vector>

#include "MorvaneFramework/Fwd.h"
#include "MorvaneFramework/timers/PauseCore.h"
#include "MorvaneFramework/timers/TimerRunner.h"
#include "core/base/Event.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"

namespace DunroFramework {

// Raises OnFocus whenever the application gains or loses focus.
class FocusProviderMonoComponent : public engine::Behaviour {
public:
    ZEMTFramework::Core::Event<bool> OnFocus;
    void OnApplicationFocus(bool focused) override { OnFocus.Invoke(focused); }
};

class IPauseService {
public:
    virtual ~IPauseService() = default;
    virtual void Pause(bool pauseAudio) = 0;
    virtual void Resume() = 0;
};

class PauseService : public IPauseService {
public:
    PauseService(FocusProviderMonoComponent* focusProvider, MorvaneFramework::BoolVariable* isGamePaused,
                 MorvaneFramework::VoidEventChannel* onPaused, MorvaneFramework::VoidEventChannel* onResumed);
    ~PauseService() override;
    PauseService(const PauseService&) = delete;
    PauseService& operator=(const PauseService&) = delete;

    void Pause(bool pauseAudio) override { core.Pause(MorvaneFramework::PauseCore::Reason::Manual, pauseAudio); }
    void Resume() override { core.Resume(MorvaneFramework::PauseCore::Reason::Manual); }
    void GP_GameOnPause() { core.Pause(MorvaneFramework::PauseCore::Reason::GP, true); }
    void GP_GameOnResume() { core.Resume(MorvaneFramework::PauseCore::Reason::GP); }
    void InvokeOnPause() { core.InvokeOnPause(); }
    void InvokeOnResume() { core.InvokeOnResume(); }
    const MorvaneFramework::PauseCore& State() const { return core; }

private:
    MorvaneFramework::PauseCore core;
    engine::Handle<FocusProviderMonoComponent> focusProviderMonoComponent;
    ZEMTFramework::Core::EventSubscription focusSubscription;
};

class IUISoundService {
public:
    virtual ~IUISoundService() = default;
    virtual void Play() = 0;
};

// Plays the click clip on every raise of the click channel, at the volume
// variable's value (followed as it changes). The channel and the variable
// are assets and outlive the service.
class UISoundService : public IUISoundService {
public:
    UISoundService(const engine::GameObject& templateObject, MorvaneFramework::VoidEventChannel* onClickedEvent,
                   MorvaneFramework::FloatVariable* volume, engine::AudioClip* clickClip);
    ~UISoundService() override;
    UISoundService(const UISoundService&) = delete;
    UISoundService& operator=(const UISoundService&) = delete;
    void Play() override;
    engine::AudioSource* Source() const { return audioSource.Get(); }

private:
    MorvaneFramework::VoidEventChannel* onClickedEvent;
    MorvaneFramework::FloatVariable* volume;
    engine::Handle<engine::AudioSource> audioSource;
    ZEMTFramework::Core::EventSubscription clickSubscription;
    ZEMTFramework::Core::EventSubscription volumeSubscription;
};

class ITimerService {
public:
    virtual ~ITimerService() = default;
    virtual std::int64_t Time() = 0;
};

class TimerService : public ITimerService {
public:
    TimerService(const std::vector<MorvaneFramework::Timer*>& timers, float saveInterval = 5.f);
    std::int64_t Time() override;
    bool IsAlive = false;
    // One physics step: tick, then save the dirty timers once the interval
    // has passed (one write of the timer file per pass, none without changes).
    void FixedUpdateLocal();

    const std::vector<MorvaneFramework::Timer*>& timerArray() const { return runner.Timers(); }
    float saveInterval;
    float saveTimer = 0.f;

private:
    MorvaneFramework::TimerRunner runner;
};

}  // namespace DunroFramework
