/*
 * Seeds the two settings from world 0's stored volumes, then subscribes to each so that a new
 * value goes out as a command. InitSystem does both or neither: without the volume component or
 * either variable it logs and leaves the settings alone.
 */
#include "game/sound/LegacyVolumeSystem.h"

#include <string>

#include "commands/CommandBus.h"
#include "commands/records/SoundCommands.h"
#include "components/base/SoundVolumeComponent.h"
#include "core/base/ZEMTDebug.h"

namespace Systems {

using ZEMTFramework::Core::EntityManager;

namespace {
// The subscription outlives nothing it names: it holds the setting weakly.
void Forward(const std::shared_ptr<Game::IFloatSetting>& setting, bool isMusic) {
    // A strong capture would have the setting keep a callback that keeps the setting, and neither
    // would ever be freed.
    std::weak_ptr<Game::IFloatSetting> weak = setting;
    setting->SubscribeValueChanged([weak, isMusic] {
        auto s = weak.lock();
        if (s && EntityManager::IsAlive())
            EntityManager::Command(Commands::ChangeVolumeCommand{.IsMusic = isMusic, .Volume = s->GetValue()}, 0);
    });
}
}  // namespace

void LegacyVolumeSystem::InitSystem() {
    auto* volume =
        EntityManager::IsAlive() ? EntityManager::GetSingleComponent<Components::SoundVolumeComponent>(0) : nullptr;
    if (!volume || !legacyVolumeComponent || !legacyVolumeComponent->MusicVolumeVariable ||
        !legacyVolumeComponent->SFXVolumeVariable) {
        ZEMTFramework::Core::ZEMTDebug::LogError(
            std::string("[Sound] the volume settings need world 0's SoundVolumeComponent and both variables"));
        return;
    }
    // Seeding comes before the subscriptions, so these two writes do not send the volumes just
    // read back out as commands.
    legacyVolumeComponent->MusicVolumeVariable->SetValue(volume->MusicVolume);
    legacyVolumeComponent->SFXVolumeVariable->SetValue(volume->SoundVolume);
    Forward(legacyVolumeComponent->MusicVolumeVariable, true);
    Forward(legacyVolumeComponent->SFXVolumeVariable, false);
}

}  // namespace Systems
