/*
 * Keeps one map, shared by all runners, from each claimed timer to the runner that drives it. Load
 * enters the claims and settles whether a timer ends or starts, Tick and SaveDirty walk the
 * claimed timers, and the destructor gives the claims up so that another runner can take them.
 */
#include "MorvaneFramework/timers/TimerRunner.h"

#include <algorithm>
#include <map>

#include "MorvaneFramework/timers/Timer.h"
#include "MorvaneFramework/variables/GlobalData.h"
#include "core/base/ZEMTDebug.h"

namespace MorvaneFramework {

namespace {
std::map<const Timer*, const TimerRunner*>& Owners() {
    static std::map<const Timer*, const TimerRunner*> owners;
    return owners;
}
}  // namespace

TimerRunner::~TimerRunner() {
    for (Timer* t : owned) Owners().erase(t);
}

void TimerRunner::Load(const std::vector<Timer*>& timers) {
    for (Timer* timer : timers) {
        if (!timer) continue;
        // An existing entry is left alone, so the first claim wins. A timer listed twice in one
        // runner is loaded once and the repeat is skipped without a warning.
        auto [it, claimed] = Owners().emplace(timer, this);
        if (!claimed) {
            if (it->second != this)
                ZEMTFramework::Core::ZEMTDebug::LogWarning("[Timers] " + timer->name() +
                                                           " is already run by another timer owner; skipped");
            continue;
        }
        owned.push_back(timer);
        timer->Load();
        // Runs after Load because Restored reports on it. A timer with both flags set and nothing
        // stored is ended, not started.
        if (timer->EndOnFirstLaunch && !timer->Restored()) timer->EndTimer();
        else if (timer->StartOnAwake && !timer->Started() && !timer->Ended()) timer->StartTimer();
    }
}

void TimerRunner::Tick() {
    for (Timer* timer : owned)
        if (timer->Started()) timer->Update();
}

bool TimerRunner::SaveDirty() {
    // Remembers whose flags this pass cleared, so a write that throws can mark exactly those dirty
    // again.
    std::vector<Timer*> saved;
    for (Timer* timer : owned) {
        if (!timer->IsDirty()) continue;
        timer->Save();
        timer->SetIsDirty(false);
        saved.push_back(timer);
    }
    if (saved.empty()) return false;
    ITimerSaver* store = GlobalData::Instance().TimerSaver.get();
    if (!store) return true;
    engine::FileSafety::FailureNotice& notice = GlobalData::Instance().timerSaveNotice;
    try {
        store->Save();
    } catch (const std::exception& e) {
        // The file keeps its last values; the timers stay dirty so the next
        // round writes them again.
        for (Timer* timer : saved) timer->SetIsDirty(true);
        if (notice.Failed())
            ZEMTFramework::Core::ZEMTDebug::LogError(std::string("[Timers] the timers could not be saved (") +
                                                     e.what() + "); they go on and are saved again when they can");
        return false;
    }
    if (notice.Succeeded()) ZEMTFramework::Core::ZEMTDebug::Log("[Timers] the timers are saved again");
    return true;
}

}  // namespace MorvaneFramework
