#pragma once
// Resolver record of Components::ViewReadyTagComponent.
#include <tuple>

#include "components/ViewReadyTagComponent.h"
#include "serialization/IResolver.h"
#include "serialization/MessagePackFormatters.h"

namespace ZEMTFramework::Core {

struct ViewReadyTagComponentResolver : IData {

    ViewReadyTagComponentResolver In(Components::ViewReadyTagComponent& data) {
        ZEMTFramework::Serialize::CallBeforeSyncAndSave(data, *this);
        return *this;
    }
    void Out(Components::ViewReadyTagComponent& data) {
        ZEMTFramework::Serialize::CallLoad(data, *this);
        ZEMTFramework::Serialize::CallAfterSync(data);
    }
    void Out(Entity& entity);

    static constexpr auto MessagePackFields() { return std::tuple{}; }
};

}  // namespace ZEMTFramework::Core
