// Red light, green light's level and head-up view as its scene builds them:
// the red light factory makes the level from the game factory's static data,
// the UI factory makes the view under the UI root, and the game runs its
// steps on that view. A scene run on its own makes both factories itself.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "DunroFramework/windows/menu/RedGreenLightEntry.h"
#include "engine/input/InputScript.h"
#include "engine/physics/Colliders.h"
#include "engine/ui/Text.h"
#include "game/services/ServiceLocator.h"
#include "gameplay/modes/ColorCycle.h"
#include "gameplay/modes/LevelEndScreen.h"
#include "gameplay/modes/ModeSupport.h"
#include "gameplay/modes/RedGreenLight.h"
#include "gameplay/modes/RedGreenLightFactory.h"

#include "support/WindowTestKit.h"

namespace {

namespace RG = LegacyMirlo::RedGreenLight;

struct RedGreenEntryRecorder : ZEMTFramework::Core::BaseSystem {
    void InitSystem() override {}
    void ListenOn(ZEMTFramework::Core::World&) {}
};

class RedGreenLightEntryTest : public WindowTestKit::BundledWindowsFixture<RedGreenEntryRecorder> {
protected:
    void BeforeTemplatesLoad() override { levels->Init(); }
    void TearDown() override {
        Game::ServiceLocator::Reset();
        BundledWindowsFixture::TearDown();
    }
    void RegisterTheGamesFactories() {
        Game::ServiceLocator::SetService(std::shared_ptr<DunroFramework::UIFactory>(std::shared_ptr<void>(), &factory));
        Game::ServiceLocator::SetService(levels);
    }
    DunroFramework::RedGreenLightEntry* MakeEntry() {
        return engine::GameObject::Create("RedGreenLight")->AddComponent<DunroFramework::RedGreenLightEntry>();
    }
    // What the view shows: "tip", the countdown's number, "go", "stop" or "dead".
    static std::string Showing(const RG::RedGreenUIView& v) {
        const auto on = [](const auto& part) {
            if constexpr (std::is_same_v<std::decay_t<decltype(part)>, engine::Handle<engine::GameObject>>)
                return part && part->activeInHierarchy();
            else return part && part->gameObject()->activeInHierarchy();
        };
        if (on(v.deadText)) return "dead";
        if (on(v.goPanel)) return "go";
        if (on(v.stopPanel)) return "stop";
        if (on(v.countDownText)) return v.countDownText->text();
        if (on(v.tipText)) return "tip";
        return "nothing";
    }

    std::shared_ptr<RG::RedGreenLightFactory> levels = std::make_shared<RG::RedGreenLightFactory>();
};

TEST_F(RedGreenLightEntryTest, TheFactoryBuildsTheLevelFromTheGameFactorysTemplate) {
    EXPECT_EQ(levels->StaticData().RedGreenLightPrefab, "RedGreenLight");
    ASSERT_TRUE(levels->IsReady());
    RG::RedGreenLightGame* game = levels->CreateLevel();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(levels->Game(), game);
    engine::GameObject* level = game->gameObject();
    EXPECT_EQ(level->transform()->parent(), nullptr);
    const struct {
        const char* path;
        std::function<bool(engine::GameObject&)> holds;
    } parts[] = {
        {"", [](engine::GameObject& o) { return o.GetComponent<RG::LevelColliders>() != nullptr; }},
        {"PlayZoneBlock",
         [](engine::GameObject& o) { return o.GetComponent<engine::BoxCollider>() != nullptr && o.activeSelf(); }},
        {"Girl", [](engine::GameObject& o) { return o.GetComponent<RG::GirlAnimator>() != nullptr; }},
        {"WinZone",
         [](engine::GameObject& o) { return o.GetComponent<RG::RedGreenWinZone>() && o.CompareTag("Finish"); }},
        {"Player",
         [](engine::GameObject& o) {
             return o.GetComponent<RG::PlayerKillAnimator>() && o.GetComponent<Gameplay::ModePlayerInput>() &&
                    o.CompareTag("Player");
         }},
        {"Bot0", [](engine::GameObject& o) { return o.GetComponent<RG::RedGreenLightBotBehaviour>() != nullptr; }},
        {"Bot3", [](engine::GameObject& o) { return o.GetComponent<RG::RedGreenLightBotBehaviour>() != nullptr; }},
        {"BotMovePoint0", [](engine::GameObject& o) { return o.GetComponent<RG::BotMovePoint>() != nullptr; }},
    };
    for (const auto& part : parts) {
        engine::Transform* t = *part.path ? level->transform()->Find(part.path) : level->transform();
        ASSERT_NE(t, nullptr) << part.path;
        EXPECT_TRUE(part.holds(*t->gameObject())) << part.path;
    }
    levels->Cleanup();
    Frame();
    EXPECT_EQ(levels->Game(), nullptr);
    EXPECT_EQ(engine.scene().Find("RedGreenLight (Clone)"), nullptr);
}

TEST_F(RedGreenLightEntryTest, TheViewUnderTheUIRootFollowsTheCountdownAndTheLights) {
    RegisterTheGamesFactories();
    DunroFramework::RedGreenLightEntry* entry = MakeEntry();
    Frame();
    Frame();
    ASSERT_TRUE(entry->Built());
    RG::RedGreenLightGame* game = entry->Game();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(entry->View(), nullptr);
    EXPECT_EQ(game, levels->Game());
    EXPECT_EQ(game->View(), factory.RedGreenLightUIView());
    EXPECT_EQ(entry->View()->transform()->parent(), factory.UIRoot()->transform());

    std::vector<std::string> seen;
    int lightChecks = 0;
    for (int frame = 0; frame < 60 * 40 && seen.size() < 7; ++frame) {
        const std::string now = Showing(*game->View());
        if (seen.empty() || seen.back() != now) seen.push_back(now);
        if (now == "go" || now == "stop") {
            EXPECT_EQ(game->IsRedLight, now == "stop") << "frame " << frame;
            ++lightChecks;
        }
        Frame();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"tip", "3", "2", "1", "go", "stop", "go"}));
    EXPECT_GT(lightChecks, 0);

    // The scene's end takes the level and the view with it.
    engine::Object::Destroy(entry->gameObject());
    Frame();
    EXPECT_EQ(levels->Game(), nullptr);
    EXPECT_EQ(factory.RedGreenLightUIView(), nullptr);
}

TEST_F(RedGreenLightEntryTest, AloneItMakesItsOwnUIRootAndRemovesItWhenItGoes) {
    DunroFramework::RedGreenLightEntry* entry = MakeEntry();
    for (int i = 0; i < 3 && !entry->Built(); ++i) Frame();
    ASSERT_TRUE(entry->Built());
    ASSERT_NE(entry->Game(), nullptr);
    RG::RedGreenUIView* view = entry->View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(entry->Game()->View(), view);
    engine::Transform* ownRoot = view->transform()->root();
    EXPECT_NE(ownRoot, factory.UIRoot()->transform());
    EXPECT_EQ(ownRoot->gameObject()->name(), "UIRoot (Clone)");
    EXPECT_EQ(Showing(*view), "tip");

    const engine::Handle<engine::GameObject> root = ownRoot->gameObject();
    const engine::Handle<RG::RedGreenLightGame> game = entry->Game();
    engine::Object::Destroy(entry->gameObject());
    Frame();
    EXPECT_FALSE(root);
    EXPECT_FALSE(game);
    EXPECT_TRUE(factory.UIRoot());
}

// The player walks on green and stands on red, as the rule asks, and so
// crosses the field alive: the lights stop and the level-end popup pays.
TEST_F(RedGreenLightEntryTest, WalkingOnGreenAndStandingOnRedCrossesTheFieldAndWins) {
    RegisterTheGamesFactories();
    DunroFramework::RedGreenLightEntry* entry = MakeEntry();
    for (int i = 0; i < 3 && !entry->Built(); ++i) Frame();
    ASSERT_TRUE(entry->Built());
    RG::RedGreenLightGame* game = entry->Game();
    ASSERT_NE(game, nullptr);
    engine::Transform* player = game->transform()->Find("Player");
    ASSERT_NE(player, nullptr);
    auto* popup = game->transform()
                      ->Find("WinCanvas/LevelEndScreen")
                      ->GetComponent<DunroFramework::Modules::Level::UI_LevelEndScreen>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->gameObject()->activeSelf());

    engine::ScriptedInput script(&engine.input());
    bool walking = false;
    int reds = 0;
    std::string last;
    for (int frame = 0; frame < 60 * 120 && !game->Won(); ++frame) {
        const std::string now = Showing(*game->View());
        if (now == "stop" && last != "stop") ++reds;
        last = now;
        // The light is read from the view, as a player reads it; the stick
        // lets go on the frame red shows.
        const bool walk = now == "go";
        if (walk != walking) {
            script.Stick(engine::Time::frameCount() + 1, "<Gamepad>/leftStick", 0.f, walk ? 1.f : 0.f);
            walking = walk;
        }
        Frame();
        ASSERT_FALSE(game->MainState()->PlayerDead()) << "shot on frame " << frame << " at z " << player->position().z;
    }
    ASSERT_TRUE(game->Won()) << "the player stopped at z " << player->position().z;
    EXPECT_GT(reds, 0);  // the crossing took more than one green
    EXPECT_GT(player->position().z, 35.f);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->completedEvent, "REDGREENLIGHT_LEVEL_COMPLETED");
    // The place is one behind the bots that crossed first, and pays as the
    // colour modes' places do.
    int across = 0;
    for (int i = 0; i < 4; ++i)
        across += game->transform()
                      ->Find("Bot" + std::to_string(i))
                      ->GetComponent<RG::RedGreenLightBotBehaviour>()
                      ->IsFinished();
    EXPECT_EQ(popup->playerPosition, 1 + across);
    EXPECT_EQ(popup->gemsReward, ColorModes::GemsReward(5, 10, 3, 1 + across));

    // After the win the lights change no more and the player stands still.
    script.Stick(engine::Time::frameCount() + 1, "<Gamepad>/leftStick", 0.f, 1.f);
    const bool red = game->IsRedLight;
    const float z = player->position().z;
    for (int i = 0; i < 60 * 10; ++i) Frame();
    EXPECT_EQ(game->IsRedLight, red);
    EXPECT_NEAR(player->position().z, z, 0.5f);
    EXPECT_FALSE(game->MainState()->PlayerDead());
}

// A player shot on red is not carried over the line by its fall: no win.
TEST_F(RedGreenLightEntryTest, AShotPlayerNeverWinsOnceItLiesInTheZone) {
    RegisterTheGamesFactories();
    DunroFramework::RedGreenLightEntry* entry = MakeEntry();
    for (int i = 0; i < 3 && !entry->Built(); ++i) Frame();
    ASSERT_TRUE(entry->Built());
    RG::RedGreenLightGame* game = entry->Game();
    engine::ScriptedInput script(&engine.input());
    script.Stick(engine::Time::frameCount() + 1, "<Gamepad>/leftStick", 0.f, 1.f);
    for (int frame = 0; frame < 60 * 120 && !game->MainState()->PlayerDead(); ++frame) Frame();
    ASSERT_TRUE(game->MainState()->PlayerDead());
    // The zone is entered after the kill (here: the body put into it).
    engine::Transform* player = game->transform()->Find("Player");
    player->SetPosition(game->transform()->Find("WinZone")->position());
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_TRUE(game->transform()->Find("WinZone")->GetComponent<RG::RedGreenWinZone>()->IsInTrigger());
    EXPECT_FALSE(game->Won());
}

}  // namespace
