#pragma once
// Resolver record of ActorContainerID.
#include <tuple>

#include "core/ecs/ActorContainerID.h"
#include "serialization/IResolver.h"
#include "serialization/MessagePackFormatters.h"

namespace ZEMTFramework::Core {

struct ActorContainerIDResolver : IData {
    std::string ID;

    ActorContainerIDResolver In(ActorContainerID& data) {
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
