// The colour modes' bots as a player sees them: their body's animator follows
// the walk, the ground and the fall; the tower bots take their tuning from
// variables and walk the way to the tower node by node; the race's player
// reports its row through its callback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MorvaneFramework/variables/Variables.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/app/Resources.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Prefab.h"
#include "gameplay/modes/ColorFinishRace.h"
#include "gameplay/modes/ColorTower.h"
#include "gameplay/modes/ModesContent.h"
#include "gameplay/player/character/PlayerContent.h"
#include "support/ColorRowsKit.h"
#include "support/TestFiles.h"

namespace {

namespace CM = ColorModes;

class ColorBotsTest : public TestSupport::ColorRowsFixture {
protected:
    void SetUp() override {
        ColorRowsFixture::SetUp();
        engine::Application::SetContentPath(std::string(ZEMT_SOURCE_DIR) + "/data");
        Gameplay::RegisterModeBehaviours();
        Parkour::RegisterPlayerBehaviours();
    }
    // A wide floor at y = 0 (untagged: "other ground").
    engine::GameObject* Floor() {
        engine::GameObject* floor = engine::GameObject::Create("Floor");
        floor->transform()->SetPosition(glm::vec3(0.f, -0.5f, 0.f));
        floor->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(60.f, 1.f, 60.f));
        return floor;
    }
    // A bot of type T standing on the floor, with the bundled bots' animator.
    template <class T>
    T* Bot(glm::vec3 at) {
        engine::GameObject* b = engine::GameObject::Create("Bot");
        b->SetActive(false);
        b->transform()->SetPosition(at);
        auto* controller = b->AddComponent<engine::CharacterController>();
        controller->SetHeight(1.8f);
        controller->SetRadius(0.4f);
        controller->SetCenter(glm::vec3(0.f, 0.9f, 0.f));
        auto* bot = b->AddComponent<T>();
        auto* animator = b->AddComponent<engine::Animator>();
        animator->SetController(
            engine::AnimatorController::FromJson(*engine::Resources::LoadJson("Animators/ColorBot")));
        return bot;
    }
    ZEMTFramework::Engine::ContentStore content;
    static engine::Animator& AnimatorOf(const CM::ColorBotBase& bot) {
        return *bot.gameObject()->GetComponent<engine::Animator>();
    }
};

TEST_F(ColorBotsTest, EveryBundledBotTemplateCarriesTheAnimatorTheBotsWrite) {
    for (const char* name : {"ColorTowerBotEasy", "ColorTowerBotMedium", "ColorTowerBotHard", "ColorFinishBotEasy",
                             "ColorFinishBotMedium", "ColorFinishBotHard"}) {
        const std::string file = std::string("Templates/Modes/") + name + ".json";
        content.LoadAsset(name, "Template", TestSupport::ReadBundledJson(file), file);
        const auto bot = content.BuildTemplate(name);
        ASSERT_NE(bot, nullptr) << name;
        ASSERT_NE(bot->GetComponent<CM::ColorBotBase>(), nullptr) << name;
        const engine::Animator* animator = bot->GetComponentInChildren<engine::Animator>(true);
        ASSERT_NE(animator, nullptr) << name;
        ASSERT_NE(animator->controller(), nullptr) << name;
        for (const char* parameter : {"Speed", "Grounded", "Jump", "FreeFall", "MotionSpeed"})
            EXPECT_TRUE(animator->HasParameter(engine::Animator::NameId(parameter))) << name << " " << parameter;
    }
}

// The walk shows as "Speed" (the blend toward the move speed) and the Walk
// state; a floor that goes away makes the bot fall: "Grounded" drops at
// once, "FreeFall" once the fall timeout has run out; landing clears it.
TEST_F(ColorBotsTest, ATowerBotsAnimatorFollowsItsWalkItsFallAndItsLanding) {
    engine::GameObject* floor = Floor();
    auto* nav = engine::GameObject::Create("Nav")->AddComponent<CM::AINavigationData>();
    nav->pathToTowerMap = {{glm::vec3(0.f, 0.f, 0.f), glm::vec3(0.f, 0.f, 20.f)}, {glm::vec3(0.f, 0.f, 20.f), {}}};
    auto* bot = Bot<CM::ColorBot>(glm::vec3(0.f, 0.05f, -1.f));
    bot->MoveSpeed = 2.f;
    bot->gameObject()->SetActive(true);
    bot->Bind(nullptr, nav);
    Frames(2);
    engine::Animator& animator = AnimatorOf(*bot);
    EXPECT_TRUE(animator.GetBool("Grounded"));
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.f);
    bot->OnGameStart();
    ASSERT_EQ(bot->state, CM::BotState::MOVING_TO_TOWER);
    ASSERT_EQ(bot->path.size(), 2u);
    std::vector<float> speeds;
    for (int i = 0; i < 50; ++i) {
        Frames(1);
        speeds.push_back(animator.GetFloat("Speed"));
    }
    // The blend rises toward the move speed and never past it.
    for (std::size_t i = 1; i < speeds.size(); ++i) EXPECT_GE(speeds[i], speeds[i - 1] - 1e-5f) << i;
    EXPECT_NEAR(speeds.back(), 2.f, 0.05f);
    EXPECT_LE(speeds.back(), 2.f + 1e-5f);
    EXPECT_FLOAT_EQ(animator.GetFloat("MotionSpeed"), 1.f);
    EXPECT_TRUE(animator.GetBool("Grounded"));
    EXPECT_FALSE(animator.GetBool("FreeFall"));
    EXPECT_FALSE(animator.GetBool("Jump"));
    EXPECT_EQ(animator.currentStateName(), "Walk");

    floor->SetActive(false);
    Frames(1);
    EXPECT_FALSE(animator.GetBool("Grounded"));
    EXPECT_FALSE(animator.GetBool("FreeFall"));  // the fall timeout (0.15 s) has not run out
    Frames(10);
    EXPECT_TRUE(animator.GetBool("FreeFall"));
    EXPECT_EQ(animator.currentStateName(), "InAir");

    floor->transform()->SetPosition(bot->transform()->position() + glm::vec3(0.f, -0.6f, 0.f));
    floor->SetActive(true);
    for (int i = 0; i < 30 && !animator.GetBool("Grounded"); ++i) Frames(1);
    EXPECT_TRUE(animator.GetBool("Grounded"));
    Frames(1);
    EXPECT_FALSE(animator.GetBool("FreeFall"));
    EXPECT_FALSE(animator.GetBool("Jump"));
}

// The race scales the animation by its speed: MotionSpeedMultiplier x speed + 1.
TEST_F(ColorBotsTest, ARaceBotsMotionSpeedGrowsWithItsSpeed) {
    Floor();
    const struct {
        float speed, multiplier, motionSpeed;
    } cases[] = {{2.f, 0.1f, 1.2f}, {2.4f, 0.1f, 1.24f}, {3.f, 0.5f, 2.5f}};
    for (const auto& c : cases) {
        auto* bot = Bot<CM::ColorFinishBot>(glm::vec3(0.f, 0.05f, 0.f));
        bot->speed = c.speed;
        bot->MotionSpeedMultiplier = c.multiplier;
        bot->state = CM::BotState::RANDOM_MOVMENT;
        bot->randomPath = {glm::vec3(0.f, 0.f, 15.f)};
        bot->gameObject()->SetActive(true);
        bot->Init(nullptr, nullptr, "Bob");
        Frames(20);
        const engine::Animator& animator = AnimatorOf(*bot);
        EXPECT_NEAR(animator.GetFloat("MotionSpeed"), c.motionSpeed, 1e-5f) << c.speed;
        EXPECT_GT(animator.GetFloat("Speed"), 0.5f) << c.speed;
        engine::Object::Destroy(bot->gameObject());
        Frames(1);
    }
}

// A tower bot takes its tuning from the variables it is given when it is
// made; one not given keeps the template's value.
TEST_F(ColorBotsTest, ATowerBotTakesItsTuningFromItsVariables) {
    MorvaneFramework::FloatVariable need, wrong, keepMoving, speed;
    need.SetValue(3.5f);
    wrong.SetValue(0.75f);
    keepMoving.SetValue(0.05f);
    speed.SetValue(4.f);
    engine::GameObject* b = engine::GameObject::Create("Bot");
    b->SetActive(false);
    auto* bot = b->AddComponent<CM::ColorBot>();
    bot->needTimeForColorVar = &need;
    bot->wrongColorChanceVar = &wrong;
    bot->continueMovingChanceVar = &keepMoving;
    bot->speedVar = &speed;
    b->SetActive(true);
    EXPECT_FLOAT_EQ(bot->needTimeForColor, 3.5f);
    EXPECT_FLOAT_EQ(bot->wrongColorChance, 0.75f);
    EXPECT_FLOAT_EQ(bot->continueMovingChance, 0.05f);
    EXPECT_FLOAT_EQ(bot->MoveSpeed, 4.f);

    auto* plain = engine::GameObject::Create("Plain")->AddComponent<CM::ColorBot>();
    EXPECT_FLOAT_EQ(plain->needTimeForColor, 2.f);
    EXPECT_FLOAT_EQ(plain->MoveSpeed, 2.f);
}

// The way to the tower starts at the node nearest the bot and follows each
// node's next one; a loop in the map ends where it repeats.
TEST_F(ColorBotsTest, TheWayToTheTowerFollowsTheMapFromTheNearestNode) {
    const glm::vec3 a(0.f, 0.f, 0.f), b(0.f, 0.f, 5.f), c(0.f, 0.f, 10.f), d(6.f, 0.f, 0.f);
    auto* nav = engine::GameObject::Create("Nav")->AddComponent<CM::AINavigationData>();
    using Path = std::vector<glm::vec3>;
    EXPECT_EQ(nav->PathToTowerFrom(a), Path{});
    nav->pathToTowerMap = {{a, b}, {b, c}, {c, {}}, {d, b}};
    const struct {
        glm::vec3 from;
        Path path;
    } cases[] = {{glm::vec3(0.f, 0.f, -3.f), {a, b, c}},
                 {glm::vec3(7.f, 0.f, 0.f), {d, b, c}},
                 {glm::vec3(0.f, 0.f, 9.f), {c}},
                 {glm::vec3(3.f, 0.f, 0.f), {a, b, c}}};  // equally near a and d: the first wins
    for (const auto& t : cases) EXPECT_EQ(nav->PathToTowerFrom(t.from), t.path) << t.from.x << " " << t.from.z;

    nav->pathToTowerMap = {{a, b}, {b, a}};
    EXPECT_EQ(nav->PathToTowerFrom(a), (Path{a, b, a}));
}

// The race's player tells the manager its row through its callback.
struct OpenRace : CM::ColorFinishManager {
    using ColorGameManager::TakePlayer;
};

TEST_F(ColorBotsTest, TheRacesPlayerReportsItsRowThroughItsCallback) {
    auto* manager = engine::GameObject::Create("Race")->AddComponent<OpenRace>();
    engine::GameObject* block = engine::GameObject::Create("Tile");
    block->transform()->SetPosition(glm::vec3(0.f, -0.5f, 0.f));
    block->AddComponent<engine::BoxCollider>();
    block->AddComponent<CM::ColorElement>()->y = 3;

    engine::GameObject* hero = engine::GameObject::Create("Player");
    hero->transform()->SetPosition(glm::vec3(0.f, 0.05f, 0.f));
    auto* player = hero->AddComponent<CM::ColorFinishPlayer>();
    EXPECT_FALSE(player->OnHeightChanged);
    manager->TakePlayer(*hero);
    ASSERT_TRUE(player->OnHeightChanged);
    EXPECT_EQ(manager->player.Get(), player);
    Frames(2);
    EXPECT_EQ(player->y, 3);
    EXPECT_EQ(manager->playerHeight, 3);

    engine::Object::Destroy(manager->gameObject());
    Frames(1);
    EXPECT_FALSE(player->OnHeightChanged);  // the manager gone, nobody listens
}

}  // namespace
