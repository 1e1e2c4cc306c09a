/*
 * Carries the component's version through serialization: In copies it into the record, Out writes
 * it back.
 */
#pragma once
// Resolver record of Components::AppVersionComponent.
#include <tuple>

#include "components/base/AppVersionComponent.h"
#include "serialization/wire/IResolver.h"
#include "serialization/wire/MessagePackFormatters.h"

namespace ZEMTFramework::Core {

struct AppVersionComponentResolver : IData {
    int Version = 0;

    // The hook runs before the read, so a version it changes is the one copied.
    AppVersionComponentResolver In(Components::AppVersionComponent& data) {
        ZEMTFramework::Serialize::CallBeforeSyncAndSave(data, *this);
        Version = data.GetVersion();
        return *this;
    }
    void Out(Components::AppVersionComponent& data) {
        ZEMTFramework::Serialize::CallLoad(data, *this);
        data.SetVersion(Version);
        // Comes last, so the hook sees the version already set.
        ZEMTFramework::Serialize::CallAfterSync(data);
    }
    void Out(Entity& entity);

    static constexpr auto MessagePackFields() { return std::tuple{&AppVersionComponentResolver::Version}; }
};

}  // namespace ZEMTFramework::Core
