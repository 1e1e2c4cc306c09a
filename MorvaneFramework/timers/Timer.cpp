/*
 * Runs a countdown that can carry on after a restart. Update gathers fixed-step time and takes it
 * off timer in ticks of refreshCooldown, ending the countdown at zero. Save stores the moment the
 * countdown began and the started and ended flags; Load rebuilds the state from them. OFFLINE also
 * counts the time spent away, while ONLINE begins again at the full length. LoadTimer must run
 * before the other load steps, which build on cooldown and timer.
 */
#include "MorvaneFramework/timers/Timer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "MorvaneFramework/assets/AssetFields.h"
#include "MorvaneFramework/assets/LocalClock.h"
#include "MorvaneFramework/variables/GlobalData.h"
#include "MorvaneFramework/variables/ITimerSaver.h"
#include "engine/base/Time.h"

namespace MorvaneFramework {

ITimerSaver* Timer::Store() const { return GlobalData::Instance().TimerSaver.get(); }

std::int64_t Timer::GetTimestamp() { return LocalClock::NowTicks(); }

void Timer::StartTimer() {
    timer = cooldown;
    eventTimer = 0.f;
    dirty = true;
    started = true;
    ended = false;
    Save();
    OnTimerStarted.Invoke();
    OnTimerChanged.Invoke();
}

void Timer::EndTimer() {
    timer = 0.f;
    eventTimer = 0.f;
    dirty = true;
    started = false;
    ended = true;
    // Saved before the event, so a listener that restarts the timer has its own save written last.
    Save();
    OnTimerEnded.Invoke();
}

void Timer::Update() {
    // OFFLINE ignores the time scale; ONLINE is multiplied by it and stands still while the scale
    // is 0.
    if (mode == TimerMode::OFFLINE) eventTimer += engine::Time::fixedDeltaTime();
    else if (mode == TimerMode::ONLINE) eventTimer += engine::Time::fixedDeltaTime() * engine::Time::timeScale();
    if (eventTimer < refreshCooldown) return;
    // Takes off all the time gathered, not just refreshCooldown, so the overshoot is not lost:
    // with a tick of 1 and 1.01 gathered, 1.01 goes.
    timer -= eventTimer;
    eventTimer = 0.f;
    OnTimerChanged.Invoke();
    dirty = true;
    if (timer <= 0.f) EndTimer();
}

void Timer::LoadTimer() { cooldown = timer = defaultCooldown; }

void Timer::LoadOfflineMode() {
    LoadTimer();
    LoadTimestamp();
    LoadStatus();
}

void Timer::LoadOnlineMode() {
    LoadTimer();
    LoadStatus();
}

void Timer::Load() {
    ITimerSaver* store = saving ? Store() : nullptr;
    std::int64_t began = 0;
    bool wasStarted = false;
    // Asked before the load steps, because an OFFLINE load may itself write these keys.
    restored = store && (store->TryGetLong(name(), began) || store->TryGetBool(name() + StartedSuffix, wasStarted));
    if (mode == TimerMode::OFFLINE) LoadOfflineMode();
    else if (mode == TimerMode::ONLINE) LoadOnlineMode();
}

void Timer::LoadTimestamp() {
    ITimerSaver* store = saving ? Store() : nullptr;
    std::int64_t began = 0, ran = 0;
    // A start the clock cannot count from (only a damaged store holds one) is
    // as good as none: the timer starts afresh.
    if (store && store->TryGetLong(name(), began) && !__builtin_sub_overflow(GetTimestamp(), began, &ran)) {
        const double elapsed = static_cast<double>(ran) / LocalClock::TicksPerSecond;
        const float seconds = static_cast<float>(elapsed);
        // With a cooldown of 60, a start 45 seconds ago leaves 15, and one 60 or more ago leaves
        // 0. A start in the future changes nothing: timer keeps the full length from LoadTimer.
        if (seconds >= cooldown) timer = 0.f;
        else if (seconds > 0.f) timer = cooldown - seconds;
        return;
    }
    if (mode == TimerMode::OFFLINE) Save();
}

void Timer::LoadStatus() {
    ITimerSaver* store = saving ? Store() : nullptr;
    bool wasStarted = false;
    if (store && store->TryGetBool(name() + StartedSuffix, wasStarted)) {
        bool wasEnded = false;
        // A stored end outranks a stored start, and its event is raised again on loading.
        if (store->TryGetBool(name() + EndedSuffix, wasEnded) && wasEnded) {
            started = false;
            ended = true;
            OnTimerEnded.Invoke();
            return;
        }
        if (wasStarted) {
            eventTimer = 0.f;
            started = true;
            ended = false;
            OnTimerStarted.Invoke();
            OnTimerChanged.Invoke();
            // Writes the start back from the restored timer; if the stored start lay in the
            // future, this moves it to now.
            if (mode == TimerMode::OFFLINE) Save();
            return;
        }
    }
    started = false;
    ended = false;
}

void Timer::Save() {
    if (!saving) return;
    ITimerSaver* store = Store();
    if (!store) return;
    // The moment this countdown began: now less the time it has run.
    // At most the calendar's length, so the moment stays one.
    const auto mostSeconds = LocalClock::MaxTicks / LocalClock::TicksPerSecond;
    const double most = static_cast<double>(mostSeconds);
    // Cooldown 60 with timer 15 gives 45 seconds run, so the stored start lies 45 seconds back. A
    // timer that is not running stores now.
    const double ran = started ? std::clamp(static_cast<double>(cooldown) - timer, 0.0, most) : 0.0;
    const auto ranTicks = static_cast<std::int64_t>(std::llround(ran * LocalClock::TicksPerSecond));
    store->SetLong(name(), GetTimestamp() - ranTicks);
    store->SetBool(name() + EndedSuffix, ended);
    store->SetBool(name() + StartedSuffix, started);
}

void Timer::ReadFields(const nlohmann::json& fields, const ScriptableAssets&, const std::string& file) {
    std::string modeText;
    AssetFields::Read(fields, "mode", modeText, file);
    if (modeText == "OFFLINE" || modeText.empty()) mode = TimerMode::OFFLINE;
    else if (modeText == "ONLINE") mode = TimerMode::ONLINE;
    else throw ZEMTFramework::Engine::ContentError(file, "mode", "expected \"OFFLINE\" or \"ONLINE\"");
    AssetFields::Read(fields, "StartOnAwake", StartOnAwake, file);
    AssetFields::Read(fields, "EndOnFirstLaunch", EndOnFirstLaunch, file);
    AssetFields::Read(fields, "saving", saving, file);
    AssetFields::Read(fields, "defaultCooldown", defaultCooldown, file);
    AssetFields::Read(fields, "refreshCooldown", refreshCooldown, file);
    // Negated comparisons, so that NaN is refused too.
    if (!(defaultCooldown >= 0.f) || !(refreshCooldown > 0.f))
        throw ZEMTFramework::Engine::ContentError(file, "defaultCooldown", "lengths must be finite, the tick above 0");
}

void EndTimerAction::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) {
    AssetFields::Ref(fields, "timer", timer, assets, file);
}

// 3725.9 becomes 3725, hence 1 hour, 62 - 60 = 2 minutes and 125 - 120 = 5 seconds: "01:02:05".
// From 100 hours on, the first field grows wider.
std::string FormatCountdown(float seconds) {
    const long long s = static_cast<long long>(seconds);  // toward zero
    const long long hours = s / 3600;
    const long long minutes = s / 60 - hours * 60;
    const long long secs = s % 3600 - minutes * 60;
    char text[64];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", hours, minutes, secs);
    return text;
}

}  // namespace MorvaneFramework
