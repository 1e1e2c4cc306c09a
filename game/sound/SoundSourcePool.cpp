/*
 * Holds the pool helpers that need no template: the volume lookup, the default music lookup and
 * the log line for a full pool. The lookups report a missing object as null, which callers have to
 * test.
 */
#include "game/sound/SoundSourcePool.h"

#include <string>

#include "core/base/ZEMTDebug.h"
#include "core/ecs/EntityManager.h"
#include "core/ecs/World-inl.h"

namespace Game::SoundSourcePool {

Components::SoundVolumeComponent* WorldVolumes() {
    using ZEMTFramework::Core::EntityManager;
    // The manager is checked first, so no component is asked for while it is not alive; that case
    // ends in the same warning as a missing component.
    Components::SoundVolumeComponent* volumes =
        EntityManager::IsAlive() ? EntityManager::GetSingleComponent<Components::SoundVolumeComponent>(0) : nullptr;
    if (!volumes)
        ZEMTFramework::Core::ZEMTDebug::LogWarning(
            std::string("[Sound] world 0 has no SoundVolumeComponent; all is silent"));
    return volumes;
}

engine::AudioClip* DefaultMusic(engine::GameObject* root) {
    auto* music = root ? root->GetComponent<DefaultMusicMonoComponent>() : nullptr;
    // A null root, a root without the component and an empty clip handle all give null.
    return music ? music->AudioClip.Get() : nullptr;
}

void LogNoFreeSource(const engine::AudioClip& clip) {
    ZEMTFramework::Core::ZEMTDebug::LogError("No free sound sources for " + clip.name());
}

}  // namespace Game::SoundSourcePool
