// The default sound system: fading music, one track at a time, silence while
// sound is off, volumes by kind, its own fades only; and a state's music
// from its catalogue.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commands/bus/CommandInterfaces.h"
#include "commands/bus/CommandSending.h"
#include "commands/records/SoundCommands.h"
#include "components/base/SoundVolumeComponent.h"
#include "core/bridge/Actor.h"
#include "engine/audio/AudioClip.h"
#include "engine/tween/Tweens.h"
#include "game/sound/SoundComponents.h"
#include "game/sound/SoundGlobalSystem.h"
#include "game/sound/StateMusic.h"
#include "support/GameTestKit.h"
#include "support/SoundTestKit.h"

namespace {

using namespace ZEMTFramework;
using Commands::SoundType;

// Sends sound commands to world 0 and reads the outcome from three audio sources on a sound actor.
// Setup adds the volumes, then the actor, and attaches the system before the entity's Init; the
// pool fills from the first source on, so tests address sources by index. Frames of a tenth of a
// second move the fades along. The last test listens for the command that a state's catalogue
// music sends, using a recorder instead of the sources.
class SoundGlobalSystemTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        volume = TestSupport::AddSoundVolumes(WorldAt(0), 0.6f, 0.8f);
        actor = TestSupport::MakeSoundActor(WorldAt(0), 3, sources);
        system = std::make_shared<Systems::SoundGlobalSystem>();
        actor->Entity->AddZemtSystem(system);
        actor->Entity->Init();
        owner = Core::Guid::NewGuid();
    }
    // The fixture owns the clips and hands out raw pointers, which stay valid when the vector
    // grows because only the unique_ptrs move. At 30 seconds a clip outlasts every test here, so
    // none ends by itself.
    engine::AudioClip* Clip(const std::string& name) {
        clips.push_back(engine::AudioClip::Create(name, 30.f));
        return clips.back().get();
    }
    // All sounds share the fixture's owner, which a stop command has to name together with the
    // clip.
    void Play(engine::AudioClip* clip, SoundType type, bool loop = false) {
        Core::EntityManager::Command(
            Commands::PlaySoundCommand{.Owner = owner, .Clip = clip, .AudioType = type, .IsRepeatable = loop}, 0);
    }
    // Names come in the order of the sources, not in the order the sounds were started.
    std::vector<std::string> PlayingClips() const {
        std::vector<std::string> names;
        for (auto* s : sources)
            if (s->isPlaying() && s->clip) names.push_back(s->clip->name());
        return names;
    }
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame count; plain truncation could lose a frame when
        // the product lands just under a whole number. For 1.5 seconds this gives 15 frames.
        for (int i = 0; i < static_cast<int>(seconds * 10.f + 0.5f); ++i) Frame(0.1f);
    }

    Components::SoundVolumeComponent* volume = nullptr;
    // The sources belong to the actor's object; these are only pointers for reading their state.
    std::vector<engine::AudioSource*> sources;
    std::vector<std::unique_ptr<engine::AudioClip>> clips;
    Core::Actor* actor = nullptr;
    std::shared_ptr<Systems::SoundGlobalSystem> system;
    Core::Guid owner;
};

TEST_F(SoundGlobalSystemTest, MusicFadesAcrossAndOnlyTheLastTrackRemains) {
    auto* a = Clip("A");
    Play(a, SoundType::Music, true);
    Seconds(1.f);
    EXPECT_NEAR(sources[0]->volume, 0.6f, 1e-4f);  // faded in to the music volume
    Play(Clip("B"), SoundType::Music, true);
    Seconds(0.5f);
    // Half a second is shorter than a fade, so the old and the new track are both heard and both
    // volumes are on their way.
    EXPECT_EQ(PlayingClips(), (std::vector<std::string>{"A", "B"}));  // A fades while B comes in
    EXPECT_LT(sources[0]->volume, 0.6f);
    EXPECT_GT(sources[1]->volume, 0.f);
    // C while A is still fading: B is the music that stops, not A again.
    Play(Clip("C"), SoundType::Music, true);
    Seconds(1.5f);
    // B's fade-out starts when C comes in, and A's goes on undisturbed; both are over within these
    // 1.5 seconds.
    EXPECT_EQ(PlayingClips(), (std::vector<std::string>{"C"}));
    EXPECT_EQ(system->SoundSources()[0].AudioType, SoundType::Default);  // freed and typeless

    // The last clip created is C. A stop fades the music out as well, so the check needs frames to
    // pass first.
    Core::EntityManager::Command(Commands::StopSoundCommand{.Owner = owner, .Clip = clips.back().get()}, 0);
    Seconds(1.f);
    EXPECT_TRUE(PlayingClips().empty());
}

TEST_F(SoundGlobalSystemTest, SoundOffStartsNothingAndVolumesChangeByKind) {
    Play(Clip("Theme"), SoundType::Music, true);
    // Theme takes source 0 and Hit source 1; the checks below rely on that order.
    Play(Clip("Hit"), SoundType::FX);
    Seconds(1.f);
    EXPECT_NEAR(sources[1]->volume, 0.8f, 1e-4f);
    Core::EntityManager::Command(Commands::ChangeVolumeCommand{.IsMusic = true, .Volume = 0.3f}, 0);
    // The new volume is there at once, with no frame run in between.
    EXPECT_FLOAT_EQ(sources[0]->volume, 0.3f);
    EXPECT_FLOAT_EQ(sources[1]->volume, 0.8f);  // effects untouched
    Core::EntityManager::Command(Commands::ChangeVolumeCommand{.IsMusic = false, .Volume = 0.5f}, 0);
    EXPECT_FLOAT_EQ(sources[0]->volume, 0.3f);
    EXPECT_FLOAT_EQ(sources[1]->volume, 0.5f);

    Core::EntityManager::Command(Commands::UpdateSoundOptionsCommand{.IsSoundOn = false}, 0);
    EXPECT_FALSE(volume->IsSoundOn);
    // The switch blocks new sounds only: this request takes no source, while Theme and Hit keep
    // theirs.
    Play(Clip("Ignored"), SoundType::FX);
    EXPECT_EQ(PlayingClips(), (std::vector<std::string>{"Theme", "Hit"}));  // what plays goes on
}

TEST_F(SoundGlobalSystemTest, AFullPoolDropsTheSoundWithTheLogLine) {
    // Hit0 to Hit2 fill the three sources, and Hit3 is dropped and named in the log.
    for (int i = 0; i < 4; ++i) Play(Clip("Hit" + std::to_string(i)), SoundType::FX);
    EXPECT_EQ(PlayingClips().size(), 3u);
    EXPECT_TRUE(Logged("No free sound sources for Hit3"));
}

TEST_F(SoundGlobalSystemTest, DisposalKillsOnlyItsOwnFades) {
    float other = 0.f;
    // A tween from 0 to 1 over two seconds that the sound system knows nothing about; killing
    // every tween on disposal would stop it too.
    engine::Tween foreign = engine::Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.f, 2.f);
    Play(Clip("Theme"), SoundType::Music, true);
    // Gets the theme's fade under way, so there is a live tween to kill.
    Frame(0.1f);
    actor->Entity->Dispose();
    EXPECT_FALSE(sources[0]->isPlaying());
    EXPECT_FALSE(system->SoundSources()[0].AudioTween.IsActive());
    EXPECT_TRUE(foreign.IsActive());
    // With the earlier frame this makes 2.6 seconds, past the foreign tween's two, so it must have
    // reached its target.
    Seconds(2.5f);
    EXPECT_FLOAT_EQ(other, 1.f);
}

TEST_F(SoundGlobalSystemTest, AStatePlaysTheMusicItsCatalogueNames) {
    // Takes the place of a sound system and keeps the clip names, with "none" for a request
    // without a clip.
    struct Recorder : Core::BaseSystem, Core::IReactGlobalCommand<Commands::PlaySoundWithCustomVolumeCommand> {
        std::vector<std::string> played;
        void InitSystem() override {}
        void CommandGlobalReact(const Commands::PlaySoundWithCustomVolumeCommand& c) override {
            played.push_back(c.Clip ? c.Clip->name() : "none");
        }
    };
    Core::Entity* listener = WorldAt(0)->GetEntityFromPool("Listener");
    auto recorder = std::make_shared<Recorder>();
    listener->AddZemtSystem(recorder);
    listener->Init();
    // The registration takes a raw pointer, so the recorder has to stay alive while commands are
    // sent; the local shared pointer sees to that.
    WorldAt(0)->AddGlobalReactCommand<Commands::PlaySoundWithCustomVolumeCommand>(recorder.get());

    Core::Entity* state = WorldAt(0)->GetEntityFromPool("MainMenuState");
    auto* catalogue = state->AddComponent<Components::CustomVolumeSoundsHolderComponent>();
    auto menuClip = std::shared_ptr<engine::AudioClip>(engine::AudioClip::Create("MenuTheme", 5.f));
    catalogue->audioAndIDs = {{std::make_shared<Game::SoundIdentifier>("MainMenuBackgroundMusic"), menuClip, true,
                               SoundType::Music, std::make_shared<Game::SoundCustomVolumeIdentifier>("Medium")}};
    state->Init();
    EXPECT_TRUE(Game::PlayStateMusic(state, Game::SoundIdentifierMap::MainMenuBackgroundMusic));
    // The catalogue has no entry for this id, so the call returns false, sends no command and logs
    // the state's name with the id.
    EXPECT_FALSE(Game::PlayStateMusic(state, Game::SoundIdentifierMap::LevelBackgroundMusic));
    EXPECT_EQ(recorder->played, (std::vector<std::string>{"MenuTheme"}));
    EXPECT_TRUE(Logged("[Sound] MainMenuState has no catalogue sound 1019736611; no music starts"));
}

}  // namespace
