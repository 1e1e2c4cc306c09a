/*
 * A thin front over one PauseCore: each request goes through Core(), which first copies the
 * current references into it, and names the reason its source stands for. The reasons are
 * independent, so a manual Resume does not lift a focus pause.
 */
#pragma once
// The scene's pause manager: the shared pause core, fed by the app's focus
// notifications, the web-platform host and the game's own UI.
#include "MorvaneFramework/channels/GameInitializer.h"
#include "MorvaneFramework/timers/PauseCore.h"
#include "engine/scene/GameObject.h"

namespace MorvaneFramework {

class PauseManager : public engine::Behaviour, public IInitializable {
public:
    BoolVariable* IsGamePaused = nullptr;
    BoolVariable* PlayerLookLocked = nullptr;
    VoidEventChannel* OnPaused = nullptr;
    VoidEventChannel* OnResumed = nullptr;
    bool logging = false;

    // Null until an Init has run, and again after that manager is destroyed.
    static PauseManager* Instance() { return instance; }

    void Init() override;
    bool IsInitialized() const override { return initialized; }

    void Pause(bool pauseAudio) { Core().Pause(PauseCore::Reason::Manual, pauseAudio); }
    void Resume() { Core().Resume(PauseCore::Reason::Manual); }
    void GP_GameOnPause() { Core().Pause(PauseCore::Reason::GP, true); }
    void GP_GameOnResume() { Core().Resume(PauseCore::Reason::GP); }
    void FocusPause() { Core().Pause(PauseCore::Reason::Focus, true); }
    void FocusResume() { Core().Resume(PauseCore::Reason::Focus); }
    void InvokeOnPause() { Core().InvokeOnPause(); }
    void InvokeOnResume() { Core().InvokeOnResume(); }
    // Applies the pause without setting a reason flag; with no flag set, the next Resume of any
    // reason ends it.
    void MakePause(bool pauseAudio) { Core().MakePause(pauseAudio); }
    void MakeResume() { Core().MakeResume(); }
    // Reads the core directly, without rewiring it, so it can be const.
    bool paused() const { return core.paused; }
    const PauseCore& State() const { return core; }

    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    PauseCore& Core();
    static inline PauseManager* instance = nullptr;
    PauseCore core;
    bool initialized = false;
};

}  // namespace MorvaneFramework
