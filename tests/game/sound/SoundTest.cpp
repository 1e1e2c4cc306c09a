// Sound through the custom sound system: a pool that never grows, one music
// track, volumes by type and level, the lock, the catalogue and the volume
// settings.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commands/records/SoundCommands.h"
#include "components/base/SoundVolumeComponent.h"
#include "core/bridge/Actor.h"
#include "engine/audio/AudioClip.h"
#include "game/sound/LegacyVolumeSystem.h"
#include "game/sound/SoundCustomGlobalSystem.h"
#include "support/GameTestKit.h"
#include "support/SoundTestKit.h"

namespace {

using namespace ZEMTFramework;
using Commands::SoundType;
using Game::SoundCustomVolumeIdentifierMap;

// Sends play, stop and volume commands to the custom sound system and reads the result from three
// audio sources. A playing source's volume is its type's volume times the factor of its level, and
// it falls to zero while a locker component is present or sound is off. Sources are taken in
// order, so tests address them by index. The last two tests work beside the system: one asks a
// catalogue for a ready-made play command, the other links settings variables to volume commands.
class SoundTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Music plays at 0.6 and effects at 1, so an effect's volume equals the factor of its
        // level.
        volume = TestSupport::AddSoundVolumes(WorldAt(0), 0.6f, 1.f);
        auto* actor = TestSupport::MakeSoundActor(WorldAt(0), 3, sources);
        auto* levels = actor->Entity->AddComponent<Components::SoundCustomVolumeComponent>();
        // A factor may be above 1: High makes an effect play at 1 times 1.5, and the result is not
        // cut back to 1.
        levels->idToVolumeContainers = {{std::make_shared<Game::SoundCustomVolumeIdentifier>("Low"), 0.25f},
                                        {std::make_shared<Game::SoundCustomVolumeIdentifier>("High"), 1.5f}};
        system = std::make_shared<Systems::SoundCustomGlobalSystem>();
        actor->Entity->AddZemtSystem(system);
        actor->Entity->Init();
        owner = Core::Guid::NewGuid();
    }
    // Ten seconds outlasts these tests; a test that needs a sound to end passes a shorter length.
    engine::AudioClip* Clip(const std::string& name, float length = 10.f) {
        clips.push_back(engine::AudioClip::Create(name, length));
        return clips.back().get();
    }
    // Level 0 matches neither configured level and leaves the type's volume as it is, a factor of
    // 1.
    void Play(engine::AudioClip* clip, SoundType type, int level = 0, bool loop = false) {
        Core::EntityManager::Command(
            Commands::PlaySoundWithCustomVolumeCommand{
                .Owner = owner, .Clip = clip, .AudioType = type, .IsRepeatable = loop, .CustomVolumeId = level},
            0);
    }
    // Counts sources that are playing, whatever their volume, so a muted sound still counts.
    int Playing() const {
        int n = 0;
        for (auto* s : sources) n += s->isPlaying() ? 1 : 0;
        return n;
    }

    Components::SoundVolumeComponent* volume = nullptr;
    std::vector<engine::AudioSource*> sources;
    std::vector<std::unique_ptr<engine::AudioClip>> clips;
    std::shared_ptr<Systems::SoundCustomGlobalSystem> system;
    Core::Guid owner;
};

TEST_F(SoundTest, APoolOfThreeDropsTheFourthEffectWithTheLogLine) {
    // An assertion, not an expectation: the rest of the test makes no sense with another pool
    // size.
    ASSERT_EQ(system->SoundSources().size(), 3u);
    for (int i = 0; i < 4; ++i) Play(Clip("Hit" + std::to_string(i)), SoundType::FX);
    EXPECT_EQ(Playing(), 3);
    EXPECT_TRUE(Logged("No free sound sources for Hit3"));
    // A plain request is dropped too, and never throws.
    EXPECT_NO_THROW(Core::EntityManager::Command(
        Commands::PlaySoundCommand{.Owner = owner, .Clip = Clip("Step"), .AudioType = SoundType::FX}, 0));
    // The plain play command goes through the same pool, so it meets the same limit and the same
    // log line.
    EXPECT_TRUE(Logged("No free sound sources for Step"));
    // A request without a clip must be harmless even while the pool is full.
    EXPECT_NO_THROW(Play(nullptr, SoundType::FX));

    // An effect that ended frees its source by itself.
    Core::EntityManager::Command(Commands::ResetStateCommand{}, 0);
    // The reset has emptied the full pool, so the blip gets source 0.
    Play(Clip("Blip", 0.05f), SoundType::FX);
    // These frames outlast the 0.05-second clip. Both checks matter: the source must be silent and
    // its entry marked free again, or the pool would slowly run dry.
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_EQ(Playing(), 0);
    EXPECT_FALSE(system->SoundSources()[0].IsBusy());
}

TEST_F(SoundTest, MusicAThenBThenCLeavesOnlyCPlaying) {
    engine::AudioClip* a = Clip("A");
    engine::AudioClip* b = Clip("B");
    engine::AudioClip* c = Clip("C");
    // No frame runs between the three requests, so each track has to replace the one before it
    // within the command itself.
    Play(a, SoundType::Music, 0, true);
    Play(b, SoundType::Music, 0, true);
    Play(c, SoundType::Music, 0, true);
    EXPECT_EQ(Playing(), 1);
    int music = 0;
    for (const auto& entry : system->SoundSources()) {
        // Free entries are left out, so the checks below apply only to sources in use.
        if (!entry.IsBusy()) continue;
        ++music;
        EXPECT_EQ(entry.AudioType, SoundType::Music);
        EXPECT_EQ(entry.AudioSource->clip.Get(), c);
        EXPECT_TRUE(entry.AudioSource->loop);
        // Level 0 adds no factor, which leaves the plain music volume.
        EXPECT_FLOAT_EQ(entry.AudioSource->volume, 0.6f);
    }
    // Counts busy entries, while Playing counts sounding sources; a replaced track that stopped
    // but kept its entry would show only here.
    EXPECT_EQ(music, 1);

    // Stopping by owner and clip.
    Core::EntityManager::Command(Commands::StopSoundCommand{.Owner = Core::Guid::NewGuid(), .Clip = c}, 0);
    // The clip matched but the owner was a new one, so nothing stopped. Both have to match.
    EXPECT_EQ(Playing(), 1);
    Core::EntityManager::Command(Commands::StopSoundCommand{.Owner = owner, .Clip = c}, 0);
    EXPECT_EQ(Playing(), 0);
}

TEST_F(SoundTest, ALockMutesAndItsReleaseRestoresTypeVolumeTimesFactor) {
    Play(Clip("Theme"), SoundType::Music, SoundCustomVolumeIdentifierMap::Low, true);
    Play(Clip("Hit"), SoundType::FX, SoundCustomVolumeIdentifierMap::High);
    Core::Entity* ad = WorldAt(0)->GetEntityFromPool("Ad");
    // The lock is a component on some entity, not a command: any entity that carries it mutes the
    // system.
    ad->AddComponent<Components::SoundLockerTagComponent>();
    ad->Init();
    // The system's lock state is checked after a frame has run, not straight after Init.
    Frame();
    EXPECT_TRUE(system->IsLocked());
    for (auto* s : sources) EXPECT_FLOAT_EQ(s->volume, 0.f);
    // A sound started under the lock is muted, not dropped: it takes source 2 and becomes audible
    // on release.
    Play(Clip("Late"), SoundType::FX);
    EXPECT_FLOAT_EQ(sources[2]->volume, 0.f);

    ad->RemoveComponent<Components::SoundLockerTagComponent>();
    // The release gets two frames before it is checked, where the lock got one.
    Frame();
    Frame();
    EXPECT_FALSE(system->IsLocked());
    // Theme returns to 0.6 times 0.25, which is 0.15. The volume is worked out again from type and
    // level, so the zero set by the lock leaves no trace.
    EXPECT_FLOAT_EQ(sources[0]->volume, 0.6f * 0.25f);
    EXPECT_FLOAT_EQ(sources[1]->volume, 1.f * 1.5f);
    // Late has no level, so it comes up at the plain effects volume of 1.
    EXPECT_FLOAT_EQ(sources[2]->volume, 1.f);

    // Volume changes and the sound switch apply to what plays.
    Core::EntityManager::Command(Commands::ChangeVolumeCommand{.IsMusic = true, .Volume = 0.4f}, 0);
    // The level's factor is kept when the type's volume changes: 0.4 times 0.25 gives 0.1, and the
    // effect on source 1 stays at 1.5.
    EXPECT_FLOAT_EQ(sources[0]->volume, 0.4f * 0.25f);
    EXPECT_FLOAT_EQ(sources[1]->volume, 1.5f);
    Core::EntityManager::Command(Commands::UpdateSoundOptionsCommand{.IsSoundOn = false}, 0);
    // Here the switch silences what is already playing, unlike the default sound system, where
    // running sounds go on.
    for (auto* s : sources) EXPECT_FLOAT_EQ(s->volume, 0.f);
}

TEST_F(SoundTest, TheCatalogueGivesTheFirstEntryOfASound) {
    Core::Entity* state = WorldAt(0)->GetEntityFromPool("GameLogic");
    auto* holder = state->AddComponent<Components::CustomVolumeSoundsHolderComponent>();
    auto clipA = std::shared_ptr<engine::AudioClip>(engine::AudioClip::Create("MenuA", 5.f));
    auto clipB = std::shared_ptr<engine::AudioClip>(engine::AudioClip::Create("MenuB", 5.f));
    auto menu = std::make_shared<Game::SoundIdentifier>("MainMenuBackgroundMusic");
    auto medium = std::make_shared<Game::SoundCustomVolumeIdentifier>("Medium");
    // Three entries share one sound id. The first has no level and is skipped, the second is the
    // first complete one, and the third differs in clip, loop and type so that a wrong pick would
    // show.
    holder->audioAndIDs = {{menu, clipA, true, SoundType::Music, nullptr},  // lacks its level: passed over
                           {menu, clipA, true, SoundType::Music, medium},
                           {menu, clipB, false, SoundType::FX, medium}};
    state->Init();
    Commands::PlaySoundWithCustomVolumeCommand command;
    ASSERT_TRUE(
        holder->TryGetPlaySoundWithCustomVolumeCommand(Game::SoundIdentifierMap::MainMenuBackgroundMusic, command));
    EXPECT_EQ(command.Clip, clipA.get());
    // The owner is the entity that holds the catalogue, so a later stop command can name it.
    EXPECT_EQ(command.Owner, state->GetGUID());
    // Tells the second entry from the first, which has the same clip.
    EXPECT_EQ(command.CustomVolumeId, SoundCustomVolumeIdentifierMap::Medium);
    EXPECT_TRUE(command.IsRepeatable);
    EXPECT_FALSE(holder->TryGetPlaySoundWithCustomVolumeCommand(Game::SoundIdentifierMap::SpawnFX, command));
    // A failed lookup clears the command it was given, so the clip from the call before can't be
    // played by mistake.
    EXPECT_EQ(command.Clip, nullptr);
}

// Keeps each volume command as a pair of music flag and volume, in the order received.
struct VolumeRecorder : Core::BaseSystem, Core::IReactGlobalCommand<Commands::ChangeVolumeCommand> {
    std::vector<std::pair<bool, float>> heard;
    void InitSystem() override {}
    void CommandGlobalReact(const Commands::ChangeVolumeCommand& c) override { heard.push_back({c.IsMusic, c.Volume}); }
};

TEST_F(SoundTest, VolumeSettingsStartFromTheComponentAndSendTheirChanges) {
    auto recorder = std::make_shared<VolumeRecorder>();
    // Starts at 1, away from the component's 0.6, so the check after Init proves the value was
    // copied. The effects variable already equals its volume of 1 and would prove nothing.
    auto music = std::make_shared<Game::SettingValue<float>>(1.f);
    auto sfx = std::make_shared<Game::SettingValue<float>>(1.f);
    Core::Entity* settings = WorldAt(0)->GetEntityFromPool("Settings");
    auto* component = settings->AddComponent<Components::LegacyVolumeComponent>();
    // Both variables are set before Init, which is when the system gives them their starting
    // values.
    component->MusicVolumeVariable = music;
    component->SFXVolumeVariable = sfx;
    settings->AddZemtSystem(recorder);
    settings->AddZemtSystem(std::make_shared<Systems::LegacyVolumeSystem>());
    settings->Init();
    // Registered after Init, so the recorder hears only commands sent from here on.
    WorldAt(0)->AddGlobalReactCommand<Commands::ChangeVolumeCommand>(recorder.get());
    EXPECT_FLOAT_EQ(music->GetValue(), 0.6f);
    EXPECT_TRUE(recorder->heard.empty());
    // Writing the value it already has is not a change, so no command follows.
    music->SetValue(0.6f);
    EXPECT_TRUE(recorder->heard.empty());
    music->SetValue(0.3f);
    sfx->SetValue(0.5f);
    // One command for each real change, in order, with the flag telling music from effects.
    const std::vector<std::pair<bool, float>> expected = {{true, 0.3f}, {false, 0.5f}};
    EXPECT_EQ(recorder->heard, expected);
}

}  // namespace
