#pragma once
// Scene behaviours for testers: a key chord that opens and closes the debug
// screen, a target frame-rate switch, and trigger zones for ads.
#include <chrono>

#include "MorvaneFramework/EventChannels.h"
#include "engine/GameObject.h"

namespace MorvaneFramework {

class DebugEnabler : public engine::Behaviour {
public:
    // The zero date: long before any press.
    std::chrono::system_clock::time_point lastPress{};
    bool debugEnabled = false;
    UIVoidEventChannel* openDebugEvent = nullptr;
    UIVoidEventChannel* closeDebugEvent = nullptr;

    // While the main row's 3, 5 and 6 are held: flips the screen at most
    // every 0.3 s (the single-precision 0.3, compared in double precision).
    void Update() override;
};

class DebugFPSSwitcher : public engine::Behaviour {
public:
    void SetTargetFPS(int fps);
};

class DebugInterAdTrigger : public engine::Behaviour {
public:
    VoidEventChannel* interRequest = nullptr;
    // Any collider, whatever its tag.
    void OnTriggerEnter(engine::Component& other) override;
};

class DebugRewardedAdTrigger : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Component&) override {}
};

}  // namespace MorvaneFramework
