#include "core/types/StaticRegistries.h"

#include <mutex>
#include <utility>
#include <vector>

namespace ZEMTFramework::Core {

namespace {
struct Hooks {
    std::mutex lock;
    std::vector<StaticRegistries::ResetHook> list;
};
Hooks& TheHooks() {
    static Hooks hooks;
    return hooks;
}
// The list's lock is never held while a hook runs: hooks take their
// registry's own lock, and registries register their hook while holding it,
// so holding both here would order them both ways. By index, so a hook that
// registers another registry's hook while it runs has that one run too.
void RunAll(int index) {
    Hooks& h = TheHooks();
    for (std::size_t i = 0;; ++i) {
        StaticRegistries::ResetHook hook;
        {
            std::lock_guard guard(h.lock);
            if (i >= h.list.size()) return;
            hook = h.list[i];
        }
        hook(index);
    }
}
}  // namespace

void StaticRegistries::RegisterResetHook(ResetHook hook) {
    if (!hook) return;
    Hooks& h = TheHooks();
    std::lock_guard guard(h.lock);
    h.list.push_back(std::move(hook));
}

void StaticRegistries::PurgeWorld(int index) {
    if (index < 0) return;
    RunAll(index);
}

void StaticRegistries::ResetAll() { RunAll(AllWorlds); }

int StaticRegistries::HookCount() {
    Hooks& h = TheHooks();
    std::lock_guard guard(h.lock);
    return static_cast<int>(h.list.size());
}

}  // namespace ZEMTFramework::Core
