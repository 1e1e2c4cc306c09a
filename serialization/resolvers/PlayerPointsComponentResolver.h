#pragma once
// Resolver record of Components::PlayerPointsComponent.
#include <tuple>

#include "components/PlayerPointsComponent.h"
#include "serialization/IResolver.h"
#include "serialization/MessagePackFormatters.h"

namespace ZEMTFramework::Core {

struct PlayerPointsComponentResolver : IData {
    int value = 0;

    PlayerPointsComponentResolver In(Components::PlayerPointsComponent& data) {
        ZEMTFramework::Serialize::CallBeforeSyncAndSave(data, *this);
        return *this;
    }
    void Out(Components::PlayerPointsComponent& data) {
        ZEMTFramework::Serialize::CallLoad(data, *this);
        ZEMTFramework::Serialize::CallAfterSync(data);
    }
    void Out(Entity& entity);

    static constexpr auto MessagePackFields() { return std::tuple{&PlayerPointsComponentResolver::value}; }
};

}  // namespace ZEMTFramework::Core
