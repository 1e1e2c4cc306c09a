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
        auto [it, claimed] = Owners().emplace(timer, this);
        if (!claimed) {
            if (it->second != this)
                ZEMTFramework::Core::ZEMTDebug::LogWarning("[Timers] " + timer->name() +
                                                           " is already run by another timer owner; skipped");
            continue;
        }
        owned.push_back(timer);
        timer->Load();
        if (timer->StartOnAwake && !timer->Started() && !timer->Ended()) timer->StartTimer();
    }
}

void TimerRunner::Tick() {
    for (Timer* timer : owned)
        if (timer->Started()) timer->Update();
}

bool TimerRunner::SaveDirty() {
    bool saved = false;
    for (Timer* timer : owned) {
        if (!timer->IsDirty()) continue;
        timer->Save();
        timer->SetIsDirty(false);
        saved = true;
    }
    if (saved)
        if (ITimerSaver* store = GlobalData::Instance().TimerSaver.get()) store->Save();
    return saved;
}

}  // namespace MorvaneFramework
