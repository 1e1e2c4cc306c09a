#pragma once
// Resolver record of Components::TransformComponent.
#include <tuple>

#include "components/TransformComponent.h"
#include "serialization/IResolver.h"
#include "serialization/MessagePackFormatters.h"
#include "serialization/SerializableVectors.h"

namespace ZEMTFramework::Core {

struct TransformComponentResolver : IData {
    Vector3Serialize PositionSave;
    Vector3Serialize RotationSave;

    TransformComponentResolver In(Components::TransformComponent& data) {
        ZEMTFramework::Serialize::CallBeforeSyncAndSave(data, *this);
        PositionSave = data.PositionSave;
        RotationSave = data.RotationSave;
        return *this;
    }
    void Out(Components::TransformComponent& data) {
        ZEMTFramework::Serialize::CallLoad(data, *this);
        data.PositionSave = PositionSave;
        data.RotationSave = RotationSave;
        ZEMTFramework::Serialize::CallAfterSync(data);
    }
    void Out(Entity& entity);

    static constexpr auto MessagePackFields() { return std::tuple{&TransformComponentResolver::PositionSave, &TransformComponentResolver::RotationSave}; }
};

}  // namespace ZEMTFramework::Core
