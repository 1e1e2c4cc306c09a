// Timers running down, and the transform kept in step between an actor and
// its TransformComponent.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "components/base/RemoveComponentWorldSystem.h"
#include "components/timers/TimersGlobalSystem.h"
#include "components/timers/TimersHolderComponent.h"
#include "components/transform/EngineRectTransformComponent.h"
#include "components/transform/TransformComponent.h"
#include "components/transform/TransformHelpers.h"
#include "components/transform/TransformSyncSystems.h"
#include "core/base/Exceptions.h"
#include "core/bridge/Actor.h"
#include "core/ecs/EntityManager.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "core/update/GlobalUpdateSystem.h"
#include "engine/base/Euler.h"
#include "engine/base/Time.h"
#include "engine/driver/Engine.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineWorldFixture.h"

namespace ComponentsTest {
namespace {

using namespace ZEMTFramework;
using Components::TimersHolderComponent;

// One row: a timer of start seconds is lowered updates times by step. The test compares left only
// when present is true, so the 0.0f in the rows of ended timers is never looked at.
struct TimerCase {
    // Becomes the last part of the test's name, so it has to be unique among the rows and hold
    // only letters, digits and underscores.
    const char* name;
    float start;
    float step;
    int updates;
    bool present;
    float left;
};

class TimerSteps : public ::testing::TestWithParam<TimerCase> {};

// A timer ends when its value falls below zero, not when it reaches zero. From 0.75, one step of
// 0.75 leaves 0 and the timer is still held; the second would leave -0.75, and it is gone.
TEST_P(TimerSteps, RunsDownAndEndsBelowZero) {
    const TimerCase& c = GetParam();
    TimersHolderComponent timers;
    timers.AddTimer(7, c.start);
    for (int i = 0; i < c.updates; ++i) timers.UpdateAllTimers(c.step);
    EXPECT_EQ(timers.IsContainsTimer(7), c.present);
    float left = -1.0f;
    if (c.present) {
        // Stops here if the timer can't be read; otherwise the comparison below would run on the
        // -1 that left starts with.
        ASSERT_TRUE(timers.TryGetTimer(7, left));
        EXPECT_FLOAT_EQ(left, c.left);
    }
}

// The starts and steps are sums of powers of two, so floats hold them exactly and 0.75 - 0.75 is
// exactly 0. A step such as 0.1 could round to either side of zero and blur the two rows about
// reaching it.
INSTANTIATE_TEST_SUITE_P(Timers, TimerSteps,
                         ::testing::Values(TimerCase{"OneSecondLowered", 1.0f, 0.75f, 1, true, 0.25f},
                                           TimerCase{"HalfSecondEnds", 0.5f, 0.75f, 1, false, 0.0f},
                                           TimerCase{"ExactlyZeroLivesOneMoreUpdate", 0.75f, 0.75f, 1, true, 0.0f},
                                           TimerCase{"ZeroEndsAtTheNextUpdate", 0.75f, 0.75f, 2, false, 0.0f},
                                           TimerCase{"ZeroStepKeepsIt", 0.5f, 0.0f, 3, true, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Adding a timer under an id in use replaces its value: 5.0 - 1.0 leaves 4.0. Had the 0.2 been
// kept, the first update would have ended the timer; had the two been summed, 4.2 would be left.
TEST(Timers, RestartRemoveAndUpdateOfOne) {
    TimersHolderComponent timers;
    timers.AddTimer(1, 0.2f);
    timers.AddTimer(1, 5.0f);  // restarted
    timers.UpdateTimer(1, 1.0f);
    float left = 0.0f;
    ASSERT_TRUE(timers.TryGetTimer(1, left));
    EXPECT_FLOAT_EQ(left, 4.0f);
    // 4.0 - 4.5 is below zero, so updating a single timer drops it by the same rule as updating
    // them all.
    timers.UpdateTimer(1, 4.5f);
    EXPECT_FALSE(timers.IsContainsTimer(1));
    timers.RemoveTimer(42);  // nothing there: no effect
    // Unlike removal, updating an id that isn't held is an error, so callers have to know that the
    // timer still exists.
    EXPECT_THROW(timers.UpdateTimer(42, 1.0f), Core::KeyNotFoundException);
}

class SyncTest : public TestSupport::EngineWorldFixture {
protected:
    // Builds an actor at (1, 2, 3) that carries the given system. The position is set before
    // InitEntity because the tests expect the first copy into the TransformComponent to hold it
    // without a frame having run. The system is added once the actor has its entity and before
    // that entity is initialised.
    Core::Actor* ActorWith(std::shared_ptr<Core::ISystem> system) {
        engine::GameObject* body = engine::GameObject::Create("Body");
        body->transform()->SetPosition({1.f, 2.f, 3.f});
        Core::Actor* actor = body->AddComponent<Core::Actor>();
        actor->InitActorWithoutEntity(world);
        actor->Entity->AddZemtSystem(std::move(system));
        actor->InitEntity();
        return actor;
    }
    // One frame of the world's update modules.
    void Tick(float delta) {
        // The engine clock and UpdateDelta get the same delta, and the clock is set first, so code
        // that reads either one during the updates sees the same frame length.
        engine::Time::BeginFrame(delta);
        Core::GlobalUpdateSystem* h = world->GetGlobalUpdateSystem();
        h->Update();
        h->UpdateDelta(delta);
        h->LateUpdate();
    }
};

TEST_F(SyncTest, TimersOfEveryLiveHolderRunDownOncePerFrame) {
    Core::Entity* service = world->GetEntityFromPool("Timers");
    service->AddZemtSystem(std::make_shared<Systems::TimersGlobalSystem>());
    Core::Entity* a = world->GetEntityFromPool("A");
    a->AddComponent<TimersHolderComponent>()->AddTimer(1, 0.05f);
    a->Init();
    Core::Entity* b = world->GetEntityFromPool("B");
    b->AddComponent<TimersHolderComponent>()->AddTimer(1, 1.0f);
    b->Init();
    // The service starts after both holders, so its system also has to find holders that were
    // initialised before it.
    service->Init();
    Tick(0.1f);
    EXPECT_FALSE(a->GetComponent<TimersHolderComponent>()->IsContainsTimer(1));
    float left = 0.f;
    ASSERT_TRUE(b->GetComponent<TimersHolderComponent>()->TryGetTimer(1, left));
    EXPECT_NEAR(left, 0.9f, 1e-5f);
}

// The two systems copy in opposite directions: the first from the engine transform to the
// component, the second from the component to the engine transform, and there only while the
// component is marked dirty.
TEST_F(SyncTest, EngineMovesReachTheComponentAndFrameworkMovesReachTheActor) {
    Core::Actor* followed = ActorWith(std::make_shared<Systems::UpdateTranformFromActorSystem>());
    auto* fromActor = followed->Entity->GetComponent<Components::TransformComponent>();
    ASSERT_NE(fromActor, nullptr);  // the binder added it
    EXPECT_EQ(fromActor->Position, glm::vec3(1.f, 2.f, 3.f));
    const glm::quat turned = engine::EulerToQuat({0.f, 90.f, 0.f});
    followed->gameObject()->transform()->SetPositionAndRotation({5.f, 0.f, -2.f}, turned);
    Tick(0.02f);
    EXPECT_EQ(fromActor->Position, glm::vec3(5.f, 0.f, -2.f));
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // dropped; 1 means the same orientation.
    EXPECT_NEAR(std::abs(glm::dot(fromActor->Rotation, turned)), 1.f, 1e-5f);

    Core::Actor* driven = ActorWith(std::make_shared<Systems::UpdateActorByTranformSystem>());
    auto* toActor = driven->Entity->GetComponent<Components::TransformComponent>();
    // This frame uses up the pending first write. Without it, the Translate below would be carried
    // along by that write and the actor would move.
    Tick(0.02f);                          // the initial copy is written back once
    toActor->Translate({1.f, 0.f, 0.f});  // not dirty: not written
    Tick(0.02f);
    // A written Translate would show here as x = 2.
    EXPECT_EQ(driven->gameObject()->transform()->position(), glm::vec3(1.f, 2.f, 3.f));
    toActor->SetPosition({-4.f, 1.f, 0.5f});
    toActor->SetRotation(turned);
    // SetPosition and SetRotation leave the component marked, and the frame that writes it to the
    // actor clears the mark, so one change is written once.
    EXPECT_TRUE(toActor->IsDirty);
    Tick(0.02f);
    EXPECT_FALSE(toActor->IsDirty);
    EXPECT_EQ(driven->gameObject()->transform()->position(), glm::vec3(-4.f, 1.f, 0.5f));
    EXPECT_NEAR(std::abs(glm::dot(driven->gameObject()->transform()->rotation(), turned)), 1.f, 1e-5f);
}

// The component is still there after Init and goes only when the removal system reacts, so code
// running in between can still see it on the entity.
TEST_F(SyncTest, ARectTransformWithoutALiveActorTakesItselfOffAtTheEndOfTheFrame) {
    Core::Entity* service = world->GetEntityFromPool("Service");
    auto removals = std::make_shared<Core::RemoveComponentWorldSystem>();
    service->AddZemtSystem(removals);
    service->Init();
    Core::Entity* loose = world->GetEntityFromPool("Loose");
    loose->AddComponent<Components::EngineRectTransformComponent>();
    loose->Init();
    EXPECT_TRUE(loose->HasComponent<Components::EngineRectTransformComponent>());
    removals->React();
    EXPECT_FALSE(loose->HasComponent<Components::EngineRectTransformComponent>());

    engine::RectTransform* panel = engine::RectTransform::Create("Panel");
    Core::Actor* actor = panel->gameObject()->AddComponent<Core::Actor>();
    actor->InitActorWithoutEntity(world);
    actor->Entity->AddComponent<Components::EngineRectTransformComponent>();
    actor->InitEntity();
    removals->React();
    // Fetched again after the removals have run, since a pointer taken earlier couldn't show
    // whether the component was kept. It stays because its entity has a live actor with a rect
    // transform.
    auto* kept = actor->Entity->GetComponent<Components::EngineRectTransformComponent>();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->RectTransform(), panel);
}

class EulerRoundTrip : public ::testing::TestWithParam<glm::vec3> {};

// Takes the path of a save and a load: BeforeSync turns the live values into the save fields, only
// those fields are copied across, and AfterSync rebuilds the live values from them.
TEST_P(EulerRoundTrip, SavedRotationComesBackAsTheSameOrientation) {
    Components::TransformComponent saved;
    saved.Rotation = engine::EulerToQuat(GetParam());
    saved.Position = {1.f, -2.f, 3.f};
    saved.BeforeSync();
    // Saved angles are kept from 0 up to, but not including, 360, so an input of -30 can't be
    // stored as it is.
    for (float angle : {saved.RotationSave.X, saved.RotationSave.Y, saved.RotationSave.Z}) {
        EXPECT_GE(angle, 0.f);
        EXPECT_LT(angle, 360.f);
    }
    Components::TransformComponent loaded;
    loaded.PositionSave = saved.PositionSave;
    loaded.RotationSave = saved.RotationSave;
    loaded.AfterSync();
    EXPECT_EQ(loaded.Position, saved.Position);
    // Orientations are compared rather than angles, because different sets of Euler angles can
    // describe the same rotation.
    EXPECT_NEAR(std::abs(glm::dot(loaded.Rotation, saved.Rotation)), 1.f, 1e-5f);
    EXPECT_NEAR(glm::length(loaded.Forward() - saved.Forward()), 0.f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         ::testing::Values(glm::vec3(0.f), glm::vec3(0.f, 90.f, 0.f), glm::vec3(-30.f, 200.f, 10.f),
                                           glm::vec3(45.f, -135.f, 350.f), glm::vec3(89.f, 10.f, -170.f)));

// Tiny vectors are refused instead of being divided by a length near zero. Milliseconds are cut
// toward zero: 1.9999 s is 1999.9 and gives 1999, and -0.0015 s is -1.5 and gives -1, where
// rounding down would give -2.
TEST(TransformHelpers, NormalizedRefusesTinyVectorsAndMillisecondsTruncate) {
    EXPECT_THROW(Components::Extensions::Normalized(glm::vec3(0.00001f, 0.f, 0.f)), Core::ArgumentException);
    EXPECT_THROW(Components::Extensions::Normalized(glm::vec2(0.f)), Core::ArgumentException);
    EXPECT_NEAR(glm::length(Components::Extensions::Normalized(glm::vec3(0.f, 3.f, 4.f))), 1.f, 1e-6f);
    EXPECT_EQ(Components::Extensions::ToMilliseconds(1.9999f), 1999);
    EXPECT_EQ(Components::Extensions::ToMilliseconds(-0.0015f), -1);
    // Converting a float that doesn't fit, or NaN, to an int is undefined in C++, so these inputs
    // need results of their own: too large gives the largest 32-bit int, and NaN gives 0.
    EXPECT_EQ(Components::Extensions::ToMilliseconds(1e12f), 2147483647);
    EXPECT_EQ(Components::Extensions::ToMilliseconds(NAN), 0);
}

}  // namespace
}  // namespace ComponentsTest
