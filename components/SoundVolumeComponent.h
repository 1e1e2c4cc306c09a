#pragma once
#include "components/ISavebleComponent.h"
#include "core/BaseComponent.h"
#include "core/Markers.h"

namespace Components {

// Sound settings; only the on/off switch is saved.
ZEMT_COMPONENT
class SoundVolumeComponent : public ZEMTFramework::Core::BaseComponent, public ISavebleComponent {
public:
    ZEMT_FIELD(0) bool IsSoundOn = true;
    float MusicVolume = 1.0f;
    float SoundVolume = 1.0f;
};

}  // namespace Components
