/*
 * Carries the ID text between an ActorContainerID and its serialized form, running the
 * serialization hooks around each copy.
 */
#pragma once
// Resolver record of ActorContainerID.
#include <tuple>

#include "core/types/ActorContainerID.h"
#include "serialization/wire/IResolver.h"
#include "serialization/wire/MessagePackFormatters.h"

namespace ZEMTFramework::Core {

struct ActorContainerIDResolver : IData {
    std::string ID;

    ActorContainerIDResolver In(ActorContainerID& data) {
        // Runs before ID is read, so a change the hook makes to the component still reaches the
        // record.
        ZEMTFramework::Serialize::CallBeforeSyncAndSave(data, *this);
        ID = data.GetID();
        return *this;
    }
    void Out(ActorContainerID& data) {
        ZEMTFramework::Serialize::CallLoad(data, *this);
        data.SetID(ID);
        ZEMTFramework::Serialize::CallAfterSync(data);
    }
    void Out(Entity& entity);

    static constexpr auto MessagePackFields() { return std::tuple{&ActorContainerIDResolver::ID}; }
};

}  // namespace ZEMTFramework::Core
