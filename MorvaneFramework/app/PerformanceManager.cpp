/*
 * Picks a target frame rate and measures the average one over intervals that double in length.
 * Update counts frames and decides when an interval is over, the pause and scene-load handlers add
 * up the time to leave out, and SubmitFPS turns both into an average, logs it and starts the next
 * interval. Init must run first, since it makes the subscriptions and sets the first deadline.
 */
#include "MorvaneFramework/app/PerformanceManager.h"

#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/variables/Variables.h"
#include "core/base/ZEMTDebug.h"
#include "engine/base/Time.h"

namespace MorvaneFramework {

using ZEMTFramework::Core::ZEMTDebug;

float PerformanceManager::Now() { return engine::Time::unscaledTime(); }

void PerformanceManager::Init() {
    SetFPS();
    if (OnSceneLoadStarted) loadStarted = OnSceneLoadStarted->AddListener([this] { OnSceneLoadStart(); });
    if (OnSceneLoadFinished) loadFinished = OnSceneLoadFinished->AddListener([this] { OnSceneLoadFinish(); });
    if (isGamePaused) pauseChanged = isGamePaused->OnValueChanged.Subscribe([this] { OnPauseChanged(); });
    if (sendFPSInfo) {
        routine = true;
        nextSubmission = Now() + static_cast<float>(sendFPSDefaultWaitingTime * _fpsWaitTimeMultiplier);
    }
    initialized = true;
}

// Without an isMobile variable the pc rate is taken. The variable is not subscribed to, so a later
// change needs another call.
void PerformanceManager::SetFPS() { targetFrameRate = isMobile && isMobile->Value() ? mobileTargetFPS : pcTargetFPS; }

void PerformanceManager::Update() {
    if (sendFPSInfo && !gamePaused && !sceneLoading) ++_frameCountAvg;
    if (routine && Now() >= nextSubmission) {
        // Doubled before the next deadline is set: with 30 s the first wait is 30 s, the second 60
        // s, the third 120 s.
        _fpsWaitTimeMultiplier *= 2;
        SubmitFPS();
        nextSubmission = Now() + static_cast<float>(sendFPSDefaultWaitingTime * _fpsWaitTimeMultiplier);
    }
}

void PerformanceManager::OnPauseChanged() {
    // The variable also notifies when it loads: only a real change counts.
    const bool pausedNow = isGamePaused->Value();
    // A repeated true would restart the pause clock and lose the time so far; a first false would
    // count all the time since zero as a pause.
    if (pausedNow == gamePaused) return;
    gamePaused = pausedNow;
    if (gamePaused) _lastPauseStartTime = Now();
    else _pauseDurationAvg += Now() - _lastPauseStartTime;
}

void PerformanceManager::OnSceneLoadStart() {
    _lastSceneLoadStartTime = Now();
    sceneLoading = true;
}

void PerformanceManager::OnSceneLoadFinish() {
    sceneLoading = false;
    firstScene = true;
    _sceneLoadDurationAvg += Now() - _lastSceneLoadStartTime;
}

void PerformanceManager::SubmitFPS() {
    const float now = Now();
    // For example, 1500 frames in 30 s with 3 s paused and 2 s loading give a window of 25 s and
    // 60 FPS.
    const float window = now - _lastUpdateAvg - _pauseDurationAvg - _sceneLoadDurationAvg;
    // Too short a window keeps its frames and durations, which then count towards the next
    // submission.
    if (window <= 1.f) return;
    const int frames = _frameCountAvg;
    _lastUpdateAvg = now;
    _frameCountAvg = 0;
    _pauseDurationAvg = 0.f;
    _sceneLoadDurationAvg = 0.f;
    const float fps = static_cast<float>(frames) / window;
    if (fps <= 0.f) return;
    if (logging) ZEMTDebug::Log("[PERFORMANCE] Sending Average FPS: " + std::to_string(static_cast<int>(fps)));
    // The rate is above zero here, so the default threshold of 0 never logs this line.
    if (fps <= criticalFPS && logging)
        ZEMTDebug::Log("[PERFORMANCE] Sending Critical FPS: " + std::to_string(static_cast<int>(fps)));
}

void PerformanceManager::OnDestroy() {
    // The assets outlive the scene's objects.
    if (OnSceneLoadStarted) OnSceneLoadStarted->RemoveListener(loadStarted);
    if (OnSceneLoadFinished) OnSceneLoadFinished->RemoveListener(loadFinished);
    if (isGamePaused) isGamePaused->OnValueChanged.Unsubscribe(pauseChanged);
}

}  // namespace MorvaneFramework
