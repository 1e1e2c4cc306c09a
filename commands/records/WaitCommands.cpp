/*
 * Equality and hash of WaitAndEntityCallbackCommand rest on the same two fields, so equal records
 * hash alike.
 */
#include "commands/records/WaitCommands.h"

#include "core/ecs/Entity.h"

namespace Commands {

namespace {

bool SameEntity(const ZEMTFramework::Core::Entity* a, const ZEMTFramework::Core::Entity* b) {
    // With a null on either side no GUID is read; the result is true only when both are null.
    if (a == nullptr || b == nullptr) return a == b;
    return a->GetGUID() == b->GetGUID();
}

}  // namespace

bool operator==(const WaitAndEntityCallbackCommand& a, const WaitAndEntityCallbackCommand& b) {
    return a.CallBack == b.CallBack && SameEntity(a.CallBackWaiter, b.CallBackWaiter);
}

int WaitAndEntityCallbackCommand::GetHashCode() const {
    const int callback = static_cast<int>(static_cast<unsigned>(CallBack.Hash()));
    const int waiter = CallBackWaiter != nullptr ? CallBackWaiter->GetGUID().GetHashCode() : 0;
    // Unsigned arithmetic wraps, where signed overflow would be undefined.
    return static_cast<int>(static_cast<unsigned>(callback) * 31u + static_cast<unsigned>(waiter));
}

}  // namespace Commands
