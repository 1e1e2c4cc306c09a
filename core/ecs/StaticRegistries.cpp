#include "core/ecs/StaticRegistries.h"

#include <mutex>
#include <utility>
#include <vector>

namespace ZEMTFramework::Core {

namespace {
struct Hooks {
    std::recursive_mutex lock;
    std::vector<StaticRegistries::ResetHook> list;
};
Hooks& TheHooks() {
    static Hooks hooks;
    return hooks;
}
void RunAll(int index) {
    Hooks& h = TheHooks();
    std::lock_guard guard(h.lock);
    // By index: a hook may register another registry's hook while it runs.
    for (std::size_t i = 0; i < h.list.size(); ++i) {
        auto hook = h.list[i];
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
