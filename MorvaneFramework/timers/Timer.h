#pragma once
// A countdown asset: starts, ticks on physics steps, ends, and keeps its
// state across restarts in the timer store under its name.
//
// The long entry under the asset's name holds the moment the current
// countdown began (not the moment of the last save), so an OFFLINE timer
// reloaded after the app was closed has lost exactly the real time since it
// started, played or not.
#include <cstdint>
#include <string>

#include "MorvaneFramework/Fwd.h"
#include "MorvaneFramework/assets/ScriptableObject.h"
#include "MorvaneFramework/channels/ScriptableActions.h"
#include "core/base/Event.h"

namespace MorvaneFramework {

enum class TimerMode : int { OFFLINE = 0, ONLINE = 1 };

class Timer : public ScriptableObject {
public:
    static constexpr const char* EndedSuffix = "_ENDED";
    static constexpr const char* StartedSuffix = "_STARED";

    ZEMTFramework::Core::Event<> OnTimerStarted;
    ZEMTFramework::Core::Event<> OnTimerEnded;
    ZEMTFramework::Core::Event<> OnTimerChanged;
    TimerMode mode = TimerMode::OFFLINE;
    bool StartOnAwake = false;
    // End the timer at load when the store holds nothing of it (a new save):
    // what it guards is ready on a first launch, and cools down after use.
    bool EndOnFirstLaunch = false;
    bool saving = false;
    float timer = 0.f;
    float eventTimer = 0.f;
    float defaultCooldown = 0.f;
    float cooldown = 0.f;
    float refreshCooldown = 1.f;

    bool Started() const { return started; }
    bool Ended() const { return ended; }
    bool IsDirty() const { return dirty; }
    // Whether the last Load found the timer in the store.
    bool Restored() const { return restored; }
    void SetIsDirty(bool value) { dirty = value; }
    float Value() const { return timer; }
    float Progress() const { return timer / cooldown; }

    void StartTimer();
    void EndTimer();
    // One physics step; called for started timers only.
    void Update();
    void Load();
    void LoadOfflineMode();
    void LoadOnlineMode();
    void LoadTimer();
    void LoadTimestamp();
    void LoadStatus();
    void Save();
    static std::int64_t GetTimestamp();

    void OnEnable() override { started = ended = false; }
    void OnDisable() override { started = ended = false; }
    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;

private:
    ITimerSaver* Store() const;
    bool started = false;
    bool ended = false;
    bool dirty = false;
    bool restored = false;
};

class EndTimerAction : public VoidScriptableAction {
public:
    Timer* timer = nullptr;
    void Invoke() override { timer->EndTimer(); }
    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;
};

// Remaining seconds as "hh:mm:ss" (hours grow past 99 as needed).
std::string FormatCountdown(float seconds);

}  // namespace MorvaneFramework
