#pragma once
// Two small views of a Timer: a countdown label and a badge shown once the
// timer has ended.
#include "MorvaneFramework/timers/Timer.h"
#include "core/base/Event.h"
#include "engine/Fwd.h"
#include "engine/scene/GameObject.h"

namespace MorvaneFramework {

// Shows the remaining time as "hh:mm:ss". Showing it for an idle timer
// starts that timer; an ended timer hides the label.
class UITimerCounter : public engine::Behaviour {
public:
    engine::TextLabel* counterMesh = nullptr;
    bool hasVisual = false;
    engine::GameObject* visual = nullptr;

    MorvaneFramework::Timer* Timer() const { return timer; }
    void SetTimer(MorvaneFramework::Timer* value);
    void ActivateCounter();
    void DeactivateCounter();
    void RefreshCounterMesh();
    void OnTimerStarted() { ActivateCounter(); }
    void OnTimerChanged() { RefreshCounterMesh(); }
    void OnTimerEnded() { DeactivateCounter(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Unlisten(); }

private:
    void Listen();
    void Unlisten();
    MorvaneFramework::Timer* timer = nullptr;
    bool listening = false;
    ZEMTFramework::Core::EventSubscription started, changed, ended;
};

// Shows `visual` exactly while the timer has ended.
class UITimerAlarm : public engine::Behaviour {
public:
    engine::GameObject* visual = nullptr;
    MorvaneFramework::Timer* timer = nullptr;

    void Refresh();
    void OnEnable() override;
    void OnDisable() override;

private:
    ZEMTFramework::Core::EventSubscription started, ended;
};

}  // namespace MorvaneFramework
