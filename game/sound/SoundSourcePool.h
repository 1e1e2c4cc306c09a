#pragma once
// What both sound systems do alike with their pool of sources: they read
// world 0's volumes, take every audio source under their actor once (none
// loops until asked to), and play on the first free one.
#include <cstddef>
#include <vector>

#include "components/base/SoundVolumeComponent.h"
#include "engine/audio/Audio.h"
#include "engine/scene/GameObject.h"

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
    for (engine::AudioSource* source : sources) pool.push_back({.AudioSource = source});
}

template <class Container>
void StopLooping(std::vector<Container>& pool) {
    for (auto& entry : pool)
        if (engine::AudioSource* source = entry.AudioSource.Get()) source->loop = false;
}

// The first entry that is free and still has its source, or -1.
template <class Container>
int FreeIndex(const std::vector<Container>& pool) {
    for (std::size_t i = 0; i < pool.size(); ++i)
        if (!pool[i].IsBusy() && pool[i].AudioSource) return static_cast<int>(i);
    return -1;
}

}  // namespace Game::SoundSourcePool
