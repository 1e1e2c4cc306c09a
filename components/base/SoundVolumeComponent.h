/*
 * Holds the world's sound settings as public fields with no logic: a switch that starts on and two
 * volumes that start at 1.
 */
#pragma once
#include "core/base/Markers.h"
#include "core/types/BaseComponent.h"
#include "core/types/IComponent.h"
#include "serialization/wire/ISavebleComponent.h"

namespace Components {

// Sound settings, one per world; only the on/off switch is saved.
ZEMT_DOC(Doc::Sound, Doc::Save, "the player's sound and music volume, saved with the player")
ZEMT_COMPONENT
class SoundVolumeComponent : public ZEMTFramework::Core::BaseComponent,
                             public ZEMTFramework::Core::IWorldSingleComponent,
                             public ISavebleComponent {
public:
    ZEMT_FIELD(0) ZEMT_STORED bool IsSoundOn = true;
    // Independent of the switch: turning IsSoundOn off leaves both volumes as they were.
    ZEMT_STORED float MusicVolume = 1.0f;
    ZEMT_STORED float SoundVolume = 1.0f;
};

}  // namespace Components
