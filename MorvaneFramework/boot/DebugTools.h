#pragma once
// Scene behaviours for testers: a key chord that opens and closes the debug
// screen, a target frame-rate switch, trigger zones for ads, and a label
// telling when a leaderboard was last refreshed.
#include <chrono>
#include <cstdint>
#include <string>

#include "MorvaneFramework/Fwd.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "engine/Fwd.h"
#include "engine/scene/GameObject.h"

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

// Shows "NOT UPDATED (0)" until its leaderboard refreshes, then the moment of
// the last refresh and the refresh count.
class UILeadeboardInfo : public engine::Behaviour {
public:
    std::string ID;
    // Local ticks (LocalClock); 0 is the earliest date.
    std::int64_t lastUpdate = 0;
    engine::TextLabel* mesh = nullptr;

    // Takes the board of `ID` from the global data. Without a leaderboard map
    // or an entry for `ID` it logs an error and disables itself, so the
    // label stays as it is and nothing reads a missing board.
    void Awake() override;
    void FixedUpdate() override;
    Leaderboard* leaderboard() const { return _leaderboard; }

private:
    Leaderboard* _leaderboard = nullptr;
};

}  // namespace MorvaneFramework
