#pragma once
// Resolver record of Components::SoundVolumeComponent.
#include <tuple>

#include "components/SoundVolumeComponent.h"
#include "serialization/IResolver.h"
#include "serialization/MessagePackFormatters.h"

namespace ZEMTFramework::Core {

struct SoundVolumeComponentResolver : IData {
    bool IsSoundOn = false;

    SoundVolumeComponentResolver In(Components::SoundVolumeComponent& data) {
        ZEMTFramework::Serialize::CallBeforeSyncAndSave(data, *this);
        IsSoundOn = data.IsSoundOn;
        return *this;
    }
    void Out(Components::SoundVolumeComponent& data) {
        ZEMTFramework::Serialize::CallLoad(data, *this);
        data.IsSoundOn = IsSoundOn;
        ZEMTFramework::Serialize::CallAfterSync(data);
    }
    void Out(Entity& entity);

    static constexpr auto MessagePackFields() { return std::tuple{&SoundVolumeComponentResolver::IsSoundOn}; }
};

}  // namespace ZEMTFramework::Core
