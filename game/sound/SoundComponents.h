#pragma once
// The sound entity's custom volume levels, the lock tag that mutes the
// custom sound system, and the catalogue of sounds a game state plays.
#include <memory>
#include <vector>

#include "commands/records/SoundCommands.h"
#include "core/base/Markers.h"
#include "core/types/BaseComponent.h"
#include "engine/Fwd.h"
#include "game/sound/SoundIdentifiers.h"

namespace Components {

// While an entity of the sound system's world carries it, all sound is muted.
ZEMT_DOC(Doc::Sound, Doc::Tag, "mutes all sound while present")
ZEMT_COMPONENT
class SoundLockerTagComponent : public ZEMTFramework::Core::BaseComponent {};

struct IdToVolumeContainer {
    std::shared_ptr<Game::SoundCustomVolumeIdentifier> Id;
    float Volume = 1.f;
};

ZEMT_DOC(Doc::Sound, Doc::Audio, "the custom volume of the entity's sounds")
ZEMT_COMPONENT
class SoundCustomVolumeComponent : public ZEMTFramework::Core::BaseComponent {
public:
    std::vector<IdToVolumeContainer> idToVolumeContainers;

    // The factor of the first record with that id; 0 and false otherwise.
    bool TryGetVolume(int customVolumeId, float& volume) const;
};

struct CustomVolumeSoundAndID {
    std::shared_ptr<Game::SoundIdentifier> SoundIdentifier;
    std::shared_ptr<engine::AudioClip> AudioClip;
    bool IsRepeatable = false;
    Commands::SoundType SoundType = Commands::SoundType::Default;
    std::shared_ptr<Game::SoundCustomVolumeIdentifier> SoundCustomVolumeIdentifier;
};

ZEMT_COMPONENT
class CustomVolumeSoundsHolderComponent : public ZEMTFramework::Core::BaseComponent {
public:
    std::vector<CustomVolumeSoundAndID> audioAndIDs;

    // The command for the first entry of that sound id, owned by this
    // component's entity; entries lacking an identifier are passed over.
    // False and an empty command when none has it.
    bool TryGetPlaySoundWithCustomVolumeCommand(int soundId, Commands::PlaySoundWithCustomVolumeCommand& command) const;
};

}  // namespace Components
