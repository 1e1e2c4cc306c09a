// The course props and helpers: the crystals' shared collected flag, the
// random subset, the eased mover and the braking driver, the effect table,
// the culling switch and the eye's limits.
#include <gtest/gtest.h>

#include <memory>

#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/variables/Variables.h"
#include "core/base/Random.h"
#include "core/blueprints/IdentifierKinds.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/course/LevelManager.h"
#include "gameplay/fx/FxChannels.h"
#include "gameplay/fx/GameFxManager.h"
#include "gameplay/player/character/ParkourPlayer.h"
#include "gameplay/props/LegacyHelpers.h"
#include "gameplay/props/PhysicsMovers.h"
#include "gameplay/props/RandomObjectSelector.h"
#include "gameplay/props/SpiralStaircaseGenerator.h"
#include "gameplay/props/TriggerProps.h"
#include "support/GameplayTestKit.h"

namespace {

using namespace Parkour;
using MorvaneFramework::ScriptableAssets;

class PropsTest : public TestSupport::PlayerFixture {
protected:
    // The collected flag is a static member of Crystal and outlives the scene of a test. A test
    // that ended with it set would make the crystals of the next test come up hidden, so it is
    // cleared here whatever the test did.
    void TearDown() override {
        Crystal::_collected = false;
        PlayerFixture::TearDown();
    }
};

// Follows the shared flag through one round: the first crystal is taken and pays its value, a
// crystal made while the flag is set comes up hidden, and the level event brings both back.
TEST_F(PropsTest, ATakenCrystalHidesLaterCrystalsUntilAPartIsFinished) {
    auto* gems = ScriptableAssets::Current().Add<MorvaneFramework::IntVariable>("Gems");
    auto make = [&] {
        engine::GameObject* go = engine::GameObject::Create("Crystal");
        // The component is added to an inactive object so that its balance and value are in place
        // before activation, which is also where a later crystal finds the flag and hides.
        go->SetActive(false);
        auto* c = go->AddComponent<Crystal>();
        c->gemsBalance = gems;
        c->gemsValue = 3;
        go->SetActive(true);
        return c;
    };
    Crystal* first = make();
    engine::GameObject* hero = engine::GameObject::Create("Player");
    auto* body = hero->AddComponent<engine::BoxCollider>();
    engine::GameObject* stranger = engine::GameObject::Create("Bot");
    first->OnTriggerEnter(*stranger->AddComponent<engine::BoxCollider>());
    EXPECT_TRUE(first->gameObject()->activeSelf());  // only the course player takes it
    hero->AddComponent<Scripts::ParkourPlayer>();
    first->OnTriggerEnter(*body);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(gems->Value(), 3);
    Crystal* later = make();
    EXPECT_FALSE(later->gameObject()->activeSelf());
    // Both crystals are inactive at this point, so their subscription to the event has to survive
    // being deactivated.
    LevelManager::LevelCompleted().Invoke();
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_TRUE(later->gameObject()->activeSelf());
    // A crystal made after the event is visible too, which shows that the flag itself was cleared
    // and not only the two known crystals switched on.
    EXPECT_TRUE(make()->gameObject()->activeSelf());
}

// With eight objects the even indices 0, 2, 4 and 6 start active, so reaching five means the
// selector switches objects on as well as off. With five objects nothing is chosen, and the three
// that started active (0, 2, 4) remain.
TEST_F(PropsTest, RandomObjectSelectorKeepsFiveOfEightAndLeavesFewerAlone) {
    ZEMTFramework::Core::Random::Seed(7);
    for (int total : {8, 5}) {
        engine::GameObject* go = engine::GameObject::Create("Selector");
        // The list must be filled before the object is activated, because the choice is expected
        // as soon as SetActive(true) returns.
        go->SetActive(false);
        auto* selector = go->AddComponent<RandomObjectSelector>();
        std::vector<engine::GameObject*> made;
        for (int i = 0; i < total; ++i) {
            made.push_back(engine::GameObject::Create("Deco"));
            made.back()->SetActive(i % 2 == 0);
            selector->objects.push_back(made.back());
        }
        go->SetActive(true);
        const auto active = std::count_if(made.begin(), made.end(), [](auto* o) { return o->activeSelf(); });
        EXPECT_EQ(active, total == 8 ? 5 : 3) << total;
    }
}

// The curve is quadratic in its first half: 2 * 0.25 * 0.25 = 0.125. One way takes 100 frames of
// 0.02 s, so frame 50 is at Ease(0.5), half of the 5 units, and frame 200 is back at the start.
TEST_F(PropsTest, PhysicsObjectMoveEasesOutAndBack) {
    EXPECT_FLOAT_EQ(PhysicsObjectMove::Ease(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(PhysicsObjectMove::Ease(0.25f), 0.125f);
    engine::GameObject* go = engine::GameObject::Create("Platform");
    go->AddComponent<PhysicsObjectMove>();
    const float x0 = go->transform()->position().x;
    Frames(50);
    EXPECT_NEAR(go->transform()->position().x - x0, 2.5f, 0.05f);
    Frames(50);
    EXPECT_NEAR(go->transform()->position().x - x0, 5.f, 0.05f);
    Frames(100);
    EXPECT_NEAR(go->transform()->position().x - x0, 0.f, 0.05f);
}

TEST_F(PropsTest, PhysicsMovementControllerBrakesStopsWaitsAndGoesOn) {
    engine::GameObject* a = engine::GameObject::Create("A");
    a->transform()->SetPosition({10, 0, 0});
    engine::GameObject* b = engine::GameObject::Create("B");
    b->transform()->SetPosition({10, 0, 10});
    engine::GameObject* car = engine::GameObject::Create("Car");
    // There is no ground in this scene. With gravity on, the car would fall away from the
    // waypoints' height and the distance check below would fail.
    car->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    car->AddComponent<engine::SphereCollider>();
    auto* driver = car->AddComponent<PhysicsMovementController>();
    driver->waypoints = {a->transform(), b->transform()};
    Frames(80);  // 1.6 s at 5 units a second: 8 units, not yet braking
    EXPECT_FALSE(driver->IsStopping());
    Frames(40);  // the braking from 2 units away ends within 0.5 of the stop
    EXPECT_TRUE(driver->IsStopped());
    EXPECT_LT(glm::distance(car->transform()->position(), a->transform()->position()), 0.5f);
    Frames(120);  // under 3 s since it stopped: still waiting
    EXPECT_TRUE(driver->IsStopped());
    // At least 160 frames, or 3.2 s, have now passed since the stop, so the wait is over and the
    // driver has moved on from waypoint 0 to waypoint 1.
    Frames(40);
    EXPECT_FALSE(driver->IsStopped());
    EXPECT_EQ(driver->CurrentWaypointIndex(), 1);
}

TEST_F(PropsTest, TheFirstEffectEntryOfAnIdDecidesAndZeroTimeKeepsTheInstance) {
    using SelmFramework::Engine::Identifiers::GameFxIdentifier;
    auto dust = std::make_shared<GameFxIdentifier>("Dust");
    auto spark = std::make_shared<GameFxIdentifier>("Spark");
    auto puff = engine::GameObject::CreateTemplate("Puff");
    auto* channel = ScriptableAssets::Current().Add<Parkour::ShowFXEventChannel>("ShowFX");
    engine::GameObject* go = engine::GameObject::Create("Fx");
    go->SetActive(false);
    auto* manager = go->AddComponent<Parkour::GameFxManager>();
    manager->showFXEventChannel = channel;
    // An entry holds the id, the prefab, an on switch and a lifetime in seconds. Dust is switched
    // off in its first entry and on in its second; spark first has no time limit and then one of
    // 0.5 s.
    manager->fxContainers = {{dust, puff.get(), false, 0.f},
                             {dust, puff.get(), true, 0.f},
                             {spark, puff.get(), true, 0.f},
                             {spark, puff.get(), true, 0.5f}};
    go->SetActive(true);
    // The search ends at the first dust entry, which is off, so the second one is not tried. An id
    // without an entry gives null as well.
    EXPECT_EQ(manager->ShowFX({.Position = {1, 2, 3}, .FxId = dust->Id()}), nullptr);
    EXPECT_EQ(manager->ShowFX({.FxId = 12345}), nullptr);
    engine::Handle<engine::GameObject> kept = manager->ShowFX({.Position = {1, 2, 3}, .FxId = spark->Id()});
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->transform()->position(), glm::vec3(1, 2, 3));
    // Index 2 is the spark entry with zero time. Without it the 0.5 s entry becomes the first for
    // that id, and the manager has to see the change while it is running.
    manager->fxContainers.erase(manager->fxContainers.begin() + 2);
    auto puffs = [&] {
        int n = 0;
        // The name is compared by prefix, so a suffix on an instance's name does not matter, and
        // the IsAlive check leaves out destroyed objects that may still be among the roots.
        for (const engine::Transform* root : Engine().scene().roots())
            n += engine::Object::IsAlive(root->gameObject()) && root->gameObject()->name().rfind("Puff", 0) == 0;
        return n;
    };
    channel->Invoke({.FxId = spark->Id()});  // through the channel: the timed entry now
    EXPECT_EQ(puffs(), 2);
    // 40 frames are 0.8 s, past the 0.5 s lifetime: the timed instance is gone and the kept one
    // remains.
    Frames(40);
    EXPECT_EQ(puffs(), 1);
    EXPECT_TRUE(kept);
}

TEST_F(PropsTest, CullingWalksItsListsOnlyOnAChange) {
    engine::GameObject* go = engine::GameObject::Create("Tree");
    auto* culling = go->AddComponent<LegacyMirlo::ObjectCulling>();
    engine::GameObject* leaves = engine::GameObject::Create("Leaves");
    culling->objects = {leaves};
    culling->SetCulled(true);
    EXPECT_FALSE(leaves->activeSelf());
    // The leaves are switched on without the component knowing, so a second walk of the list would
    // show by hiding them again.
    leaves->SetActive(true);
    culling->SetCulled(true);  // no change: the list is not walked
    EXPECT_TRUE(leaves->activeSelf());
    culling->SetCulled(false);
    EXPECT_TRUE(leaves->activeSelf());
    EXPECT_FALSE(culling->IsCulled());
}

// The target lies at a yaw of atan2(10, 1), about 84 degrees, which is cut to 30. It is also 5
// units up, but the zero limit on x keeps the pitch at 0, hence forward.y stays 0.
TEST_F(PropsTest, AnEyeLimitedToItsVerticalAxisTurnsAtMostThirtyDegrees) {
    engine::GameObject* go = engine::GameObject::Create("Eye");
    auto* eye = go->AddComponent<LegacyMirlo::LookingEye>();
    eye->eyeTransform = go->transform();
    eye->rotateLimit = {0, 30, 0};
    eye->rotateSpeed = 100.f;
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->transform()->SetPosition({10, 5, 1});
    eye->SetTarget(target->transform());
    Frames(10);
    const glm::vec3 forward = go->transform()->forward();
    EXPECT_NEAR(forward.y, 0.f, 1e-4f);
    EXPECT_NEAR(glm::degrees(std::atan2(forward.x, forward.z)), 30.f, 0.1f);
    // Angles above 180 wrap to negative ones, 270 - 360 = -90, while 180 itself keeps its sign.
    EXPECT_FLOAT_EQ(LegacyMirlo::LookingEye::NormalizeAngle(270.f), -90.f);
    EXPECT_FLOAT_EQ(LegacyMirlo::LookingEye::NormalizeAngle(180.f), 180.f);
}

TEST_F(PropsTest, TheStaircaseRunsTheRainbowFromRedToViolet) {
    EXPECT_EQ(SpiralStaircaseGenerator::StepColor(0, 130).r, 1.f);
    // The last index is count - 1, so step 129 of 130 lands exactly on the end colour. In the same
    // way step 1 of 3 is halfway along, and 0.5 over five colour intervals gives p = 2.5.
    const engine::Color last = SpiralStaircaseGenerator::StepColor(129, 130);
    EXPECT_FLOAT_EQ(last.r, 0.29f);
    EXPECT_FLOAT_EQ(last.b, 0.51f);
    const engine::Color between = SpiralStaircaseGenerator::StepColor(1, 3);  // p = 2.5: yellow to green
    EXPECT_FLOAT_EQ(between.r, 0.5f);
    auto* generator = engine::GameObject::Create("Tool")->AddComponent<SpiralStaircaseGenerator>();
    auto step = engine::GameObject::CreateTemplate("Step");
    generator->stepPrefab = step.get();
    // Zero steps still give a parent object, only without children, so callers need not expect
    // null here.
    generator->stepCount = 0;
    EXPECT_EQ(generator->GenerateSpiral()->transform()->childCount(), 0);
    generator->stepCount = 3;
    engine::GameObject* stairs = generator->GenerateSpiral();
    ASSERT_EQ(stairs->transform()->childCount(), 3);
    EXPECT_EQ(stairs->name(), "RainbowStaircase");
    EXPECT_NEAR(stairs->transform()->GetChild(2)->localPosition().y, 1.f, 1e-5f);
}

}  // namespace
