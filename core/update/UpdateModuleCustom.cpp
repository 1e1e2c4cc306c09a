/*
 * Gives each registrant its own wait-then-call coroutine and keeps the matching cancellation
 * source in a map, so a later Register call can stop exactly that routine.
 */
#include "core/update/UpdateModuleCustom.h"

#include "engine/base/Task.h"

namespace ZEMTFramework::Core {

namespace {

// Bound to the host (its destruction ends the routine) and to the
// registrant's token (unregistering ends it).
engine::Task<void> IntervalRoutine(engine::Behaviour& host, Engine::ICustomUpdatable* updatable,
                                   engine::CancellationToken token) {
    (void)host;
    for (;;) {
        // The interval is read again each round, so a changed value applies from the next wait.
        co_await engine::Delay(updatable->Interval(), token);
        updatable->UpdateCustom();
    }
}

}  // namespace

UpdateModuleCustom::UpdateModuleCustom(engine::Behaviour* host) : owner(host) { customUpdatables.reserve(8); }

void UpdateModuleCustom::Register(Engine::ICustomUpdatable* updatable, bool add) {
    if (!updatable) return;
    if (add && !customUpdatables.contains(updatable)) {
        engine::CancellationTokenSource source;
        // Without a host no routine starts, yet the registrant is still listed.
        if (owner) IntervalRoutine(*owner, updatable, source.Token()).Forget();
        customUpdatables.emplace(updatable, std::move(source));
        return;
    }
    auto it = customUpdatables.find(updatable);
    if (it == customUpdatables.end()) return;
    // Cancel comes first because the erase destroys the source.
    it->second.Cancel();
    customUpdatables.erase(it);
}

}  // namespace ZEMTFramework::Core
