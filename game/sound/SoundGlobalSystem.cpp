/*
 * Plays effects at once and fades music in and out over pooled sources, driven by global commands.
 * PlaySound or PlayMusic takes a free entry; Stop marks it as fading out, and the end of that fade
 * calls the container's own Stop, which frees it. During a change of track the old and the new
 * music therefore hold separate sources. Fade callbacks find their entry by index, so soundSources
 * must not be reordered or shrunk after InitSystem.
 */
#include "game/sound/SoundGlobalSystem.h"

#include <string>

#include "commands/CommandBus.h"
#include "core/bridge/Actor.h"
#include "engine/tween/Tweens.h"
#include "game/sound/SoundSourcePool.h"

namespace Game {

// The fade is killed before the source is released; left running, it would go on writing the
// volume of whatever sound takes the source next.
void SoundSourceContainer::Stop() {
    AudioTween.Kill();
    AudioTween = {};
    isFadingOut = false;
    ReleaseSource();
}

}  // namespace Game

namespace Systems {

using Commands::SoundType;
using ZEMTFramework::Core::EntityManager;

namespace {
// The getter reads the live volume, so a fade-out that interrupts a fade-in at 0.3 goes down from
// 0.3 and does not jump to full volume first.
engine::Tween FadeVolume(engine::AudioSource* source, float to) {
    return engine::Tweens::To<float>(
        source, [source] { return source->volume; }, [source](float v) { source->volume = v; }, to,
        SoundGlobalSystem::FadeSeconds);
}
}  // namespace

void SoundGlobalSystem::InitSystem() {
    // Must be set before the default music is requested, because PlaySound drops every request
    // while this is null.
    volumeComponent = Game::SoundSourcePool::WorldVolumes();
    Game::SoundSourcePool::Gather(actor ? actor->gameObject() : nullptr, soundSources);
    SetupSoundGroup();
    if (engine::AudioClip* music =
            actor && !IsDisposed() ? Game::SoundSourcePool::DefaultMusic(actor->gameObject()) : nullptr)
        PlaySound({.Owner = GetOwner()->GetGUID(), .Clip = music, .AudioType = SoundType::Music, .IsRepeatable = true});
}

void SoundGlobalSystem::SetupSoundGroup() { Game::SoundSourcePool::StopLooping(soundSources); }

// A request made while sound is off is lost, not queued: switching sound on later does not start
// it.
void SoundGlobalSystem::PlaySound(const Commands::PlaySoundCommand& command) {
    if (!command.Clip || !volumeComponent || !volumeComponent->IsSoundOn) return;
    if (command.AudioType == SoundType::Music) {
        PlayMusic(command);
        return;
    }
    Game::SoundSourceContainer* entry = Game::SoundSourcePool::FreeEntry(soundSources, *command.Clip);
    if (!entry) return;
    // A source that ended by itself may still hold its old fade.
    entry->Stop();
    engine::AudioSource* source = entry->Take(command.Owner, command.AudioType, command.IsRepeatable, command.Clip);
    source->volume = volumeComponent->SoundVolume;
    source->Play();
}

// Relies on the checks in PlaySound: the clip and the volume component are used here untested. The
// old track keeps its source while it fades, so a change needs a spare one. With two sources, a
// further change within the same second finds both busy and is dropped.
void SoundGlobalSystem::PlayMusic(const Commands::PlaySoundCommand& command) {
    // A track already fading out is no longer the music: the one to stop is
    // the first that still plays as music.
    for (std::size_t i = 0; i < soundSources.size(); ++i) {
        if (soundSources[i].AudioType == SoundType::Music && !soundSources[i].isFadingOut) {
            Stop(i);
            break;
        }
    }
    // The track stopped above is now fading and is passed over, so this can only reach another
    // entry with the same owner and clip, such as one started as an effect.
    if (command.IsRepeatable) StopFromSource(command.Owner, command.Clip);
    Game::SoundSourceContainer* entry = Game::SoundSourcePool::FreeEntry(soundSources, *command.Clip);
    if (!entry) return;
    entry->Stop();
    engine::AudioSource* source = entry->Take(command.Owner, SoundType::Music, command.IsRepeatable, command.Clip);
    source->Play();
    entry->AudioTween = FadeVolume(source, volumeComponent->MusicVolume);
}

void SoundGlobalSystem::Stop(std::size_t index) {
    Game::SoundSourceContainer& entry = soundSources[index];
    engine::AudioSource* source = entry.AudioSource.Get();
    if (!source) return;
    // Ends a fade-in that is still running, or two tweens would write the same volume in opposite
    // directions.
    entry.AudioTween.Kill();
    entry.isFadingOut = true;
    // Dispose kills this fade before the system goes, so the completion
    // never outlives it.
    entry.AudioTween = FadeVolume(source, 0.f).OnComplete([this, index] {
        Game::SoundSourceContainer& faded = soundSources[index];
        // The handle is emptied first, so that Stop does not kill the very tween whose completion
        // is running.
        faded.AudioTween = {};
        faded.Stop();
    });
}

// Fading entries do not match, so a repeated stop command does not restart a fade; it reaches the
// next live copy, if there is one.
void SoundGlobalSystem::StopFromSource(const ZEMTFramework::Core::Guid& owner, const engine::AudioClip* clip) {
    const int index = Game::SoundSourcePool::PlayingIndex(
        soundSources, owner, clip, [](const Game::SoundSourceContainer& entry) { return !entry.isFadingOut; });
    if (index >= 0) Stop(static_cast<std::size_t>(index));
}

void SoundGlobalSystem::CommandGlobalReact(const Commands::PlaySoundCommand& command) { PlaySound(command); }

void SoundGlobalSystem::CommandGlobalReact(const Commands::StopSoundCommand& command) {
    // A stop after Dispose would start a new fade whose completion holds this system, with nothing
    // left to kill it.
    if (!IsDisposed()) StopFromSource(command.Owner, command.Clip);
}

// Only the flag changes: sounds already playing go on, and PlaySound refuses new ones while it is
// false.
void SoundGlobalSystem::CommandGlobalReact(const Commands::UpdateSoundOptionsCommand& command) {
    if (volumeComponent) volumeComponent->IsSoundOn = command.IsSoundOn;
}

void SoundGlobalSystem::CommandGlobalReact(const Commands::ChangeVolumeCommand& command) {
    if (!volumeComponent) return;
    (command.IsMusic ? volumeComponent->MusicVolume : volumeComponent->SoundVolume) = command.Volume;
    for (auto& entry : soundSources) {
        // Compares two truth values, so a change of the effect volume reaches Default and FX
        // entries alike and leaves music alone.
        if ((entry.AudioType == SoundType::Music) != command.IsMusic) continue;
        if (engine::AudioSource* source = entry.AudioSource.Get()) source->volume = command.Volume;
    }
}

void SoundGlobalSystem::Dispose() {
    BaseSystem::Dispose();
    if (!EntityManager::IsAlive()) return;
    for (auto& entry : soundSources) {
        // Each fade is killed before its source is stopped, so no completion runs and the entries
        // keep their type and fading mark.
        entry.AudioTween.Kill();
        entry.AudioTween = {};
        if (engine::AudioSource* source = entry.AudioSource.Get()) source->Stop();
    }
}

}  // namespace Systems
