#pragma once
// Sound: play and stop clips for an owner, volumes and the sound switch.
// Every sender addresses world 0. Clips are assets, compared by identity and
// kept loaded by whoever loaded them.
#include <cstdint>

#include "commands/records/RecordRefs.h"
#include "core/base/Attributes.h"

namespace Commands {

// Music is played at the music volume and replaces the music playing; FX
// and Default are effects at the sound-effect volume.
enum class SoundType : std::int32_t {
    Default = 0,
    FX = 1,
    Music = 2,
};

// Volumes are on an audio source's scale: 0 silent, 1 full.

// Set the music and sound-effect volumes alike.
struct ChangeGlobalVolumeCommand : ZEMTFramework::Core::IGlobalCommand {
    float Volume = 0.f;
};

// Set the music volume (IsMusic) or the sound-effect volume.
ZEMT_DOC(Doc::Sound, "changes the sound volume")
struct ChangeVolumeCommand : ZEMTFramework::Core::IGlobalCommand {
    bool IsMusic = false;
    float Volume = 0.f;
};

// Play `Clip` for `Owner`; a StopSoundCommand with the same owner and clip
// stops it. No clip: no sound.
ZEMT_DOC(Doc::Sound, "plays a sound")
struct PlaySoundCommand : ZEMTFramework::Core::IGlobalCommand {
    ZEMTFramework::Core::Guid Owner;
    engine::AudioClip* Clip = nullptr;
    SoundType AudioType = SoundType::Default;
    bool IsRepeatable = false;
};

// As PlaySoundCommand, with the volume scaled by the custom volume of the
// identifier `CustomVolumeId` when one is set.
ZEMT_DOC(Doc::Sound, "plays a sound with a custom volume")
struct PlaySoundWithCustomVolumeCommand : ZEMTFramework::Core::IGlobalCommand {
    ZEMTFramework::Core::Guid Owner;
    engine::AudioClip* Clip = nullptr;
    SoundType AudioType = SoundType::Default;
    bool IsRepeatable = false;
    int CustomVolumeId = 0;
};

// Stop the first source that plays `Clip` (compared by identity) for
// `Owner`.
ZEMT_DOC(Doc::Sound, "stops a sound")
struct StopSoundCommand : ZEMTFramework::Core::IGlobalCommand {
    ZEMTFramework::Core::Guid Owner;
    engine::AudioClip* Clip = nullptr;
};

// Switch sound on or off.
ZEMT_DOC(Doc::Sound, "the sound options changed")
struct UpdateSoundOptionsCommand : ZEMTFramework::Core::IGlobalCommand {
    bool IsSoundOn = false;
};

}  // namespace Commands
