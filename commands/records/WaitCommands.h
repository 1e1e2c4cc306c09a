#pragma once
// Timed callbacks: the world's waiting system counts these down with each
// frame's delta time and calls back when the time is up.
#include <cstddef>
#include <functional>
#include <utility>

#include "commands/records/RecordRefs.h"
#include "core/base/Attributes.h"
#include "core/base/SharedCallback.h"

namespace Commands {

// Call `CallBack` once `Timer` seconds have passed (0: at the next
// count-down). A record is identified by `Commandguid` alone; an empty one
// is replaced by a fresh guid when the waiting system takes the record.
ZEMT_DOC(Doc::ZEMT, Doc::Job, "waits and then calls back")
struct WaitAndCallbackCommand : ZEMTFramework::Core::IGlobalCommand {
    float Timer = 0.f;
    // Kept until the wait fires, frames later: capture a handle
    // (AliveEntity, a guid), not a bare `this` that may die first.
    std::function<void()> CallBack;
    ZEMTFramework::Core::Guid Commandguid;

    // Timer 0, no callback, empty guid.
    WaitAndCallbackCommand() = default;
    // Gives the wait a fresh guid.
    WaitAndCallbackCommand(float timer, std::function<void()> callBack)
        : Timer(timer), CallBack(std::move(callBack)), Commandguid(ZEMTFramework::Core::Guid::NewGuid()) {}

    // Equal exactly when the guids are; Timer and CallBack take no part.
    friend bool operator==(const WaitAndCallbackCommand& a, const WaitAndCallbackCommand& b) {
        return a.Commandguid == b.Commandguid;
    }
    int GetHashCode() const { return Commandguid.GetHashCode(); }
};

// Call `CallBack` with `CallBackWaiter` once `Timer` seconds have passed;
// only counted down while `IsOnRun` is set, and cleared when it fires.
ZEMT_DOC(Doc::ZEMT, Doc::Job, "waits and then calls back with the entity")
struct WaitAndEntityCallbackCommand : ZEMTFramework::Core::IGlobalCommand {
    float Timer = 0.f;
    // Compared by identity: copies of one callback are the same callback.
    // Kept for frames: capture a handle, not a bare `this`.
    SharedCallback<void(ZEMTFramework::Core::Entity*)> CallBack;
    bool IsOnRun = false;
    ZEMTFramework::Core::Entity* CallBackWaiter = nullptr;

    // Equal when both the callback and the waiting entity are the same;
    // Timer and IsOnRun take no part. Entities compare by GUID (entity
    // equality); two empty references are equal.
    friend bool operator==(const WaitAndEntityCallbackCommand& a, const WaitAndEntityCallbackCommand& b);
    int GetHashCode() const;
};

}  // namespace Commands

template <>
struct std::hash<Commands::WaitAndCallbackCommand> {
    std::size_t operator()(const Commands::WaitAndCallbackCommand& c) const noexcept {
        return std::hash<ZEMTFramework::Core::Guid>{}(c.Commandguid);
    }
};

template <>
struct std::hash<Commands::WaitAndEntityCallbackCommand> {
    std::size_t operator()(const Commands::WaitAndEntityCallbackCommand& c) const noexcept {
        return static_cast<std::size_t>(static_cast<unsigned>(c.GetHashCode()));
    }
};
