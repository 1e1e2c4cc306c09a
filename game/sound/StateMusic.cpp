/*
 * Starts catalogue sounds by turning a sound id into a play command and sending it to world 0.
 * Both functions let the catalogue component fill in the command and send it only when that
 * succeeded. They differ in where the catalogue comes from, a given entity or a search of the
 * default world, and in whether a failure is logged.
 */
#include "game/sound/StateMusic.h"

#include <string>

#include "commands/CommandBus.h"
#include "core/base/ZEMTDebug.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityManager.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "core/ecs/World-inl.h"
#include "game/sound/SoundComponents.h"

namespace Game {

bool PlayStateMusic(ZEMTFramework::Core::Entity* stateEntity, int soundId) {
    Components::CustomVolumeSoundsHolderComponent* catalogue = nullptr;
    Commands::PlaySoundWithCustomVolumeCommand command;
    // The order matters: TryGetComponent sets the catalogue pointer that the next test
    // dereferences, and neither runs for a null entity.
    if (!stateEntity || !stateEntity->TryGetComponent(catalogue) ||
        !catalogue->TryGetPlaySoundWithCustomVolumeCommand(soundId, command)) {
        ZEMTFramework::Core::ZEMTDebug::LogWarning(
            "[Sound] " + (stateEntity ? stateEntity->GetID() : std::string("no entity")) + " has no catalogue sound " +
            std::to_string(soundId) + "; no music starts");
        return false;
    }
    ZEMTFramework::Core::EntityManager::Command(command, 0);
    return true;
}

bool PlayCatalogueSound(int soundId) {
    if (!ZEMTFramework::Core::EntityManager::IsAlive()) return false;
    auto* world = ZEMTFramework::Core::EntityManager::Default();
    // The predicate also tests for null and for dead entities, so a catalogue on an entity that is
    // no longer alive is not used.
    ZEMTFramework::Core::Entity* holder = world ? world->GetEntity([](ZEMTFramework::Core::Entity* e) {
        return e && e->IsAlive() && e->HasComponent<Components::CustomVolumeSoundsHolderComponent>();
    })
                                                : nullptr;
    Components::CustomVolumeSoundsHolderComponent* catalogue = nullptr;
    Commands::PlaySoundWithCustomVolumeCommand command;
    if (!holder || !holder->TryGetComponent(catalogue) ||
        !catalogue->TryGetPlaySoundWithCustomVolumeCommand(soundId, command))
        return false;
    ZEMTFramework::Core::EntityManager::Command(command, 0);
    return true;
}

}  // namespace Game
