#pragma once
// Resolver record of Components::RadiusComponent.
#include <tuple>

#include "components/RadiusComponent.h"
#include "serialization/IResolver.h"
#include "serialization/MessagePackFormatters.h"

namespace ZEMTFramework::Core {

struct RadiusComponentResolver : IData {
    float Radius = 0.0f;

    RadiusComponentResolver In(Components::RadiusComponent& data) {
        ZEMTFramework::Serialize::CallBeforeSyncAndSave(data, *this);
        Radius = data.Radius;
        return *this;
    }
    void Out(Components::RadiusComponent& data) {
        ZEMTFramework::Serialize::CallLoad(data, *this);
        data.Radius = Radius;
        ZEMTFramework::Serialize::CallAfterSync(data);
    }
    void Out(Entity& entity);

    static constexpr auto MessagePackFields() { return std::tuple{&RadiusComponentResolver::Radius}; }
};

}  // namespace ZEMTFramework::Core
