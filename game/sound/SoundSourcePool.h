#pragma once
// What both sound systems do alike with their pool of sources: they read
// world 0's volumes, take every audio source under their actor once (none
// loops until asked to), and play on the first free one. An entry of either
// pool is a PooledSoundSource with what its system adds.
#include <cstddef>
#include <utility>
#include <vector>

#include "commands/records/SoundCommands.h"
#include "components/base/SoundVolumeComponent.h"
#include "core/base/Guid.h"
#include "engine/audio/Audio.h"
#include "engine/base/Object.h"
#include "engine/scene/GameObject.h"

namespace Game {

// The music the sound system starts when it initialises.
class DefaultMusicMonoComponent : public engine::Behaviour {
public:
    engine::Handle<engine::AudioClip> AudioClip;
};

// One source of a pool and the sound it plays for whom.
struct PooledSoundSource {
    engine::Handle<engine::AudioSource> AudioSource;
    ZEMTFramework::Core::Guid Owner;
    Commands::SoundType AudioType = Commands::SoundType::Default;
    bool IsRepeatable = false;
    bool isBusy = false;

    // A sound that ended frees its source by itself.
    bool IsBusy() const { return isBusy && AudioSource && AudioSource->isPlaying(); }
    // Plays `clip` for `owner` (when its source is there).
    bool Plays(const ZEMTFramework::Core::Guid& owner, const engine::AudioClip* clip) const {
        const engine::AudioSource* source = AudioSource.Get();
        return Owner == owner && source && source->clip.Get() == clip;
    }
    // Marks the entry busy with a sound for `owner`; its source, for the
    // caller to set the volume and Play().
    engine::AudioSource* Take(const ZEMTFramework::Core::Guid& owner, Commands::SoundType type, bool repeatable,
                              engine::AudioClip* clip) {
        isBusy = true;
        Owner = owner;
        IsRepeatable = repeatable;
        AudioType = type;
        engine::AudioSource* source = AudioSource.Get();
        source->clip = clip;
        source->loop = repeatable;
        return source;
    }

protected:
    // Stops the source and makes the entry free and typeless.
    void ReleaseSource() {
        if (engine::AudioSource* source = AudioSource.Get()) {
            source->Stop();
            source->clip = nullptr;
            source->loop = false;
        }
        isBusy = false;
        Owner = {};
        AudioType = Commands::SoundType::Default;
        IsRepeatable = false;
    }
};

}  // namespace Game

namespace Game::SoundSourcePool {

// World 0's volumes, or null with a warning: then all is silent.
Components::SoundVolumeComponent* WorldVolumes();

// The pool: every audio source under `root`, inactive ones too.
template <class Container>
void Gather(engine::GameObject* root, std::vector<Container>& pool) {
    pool.reserve(32);
    if (!root) return;
    std::vector<engine::AudioSource*> sources;
    root->GetComponentsInChildren(sources, true);
    for (engine::AudioSource* source : sources) {
        Container entry;
        entry.AudioSource = source;
        pool.push_back(std::move(entry));
    }
}

template <class Container>
void StopLooping(std::vector<Container>& pool) {
    for (auto& entry : pool)
        if (engine::AudioSource* source = entry.AudioSource.Get()) source->loop = false;
}

// The first entry that is free and still has its source, or -1.
// The first entry that plays `clip` for `owner` and passes `also`, or -1.
template <class Container, class Also>
int PlayingIndex(const std::vector<Container>& pool, const ZEMTFramework::Core::Guid& owner,
                 const engine::AudioClip* clip, Also also) {
    for (std::size_t i = 0; i < pool.size(); ++i)
        if (also(pool[i]) && pool[i].Plays(owner, clip)) return static_cast<int>(i);
    return -1;
}

template <class Container>
int FreeIndex(const std::vector<Container>& pool) {
    for (std::size_t i = 0; i < pool.size(); ++i)
        if (!pool[i].IsBusy() && pool[i].AudioSource) return static_cast<int>(i);
    return -1;
}

// The clip of the DefaultMusicMonoComponent on `root`, or null.
engine::AudioClip* DefaultMusic(engine::GameObject* root);
// Logs that no source was free to play `clip`.
void LogNoFreeSource(const engine::AudioClip& clip);

// The first free entry to play `clip` on, or null; a full pool is logged
// unless `logWhenFull` is off.
template <class Container>
Container* FreeEntry(std::vector<Container>& pool, const engine::AudioClip& clip, bool logWhenFull = true) {
    const int index = FreeIndex(pool);
    if (index >= 0) return &pool[static_cast<std::size_t>(index)];
    if (logWhenFull) LogNoFreeSource(clip);
    return nullptr;
}

}  // namespace Game::SoundSourcePool
