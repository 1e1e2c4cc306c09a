// The legacy root: its update services enter the locator unless one is
// there already, and tick what is registered with them.
#include <gtest/gtest.h>

#include <memory>

#include "DunroFramework/services/GameRoot.h"
#include "engine/driver/Engine.h"
#include "game/services/ServiceLocator.h"

namespace {

// Counts ticks to prove that the root's two services really run what is registered with them. One
// object implements both interfaces, so a single registration target records frames and fixed
// steps separately. Creating the root component fills the locator, and running engine frames then
// drives the services. TearDown() empties the scene and the global locator between tests.
struct CountingTick : Game::IUpdatable, Game::IFixUpdatable {
    int frames = 0, steps = 0;
    bool IsAlive() const override { return true; }
    void UpdateLocal() override { ++frames; }
    void FixedUpdateLocal() override { ++steps; }
};

class GameRootTest : public ::testing::Test {
protected:
    void TearDown() override {
        game.scene().Clear();
        Game::ServiceLocator::Reset();
    }
    engine::Engine game;
};

TEST_F(GameRootTest, RegistersBothServicesAndTicksThemEveryFrameAndStep) {
    auto* root = engine::GameObject::Create("GameRoot")->AddComponent<LegacyMirlo::Scripts::GameRoot>();
    ASSERT_TRUE(root->GlobalServicesInitialized());
    // Services are ready as soon as the component is added, while IsStarted() turns true only once
    // frames run.
    EXPECT_FALSE(root->IsStarted());
    auto tick = std::make_shared<CountingTick>();
    Game::ServiceLocator::Get<Game::IUpdateService>().RegisterObject(tick);
    Game::ServiceLocator::Get<Game::IFixUpdateService>().RegisterObject(tick);
    for (int i = 0; i < 10; ++i) game.RunFrame(1.f / 60.f);
    EXPECT_TRUE(root->IsStarted());
    // Lower bounds rather than exact counts: ten frames were run, and up to two may pass without a
    // tick.
    EXPECT_GE(tick->frames, 8);
    EXPECT_GE(tick->steps, 5);
}

TEST_F(GameRootTest, AServiceAlreadyRegisteredKeepsItsPlace) {
    auto first = std::make_shared<Game::UpdateLocalService>();
    Game::ServiceLocator::SetService<Game::IUpdateService>(first);
    engine::GameObject::Create("GameRoot")->AddComponent<LegacyMirlo::Scripts::GameRoot>();
    EXPECT_EQ(Game::ServiceLocator::TryGet<Game::IUpdateService>(), first.get());
    EXPECT_NE(Game::ServiceLocator::TryGet<Game::IFixUpdateService>(), nullptr);
}

}  // namespace
