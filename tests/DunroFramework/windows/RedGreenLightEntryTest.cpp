// Red light, green light's level and head-up view as its scene builds them:
// the red light factory makes the level from the game factory's static data,
// the UI factory makes the view under the UI root, and the game runs its
// steps on that view. A scene run on its own makes both factories itself.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "DunroFramework/windows/RedGreenLightEntry.h"
#include "engine/physics/Colliders.h"
#include "engine/ui/Text.h"
#include "game/services/ServiceLocator.h"
#include "gameplay/modes/ModeSupport.h"
#include "gameplay/modes/RedGreenLight.h"
#include "gameplay/modes/RedGreenLightFactory.h"

#include "support/WindowTestKit.h"

namespace {

namespace RG = LegacyMirlo::RedGreenLight;

// The fixture is a template over a recorder system. These tests record no commands, so both
// overrides are empty and the type only fills that parameter.
struct RedGreenEntryRecorder : ZEMTFramework::Core::BaseSystem {
    void InitSystem() override {}
    void ListenOn(ZEMTFramework::Core::World&) {}
};

class RedGreenLightEntryTest : public WindowTestKit::BundledWindowsFixture<RedGreenEntryRecorder> {
protected:
    // The level factory is initialised from the fixture's own hook, so a test body can use its
    // static data and CreateLevel without calling Init itself.
    void BeforeTemplatesLoad() override { levels->Init(); }
    // The locator is global and outlives the test, so its services are dropped first. One of them
    // is a bare view of the base fixture's factory, which must not stay registered once the base
    // has torn down.
    void TearDown() override {
        Game::ServiceLocator::Reset();
        BundledWindowsFixture::TearDown();
    }
    void RegisterTheGamesFactories() {
        // The aliasing constructor with an empty owner gives a shared_ptr that points at the
        // fixture's factory but never deletes it. The fixture stays the owner, while the level
        // factory on the next line is truly shared.
        Game::ServiceLocator::SetService(std::shared_ptr<DunroFramework::UIFactory>(std::shared_ptr<void>(), &factory));
        Game::ServiceLocator::SetService(levels);
    }
    // Adding the component does not finish the build: callers run frames until Built() holds
    // before they read Game() or View().
    DunroFramework::RedGreenLightEntry* MakeEntry() {
        return engine::GameObject::Create("RedGreenLight")->AddComponent<DunroFramework::RedGreenLightEntry>();
    }
    // What the view shows: "tip", the countdown's number, "go", "stop" or "dead".
    static std::string Showing(const RG::RedGreenUIView& v) {
        // The view's parts are either handles to whole objects or handles to components, so the
        // type decides how the object is reached. An unset part counts as hidden, and so does one
        // whose parent is off.
        const auto on = [](const auto& part) {
            if constexpr (std::is_same_v<std::decay_t<decltype(part)>, engine::Handle<engine::GameObject>>)
                return part && part->activeInHierarchy();
            else return part && part->gameObject()->activeInHierarchy();
        };
        // The first visible part in this order names the state. If the countdown and the tip were
        // on together, the result would be the number, not "tip".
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
    // Each path is relative to the level's root, and the empty path stands for the root itself,
    // which the loop below takes directly instead of searching for it.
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
    // Registering comes before the entry is made, so that the entry takes up these factories.
    // Without this call it builds its own, as the last test shows.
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
    // The limit is 60 * 40 = 2400 frames, but the loop ends early once seven states are seen. A
    // state is added only when it differs from the last one, so "3" held for many frames counts
    // once.
    for (int frame = 0; frame < 60 * 40 && seen.size() < 7; ++frame) {
        const std::string now = Showing(*game->View());
        if (seen.empty() || seen.back() != now) seen.push_back(now);
        if (now == "go" || now == "stop") {
            // The rule and the picture are compared on every frame that shows a light, so a flag
            // that changes a frame before or after its panel fails here. The counter proves that
            // such frames occurred.
            EXPECT_EQ(game->IsRedLight, now == "stop") << "frame " << frame;
            ++lightChecks;
        }
        Frame();
    }
    // The whole sequence must match, so a frame that showed "nothing" between two steps would also
    // fail.
    EXPECT_EQ(seen, (std::vector<std::string>{"tip", "3", "2", "1", "go", "stop", "go"}));
    EXPECT_GT(lightChecks, 0);

    // The scene's end takes the level and the view with it.
    engine::Object::Destroy(entry->gameObject());
    Frame();
    EXPECT_EQ(levels->Game(), nullptr);
    EXPECT_EQ(factory.RedGreenLightUIView(), nullptr);
}

// Nothing is registered with the locator here. The fixture's own UI root still exists, which is
// why the entry's root is told apart by pointer while its name is that of an ordinary clone.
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

    // Handles are taken before the destruction because they turn false when their object goes,
    // whereas the raw pointers above could no longer be examined.
    const engine::Handle<engine::GameObject> root = ownRoot->gameObject();
    const engine::Handle<RG::RedGreenLightGame> game = entry->Game();
    engine::Object::Destroy(entry->gameObject());
    Frame();
    EXPECT_FALSE(root);
    EXPECT_FALSE(game);
    EXPECT_TRUE(factory.UIRoot());
}

}  // namespace
