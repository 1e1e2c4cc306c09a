/*
 * First-match searches by integer id: one finds a volume factor, the other turns a held sound into
 * a play command. Both overwrite their output on a miss too, so no old value survives a failed
 * call.
 */
#include "game/sound/SoundComponents.h"

#include "core/ecs/Entity.h"
#include "engine/audio/AudioClip.h"

namespace Components {

bool SoundCustomVolumeComponent::TryGetVolume(int customVolumeId, float& volume) const {
    for (const auto& record : idToVolumeContainers) {
        if (record.Id && record.Id->Id() == customVolumeId) {
            volume = record.Volume;
            return true;
        }
    }
    // A factor of 0 means silence, so a caller that wants an unknown id at full volume must set 1
    // itself.
    volume = 0.f;
    return false;
}

bool CustomVolumeSoundsHolderComponent::TryGetPlaySoundWithCustomVolumeCommand(
    int soundId, Commands::PlaySoundWithCustomVolumeCommand& command) const {
    command = {};
    for (const auto& entry : audioAndIDs) {
        if (!entry.SoundIdentifier || !entry.SoundCustomVolumeIdentifier) continue;
        if (entry.SoundIdentifier->Id() != soundId) continue;
        if (GetOwner()) command.Owner = GetOwner()->GetGUID();
        // The command gets a bare pointer; the entry keeps its share in the clip.
        command.Clip = entry.AudioClip.get();
        command.AudioType = entry.SoundType;
        command.IsRepeatable = entry.IsRepeatable;
        command.CustomVolumeId = entry.SoundCustomVolumeIdentifier->Id();
        return true;
    }
    return false;
}

}  // namespace Components
