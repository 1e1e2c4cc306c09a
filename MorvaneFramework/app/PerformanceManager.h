#pragma once
// Chooses the target frame rate for the platform and, when asked to,
// measures the average frame rate over growing intervals (30 s, then 60 s
// more, 120 s, ...), leaving out paused time and scene loads, and logs it.
// The headless engine runs at its fixed step and has no frame-rate cap, so
// the chosen rate is kept here for whoever applies it.
#include "MorvaneFramework/Fwd.h"
#include "MorvaneFramework/channels/GameInitializer.h"
#include "core/base/Event.h"
#include "engine/scene/GameObject.h"

namespace MorvaneFramework {

class PerformanceManager : public engine::Behaviour, public IInitializable {
public:
    int pcTargetFPS = 60;
    int mobileTargetFPS = 60;
    bool logging = false;
    bool sendFPSInfo = false;
    float criticalFPS = 0.f;
    int sendFPSDefaultWaitingTime = 30;
    BoolVariable* isMobile = nullptr;
    BoolVariable* isGamePaused = nullptr;
    VoidEventChannel* OnSceneLoadStarted = nullptr;
    VoidEventChannel* OnSceneLoadFinished = nullptr;

    bool firstScene = false;
    bool sceneLoading = false;
    bool gamePaused = false;
    int _frameCountAvg = 0;
    float _lastUpdateAvg = 0.f;
    int _fpsWaitTimeMultiplier = 1;
    float _lastPauseStartTime = 0.f;
    float _lastSceneLoadStartTime = 0.f;
    float _pauseDurationAvg = 0.f;
    float _sceneLoadDurationAvg = 0.f;

    void Init() override;
    bool IsInitialized() const override { return initialized; }
    void SetFPS();
    void SubmitFPS();
    void OnPauseChanged();
    void OnSceneLoadStart();
    void OnSceneLoadFinish();
    int TargetFrameRate() const { return targetFrameRate; }

    void Update() override;
    void OnDestroy() override;

private:
    static float Now();
    bool initialized = false;
    bool routine = false;
    float nextSubmission = 0.f;
    int targetFrameRate = 0;
    ZEMTFramework::Core::EventSubscription loadStarted, loadFinished, pauseChanged;
};

}  // namespace MorvaneFramework
