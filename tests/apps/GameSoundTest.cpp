// What the game plays, heard through the mixer as a sound device would hear
// it: the bundled game booted headless with a mixing back end, its buffer
// mixed by the test. The menu plays its music; a collected coin its effect.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DunroFramework/boot/GameBoot.h"
#include "commands/records/GameStateIdentifierMap.h"
#include "core/ecs/EntityManager.h"
#include "core/ecs/World-inl.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixing.h"
#include "engine/base/Log.h"
#include "engine/driver/Engine.h"
#include "engine/ui/UITest.h"
#include "game/services/ServiceLocator.h"
#include "game/states/GameStateComponent.h"
#include "gameplay/coins/Coins.h"
#include "gameplay/factory/GameFactory.h"
#include "support/ScratchFolder.h"

namespace {

using States = Commands::GameStateIdentifierMap;

class GameSoundTest : public ::testing::Test {
protected:
    static constexpr float kStep = 1.f / 60.f;

    void SetUp() override {
        scratch.emplace("sound");
        game = std::make_unique<engine::Engine>();
        // Set before the boot runs, so that sounds started during start-up already go to the mixer
        // that the test reads.
        engine::Audio::SetBackend(mixer);
        // The save folder is a fresh scratch one, so no earlier save can change what the menu
        // shows or plays.
        boot.emplace(*game, DunroFramework::GameBootOptions{.data = std::string(ZEMT_SOURCE_DIR) + "/data",
                                                            .saveFolder = scratch->path().string()});
        boot->Run();
        ASSERT_TRUE(RunUntil(States::MainMenuState, 300));
    }
    // Taken down in reverse: the boot was given a reference to the engine and goes first, and the
    // scratch folder goes last because the save lives in it.
    void TearDown() override {
        boot.reset();
        Game::ServiceLocator::Reset();
        game.reset();
        engine::Audio::Reset();
        scratch.reset();
    }
    // Gives 0 while there is no world or no state component, so it can be called at any point of
    // the start-up.
    int State() const {
        auto* world = ZEMTFramework::Core::EntityManager::Default();
        auto* state = world ? world->GetSingleComponent<Components::GameStateComponent>() : nullptr;
        return state ? state->CurrentState : 0;
    }
    // The state is tested before each frame, so no frame runs if it is already reached. The final
    // comparison also covers reaching it on the very last frame.
    bool RunUntil(int state, int frames) {
        for (int i = 0; i < frames && State() != state; ++i) game->RunFrame(kStep);
        return State() == state;
    }
    // A frame of the game, then that frame's sound from the mixer.
    std::vector<float> Heard() {
        game->RunFrame(kStep);
        // Two floats per sample frame, for stereo. At 22050 Hz a sixtieth of a second is 367 whole
        // frames, so the buffer holds 734 floats, while Mix is given the 367.
        std::vector<float> out(static_cast<std::size_t>(mixer->outputRate() / 60) * 2);
        mixer->Mix(out.data(), static_cast<int>(out.size() / 2));
        return out;
    }
    static float Peak(const std::vector<float>& samples) {
        float peak = 0.f;
        for (float s : samples) peak = std::max(peak, std::abs(s));
        return peak;
    }
    // A voice that exists but is held or has no gain does not count as sounding.
    bool Sounds(const std::string& clip) const {
        for (const auto& voice : mixer->Voices())
            if (voice.clip == clip && voice.gain > 0.f && !voice.held) return true;
        return false;
    }

    // Shared because the audio system is handed the same back end that the test mixes from and
    // inspects.
    std::shared_ptr<engine::MixingBackend> mixer = std::make_shared<engine::MixingBackend>(22050);
    std::optional<TestSupport::ScratchFolder> scratch;
    std::unique_ptr<engine::Engine> game;
    std::optional<DunroFramework::GameBoot> boot;
};

TEST_F(GameSoundTest, TheMenuPlaysItsMusicAndACollectedCoinItsEffect) {
    float loudest = 0.f;
    // Takes the loudest of 30 frames, half a second, because a single frame could fall on a quiet
    // moment of the music.
    for (int i = 0; i < 30; ++i) loudest = std::max(loudest, Peak(Heard()));
    EXPECT_TRUE(Sounds("MainMenuMusic"));
    EXPECT_GT(loudest, 0.02f) << "the menu's music is heard";

    const std::string menu = "UIRoot (Clone)/MainMenuPanel (Clone)/";
    ASSERT_TRUE(engine::UITest::Click(menu + "CharacterPick/Confirm"));
    // One frame between the clicks lets the interface react to the first before the second looks
    // for its button.
    game->RunFrame(kStep);
    ASSERT_TRUE(engine::UITest::Click(menu + "ModePick/Play"));
    ASSERT_TRUE(RunUntil(States::LevelInProgressState, 30));
    for (int i = 0; i < 5; ++i) Heard();
    EXPECT_FALSE(Sounds("MainMenuMusic")) << "the level's music replaces the menu's";
    EXPECT_TRUE(Sounds("LevelMusic"));
    EXPECT_FALSE(Sounds("Collect"));

    std::vector<Parkour::Coin*> coins;
    game->scene().FindObjectsOfType(coins);
    ASSERT_FALSE(coins.empty()) << "the level has coins";
    engine::GameObject* player = Game::ServiceLocator::TryGet<Gameplay::GameFactory>()->Player();
    ASSERT_NE(player, nullptr);
    // The trigger is called directly with the player's transform, so the test need not steer the
    // player onto a coin.
    coins.front()->OnTriggerEnter(*player->transform());
    // Mixed straight after the pickup, since the effect is short and must be caught while it
    // plays.
    const float withCoin = Peak(Heard());
    EXPECT_TRUE(Sounds("Collect")) << "the coin's effect plays";
    EXPECT_GT(withCoin, 0.05f);
    // It is a short effect: it ends, the music goes on.
    for (int i = 0; i < 60; ++i) Heard();
    EXPECT_FALSE(Sounds("Collect"));
    EXPECT_TRUE(Sounds("LevelMusic"));
}

}  // namespace
