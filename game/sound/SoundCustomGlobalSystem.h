#pragma once
// All 2D sound: pooled sources found under the sound entity's actor play
// effects and at most one music track on request, by owner and clip; each
// sound is scaled by its type's volume and its custom factor, and everything
// is muted while any entity of the world carries SoundLockerTagComponent.
// The pool never grows: a request with no free source is dropped and logged.
#include <memory>
#include <vector>

#include "commands/bus/CommandInterfaces.h"
#include "commands/records/GameFlowCommands.h"
#include "commands/records/SoundCommands.h"
#include "components/base/SoundVolumeComponent.h"
#include "components/view/ActorViewSystems.h"
#include "core/Fwd.h"
#include "core/base/Guid.h"
#include "core/base/Markers.h"
#include "core/update/IUpdatable.h"
#include "engine/audio/Audio.h"
#include "engine/base/Object.h"
#include "game/sound/SoundComponents.h"
#include "game/sound/SoundSourcePool.h"

namespace Game {

struct CustomSoundSourceContainer : PooledSoundSource {
    int CustomVolumeId = 0;

    // Stops the source and makes the entry free and typeless.
    void Stop();
};

}  // namespace Game

namespace Systems {

ZEMT_DOC(Doc::Sound, Doc::Audio, "plays sounds with a custom volume")
ZEMT_SYSTEM
class SoundCustomGlobalSystem
    : public Components::ActorSideSystem,
      public ZEMTFramework::Core::IUpdatable,
      public ZEMTFramework::Core::IReactGlobalCommand<Commands::PlaySoundWithCustomVolumeCommand>,
      public ZEMTFramework::Core::IReactGlobalCommand<Commands::PlaySoundCommand>,
      public ZEMTFramework::Core::IReactGlobalCommand<Commands::StopSoundCommand>,
      public ZEMTFramework::Core::IReactGlobalCommand<Commands::UpdateSoundOptionsCommand>,
      public ZEMTFramework::Core::IReactGlobalCommand<Commands::ChangeVolumeCommand>,
      public ZEMTFramework::Core::IReactGlobalCommand<Commands::ResetStateCommand>,
      public ZEMTFramework::Core::IReactGlobalCommand<Commands::ChangeGlobalVolumeCommand> {
public:
    ZEMT_REQUIRED std::shared_ptr<Components::SoundCustomVolumeComponent> soundCustomVolumeComponent;

    void InitSystem() override;
    void UpdateLocal() override;
    void Dispose() override;

    void CommandGlobalReact(const Commands::PlaySoundWithCustomVolumeCommand& command) override;
    void CommandGlobalReact(const Commands::PlaySoundCommand& command) override;
    void CommandGlobalReact(const Commands::StopSoundCommand& command) override;
    void CommandGlobalReact(const Commands::UpdateSoundOptionsCommand& command) override;
    void CommandGlobalReact(const Commands::ChangeVolumeCommand& command) override;
    void CommandGlobalReact(const Commands::ResetStateCommand& command) override;
    void CommandGlobalReact(const Commands::ChangeGlobalVolumeCommand& command) override;

    float GetVolume(Commands::SoundType type, int customVolumeId) const;
    const std::vector<Game::CustomSoundSourceContainer>& SoundSources() const { return soundSources; }
    bool IsLocked() const { return isLocked; }

private:
    struct Request {
        ZEMTFramework::Core::Guid Owner;
        engine::AudioClip* Clip;
        Commands::SoundType AudioType;
        bool IsRepeatable;
        int CustomVolumeId;
        bool logWhenFull;
    };
    void PlaySound(const Request& request);
    void PlayMusic(const Request& request);
    void StopFromSource(const ZEMTFramework::Core::Guid& owner, const engine::AudioClip* clip);
    void ForceStop(std::size_t index);
    void LockSound();
    void UnlockSound();
    void ApplyVolumes(bool busyOnly);
    void SetupSoundGroup();

    Components::SoundVolumeComponent* volumeComponent = nullptr;
    std::vector<Game::CustomSoundSourceContainer> soundSources;
    ZEMTFramework::Core::EntitiesFilter* soundLockersFilter = nullptr;
    bool isLocked = false;
};

}  // namespace Systems
