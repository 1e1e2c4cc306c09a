#pragma once
// What the sound systems' tests set up alike: world 0's volume settings and
// an actor whose object carries a pool of audio sources.
#include <string>
#include <vector>

#include "components/base/SoundVolumeComponent.h"
#include "core/bridge/Actor.h"
#include "core/ecs/World.h"
#include "engine/audio/Audio.h"
#include "engine/scene/GameObject.h"

namespace TestSupport {

// Sound on, at these volumes, on a "Player" entity of `world`.
inline Components::SoundVolumeComponent* AddSoundVolumes(ZEMTFramework::Core::World* world, float music, float sound) {
    ZEMTFramework::Core::Entity* settings = world->GetEntityFromPool("Player");
    auto* volume = settings->AddComponent<Components::SoundVolumeComponent>();
    volume->IsSoundOn = true;
    volume->MusicVolume = music;
    volume->SoundVolume = sound;
    settings->Init();
    return volume;
}

// An object "Sound" with `count` audio sources ("Source0", ...) under it,
// appended to `sources`, and its actor on `world`, not yet initialised.
inline ZEMTFramework::Core::Actor* MakeSoundActor(ZEMTFramework::Core::World* world, int count,
                                                  std::vector<engine::AudioSource*>& sources) {
    engine::GameObject* go = engine::GameObject::Create("Sound");
    for (int i = 0; i < count; ++i)
        sources.push_back(engine::GameObject::Create("Source" + std::to_string(i), go->transform())
                              ->AddComponent<engine::AudioSource>());
    auto* actor = go->AddComponent<ZEMTFramework::Core::Actor>();
    actor->InitActorWithoutEntity(world);
    return actor;
}

}  // namespace TestSupport
