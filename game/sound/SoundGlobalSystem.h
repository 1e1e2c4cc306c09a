#pragma once
// The framework's default sound system: pooled sources under the sound
// entity's actor play effects and at most one music track, by owner and
// clip, at the world's volumes. Music fades: a track that is stopped fades
// to silence over a second while the next one fades in on another source.
// Nothing starts while sound is switched off.
#include <cstddef>
#include <vector>

#include "commands/bus/CommandInterfaces.h"
#include "commands/records/SoundCommands.h"
#include "components/base/SoundVolumeComponent.h"
#include "components/view/ActorViewSystems.h"
#include "core/base/Attributes.h"
#include "core/base/Guid.h"
#include "core/base/Markers.h"
#include "engine/audio/Audio.h"
#include "engine/base/Object.h"
#include "engine/tween/Tween.h"
#include "game/sound/SoundSourcePool.h"

namespace Game {

struct SoundSourceContainer : PooledSoundSource {
    // The running fade of the source, in or out.
    engine::Tween AudioTween;
    // Fading to silence: still busy, but no longer the sound it was.
    bool isFadingOut = false;

    // Stops the source and makes the entry free and typeless.
    void Stop();
};

}  // namespace Game

namespace Systems {

class ISoundGlobalSystem {
public:
    virtual ~ISoundGlobalSystem() = default;
};

ZEMT_DOC(Doc::Sound, Doc::Audio, "plays and stops sounds on command")
ZEMT_BLUEPRINT()
ZEMT_SYSTEM
class SoundGlobalSystem : public Components::ActorSideSystem,
                          public ISoundGlobalSystem,
                          public ZEMTFramework::Core::IReactGlobalCommand<Commands::PlaySoundCommand>,
                          public ZEMTFramework::Core::IReactGlobalCommand<Commands::StopSoundCommand>,
                          public ZEMTFramework::Core::IReactGlobalCommand<Commands::UpdateSoundOptionsCommand>,
                          public ZEMTFramework::Core::IReactGlobalCommand<Commands::ChangeVolumeCommand> {
public:
    static constexpr float FadeSeconds = 1.f;

    void InitSystem() override;
    // Kills the system's own fades and stops its sources; other tweens of
    // the game are not touched.
    void Dispose() override;

    void CommandGlobalReact(const Commands::PlaySoundCommand& command) override;
    void CommandGlobalReact(const Commands::StopSoundCommand& command) override;
    void CommandGlobalReact(const Commands::UpdateSoundOptionsCommand& command) override;
    void CommandGlobalReact(const Commands::ChangeVolumeCommand& command) override;

    // A request with no free source is dropped and logged.
    void PlaySound(const Commands::PlaySoundCommand& command);
    void PlayMusic(const Commands::PlaySoundCommand& command);
    // Fades the source out, then frees it.
    void Stop(std::size_t index);
    void StopFromSource(const ZEMTFramework::Core::Guid& owner, const engine::AudioClip* clip);
    void SetupSoundGroup();

    const std::vector<Game::SoundSourceContainer>& SoundSources() const { return soundSources; }

private:
    Components::SoundVolumeComponent* volumeComponent = nullptr;
    std::vector<Game::SoundSourceContainer> soundSources;
};

}  // namespace Systems
