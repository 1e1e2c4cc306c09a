#pragma once
// Resolver record of Components::SavePositionComponent.
#include <tuple>

#include "components/SavePositionComponent.h"
#include "serialization/IResolver.h"
#include "serialization/MessagePackFormatters.h"
#include "serialization/SerializableVectors.h"

namespace ZEMTFramework::Core {

struct SavePositionComponentResolver : IData {
    Vector3Serialize Position;
    Vector3Serialize Rotation;

    SavePositionComponentResolver In(Components::SavePositionComponent& data) {
        ZEMTFramework::Serialize::CallBeforeSyncAndSave(data, *this);
        Position = data.Position;
        Rotation = data.Rotation;
        return *this;
    }
    void Out(Components::SavePositionComponent& data) {
        ZEMTFramework::Serialize::CallLoad(data, *this);
        data.Position = Position;
        data.Rotation = Rotation;
        ZEMTFramework::Serialize::CallAfterSync(data);
    }
    void Out(Entity& entity);

    static constexpr auto MessagePackFields() {
        return std::tuple{&SavePositionComponentResolver::Position, &SavePositionComponentResolver::Rotation};
    }
};

}  // namespace ZEMTFramework::Core
