/*
 * Turns global sound commands into work on pooled sources and keeps their volumes in step with the
 * settings, the custom factors and the lock. Both play commands become a Request for PlaySound,
 * which passes music on to PlayMusic so that the old track is stopped first. GetVolume alone works
 * out a level, so a changed setting or a lifted lock is applied by running ApplyVolumes over the
 * entries. UpdateLocal polls for lock tags and acts only when their presence changes.
 */
#include "game/sound/SoundCustomGlobalSystem.h"

#include <string>

#include "commands/CommandBus.h"
#include "core/bridge/Actor.h"
#include "game/sound/SoundSourcePool.h"

namespace Game {

void CustomSoundSourceContainer::Stop() {
    ReleaseSource();
    CustomVolumeId = 0;
}

}  // namespace Game

namespace Systems {

using Commands::SoundType;
using ZEMTFramework::Core::EntityManager;

// The order matters: without the volume component GetVolume gives 0 and the default music would
// start silent, and the sources must be gathered before anything can play on them.
void SoundCustomGlobalSystem::InitSystem() {
    volumeComponent = Game::SoundSourcePool::WorldVolumes();
    Game::SoundSourcePool::Gather(actor ? actor->gameObject() : nullptr, soundSources);
    SetupSoundGroup();
    // Volume id 0 leaves the default music at the plain music volume unless a custom record has
    // that id.
    if (engine::AudioClip* music =
            actor && !IsDisposed() ? Game::SoundSourcePool::DefaultMusic(actor->gameObject()) : nullptr)
        PlaySound({GetOwner()->GetGUID(), music, SoundType::Music, true, 0, true});
    if (GetOwner() && GetOwner()->GetWorld())
        soundLockersFilter =
            GetOwner()->GetWorld()->GetFilter(ZEMTFramework::Core::Filter::Get<Components::SoundLockerTagComponent>());
}

void SoundCustomGlobalSystem::SetupSoundGroup() { Game::SoundSourcePool::StopLooping(soundSources); }

void SoundCustomGlobalSystem::UpdateLocal() {
    if (!soundLockersFilter) return;
    // Refreshed before counting, so that the count takes in tags added or removed since the last
    // update.
    soundLockersFilter->ForceUpdateFilter();
    const bool lockers = soundLockersFilter->Count() > 0;
    if (lockers && !isLocked) LockSound();
    else if (!lockers && isLocked) UnlockSound();
}

// Sources are turned down, not stopped, so sounds run on unheard and come back partway through.
// The flag makes GetVolume return 0 for anything started meanwhile.
void SoundCustomGlobalSystem::LockSound() {
    isLocked = true;
    for (auto& entry : soundSources)
        if (engine::AudioSource* source = entry.AudioSource.Get()) source->volume = 0.f;
}

void SoundCustomGlobalSystem::UnlockSound() {
    // Cleared first, because GetVolume returns 0 for as long as it is set.
    isLocked = false;
    ApplyVolumes(false);
}

void SoundCustomGlobalSystem::ApplyVolumes(bool busyOnly) {
    for (auto& entry : soundSources) {
        if (busyOnly && !entry.IsBusy()) continue;
        if (engine::AudioSource* source = entry.AudioSource.Get())
            source->volume = GetVolume(entry.AudioType, entry.CustomVolumeId);
    }
}

// The level is the type's volume times the custom factor: an effect at SoundVolume 0.5 with a
// factor of 0.6 plays at 0.3. Default sounds use the effect volume, as only Music has its own.
float SoundCustomGlobalSystem::GetVolume(SoundType type, int customVolumeId) const {
    if (isLocked || !volumeComponent || !volumeComponent->IsSoundOn) return 0.f;
    const float base = type == SoundType::Music ? volumeComponent->MusicVolume : volumeComponent->SoundVolume;
    float factor = 1.f;
    // TryGetVolume writes 0 on a miss, so the factor has to be put back to 1 or a sound with an
    // unknown id would be silent.
    if (!soundCustomVolumeComponent || !soundCustomVolumeComponent->TryGetVolume(customVolumeId, factor)) factor = 1.f;
    return base * factor;
}

// A request made while sound is off or locked still takes a source and plays at volume 0, so it
// can become audible once sound returns.
void SoundCustomGlobalSystem::PlaySound(const Request& request) {
    if (!request.Clip) return;
    if (request.AudioType == SoundType::Music) {
        PlayMusic(request);
        return;
    }
    Game::CustomSoundSourceContainer* entry =
        Game::SoundSourcePool::FreeEntry(soundSources, *request.Clip, request.logWhenFull);
    if (!entry) return;
    engine::AudioSource* source = entry->Take(request.Owner, request.AudioType, request.IsRepeatable, request.Clip);
    entry->CustomVolumeId = request.CustomVolumeId;
    source->volume = GetVolume(request.AudioType, request.CustomVolumeId);
    source->Play();
}

// The current track is stopped before a free entry is sought, so its source can serve the new one;
// with a single source the change would otherwise find none.
void SoundCustomGlobalSystem::PlayMusic(const Request& request) {
    for (std::size_t i = 0; i < soundSources.size(); ++i) {
        if (soundSources[i].AudioType == SoundType::Music) {
            ForceStop(i);
            break;
        }
    }
    // The loop above looks only at music. This also ends a playing entry of the same owner and
    // clip that was started as another type, so a looping clip is not doubled.
    if (request.IsRepeatable) StopFromSource(request.Owner, request.Clip);
    Game::CustomSoundSourceContainer* entry = Game::SoundSourcePool::FreeEntry(soundSources, *request.Clip);
    if (!entry) return;
    engine::AudioSource* source = entry->Take(request.Owner, SoundType::Music, request.IsRepeatable, request.Clip);
    entry->CustomVolumeId = request.CustomVolumeId;
    source->Play();
    source->volume = GetVolume(SoundType::Music, request.CustomVolumeId);
}

// Stops at most one entry per call, so two copies of a clip from one owner need two stop commands.
// No match is not an error.
void SoundCustomGlobalSystem::StopFromSource(const ZEMTFramework::Core::Guid& owner, const engine::AudioClip* clip) {
    const int index = Game::SoundSourcePool::PlayingIndex(soundSources, owner, clip,
                                                          [](const Game::CustomSoundSourceContainer&) { return true; });
    if (index >= 0) ForceStop(static_cast<std::size_t>(index));
}

void SoundCustomGlobalSystem::ForceStop(std::size_t index) { soundSources[index].Stop(); }

void SoundCustomGlobalSystem::CommandGlobalReact(const Commands::PlaySoundWithCustomVolumeCommand& c) {
    PlaySound({c.Owner, c.Clip, c.AudioType, c.IsRepeatable, c.CustomVolumeId, true});
}

// A plain request with no free source is logged as well: a sound that is
// silently lost is hard to find.
void SoundCustomGlobalSystem::CommandGlobalReact(const Commands::PlaySoundCommand& c) {
    PlaySound({c.Owner, c.Clip, c.AudioType, c.IsRepeatable, 0, true});
}

void SoundCustomGlobalSystem::CommandGlobalReact(const Commands::StopSoundCommand& c) {
    StopFromSource(c.Owner, c.Clip);
}

void SoundCustomGlobalSystem::CommandGlobalReact(const Commands::UpdateSoundOptionsCommand& c) {
    if (volumeComponent) volumeComponent->IsSoundOn = c.IsSoundOn;
    // Busy entries are enough here, since an idle one gets its volume when it is next played.
    ApplyVolumes(true);
}

void SoundCustomGlobalSystem::CommandGlobalReact(const Commands::ChangeVolumeCommand& c) {
    if (volumeComponent) (c.IsMusic ? volumeComponent->MusicVolume : volumeComponent->SoundVolume) = c.Volume;
    ApplyVolumes(false);
}

// Stops music as well as effects, and the default music is not started again here.
void SoundCustomGlobalSystem::CommandGlobalReact(const Commands::ResetStateCommand&) {
    for (std::size_t i = 0; i < soundSources.size(); ++i) ForceStop(i);
}

void SoundCustomGlobalSystem::CommandGlobalReact(const Commands::ChangeGlobalVolumeCommand& c) {
    if (volumeComponent) volumeComponent->MusicVolume = volumeComponent->SoundVolume = c.Volume;
    ApplyVolumes(false);
}

// The sources are touched only while the entity manager is alive; the base class is disposed of in
// either case.
void SoundCustomGlobalSystem::Dispose() {
    BaseSystem::Dispose();
    if (!EntityManager::IsAlive()) return;
    for (auto& entry : soundSources)
        if (engine::AudioSource* source = entry.AudioSource.Get()) source->Stop();
}

}  // namespace Systems
