#pragma once
// The one list of reset hooks of the process-wide per-world registries
// (component stores by type, command listener tables, ...). Each registry
// registers one hook when it first creates its table. Disposing a world
// purges that world's slot from every registry, so a world created later on
// the same index starts empty; tests call ResetAll to start clean.
#include <functional>

namespace ZEMTFramework::Core {

class StaticRegistries {
public:
    // The hook is called with a world index to drop that world's slot, or
    // with AllWorlds to drop every slot.
    using ResetHook = std::function<void(int worldIndex)>;
    static constexpr int AllWorlds = -1;

    // Hooks stay registered for the whole process; they run in
    // registration order.
    static void RegisterResetHook(ResetHook hook);
    static void PurgeWorld(int index);
    static void ResetAll();
    static int HookCount();
};

}  // namespace ZEMTFramework::Core
