// The entity-side pieces on real physics: the closest-entity and swept-box
// helpers, the collision provider on real contacts, a navigation agent
// driven through its entity, and the framework's self-test system.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "commands/bus/LocalCommandListener.h"
#include "commands/bus/RequestWorld.h"
#include "commands/records/CollisionCommands.h"
#include "components/base/ActorChildrenComponents.h"
#include "components/physics/StressTestComponents.h"
#include "components/physics/StressTestReactsSystem.h"
#include "components/physics/ZEMTPhysicHelper.h"
#include "components/pooling/CollisionProvider.h"
#include "core/bridge/Actor.h"
#include "core/bridge/ActorProviderComponent.h"
#include "core/ecs/BaseSystem.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityManager.h"
#include "core/ecs/World.h"
#include "engine/driver/Engine.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/EngineWorldFixture.h"
#include "support/ListeningActorKit.h"

namespace PhysicsComponentsTest {
namespace {

using namespace ZEMTFramework;
using Core::ZEMTPhysicHelper;

// Serves as the fixed step and as the frame length, so frame counts below read as time: 100 frames
// are 2 seconds.
constexpr float kStep = 0.02f;

// Builds actors with real colliders in the world of the base fixture. Tests tell them apart by
// CheckTwoComponent, which the filter from Tagged asks for.
class PhysicsComponentsTest : public TestSupport::EngineWorldFixture {
protected:
    void SetUp() override {
        EngineWorldFixture::SetUp();
        engine::Time::SetFixedDeltaTime(kStep);
    }
    // An initialised actor at `at` with a sphere collider; `tagged` adds
    // the component the filters below ask for.
    Core::Actor* Actor(const char* name, glm::vec3 at, bool tagged = true, bool withTransform = true) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        // The object gets a 3D and a 2D collider of the same radius, so the same actors serve both
        // forms of the helper.
        go->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        go->AddComponent<engine::CircleCollider2D>()->radius = 0.5f;
        auto* actor = go->AddComponent<Core::Actor>();
        // This call already gives the actor its entity, which lets the tag be added before
        // InitEntity initialises everything.
        actor->InitActorWithoutEntity(world);
        if (tagged) actor->Entity->AddComponent<Components::CheckTwoComponent>();
        actor->InitEntity();
        // The object still collides, but its entity has no transform component to measure a
        // distance to, so the helpers have to pass it over.
        if (!withTransform) actor->Entity->RemoveComponent<Core::EngineTransformComponent>();
        return actor;
    }
    Core::Filter Tagged() const { return Core::Filter::Get<Components::CheckTwoComponent>(); }
};

TEST_F(PhysicsComponentsTest, TheClosestEntityIsTheNearestMatchAndNeverTheExcludedOne) {
    Core::Actor* self = Actor("Self", {0, 0, 0});
    Core::Actor* near = Actor("Near", {1, 0, 0});
    // This actor and the next stand nearer to the origin than Near does, so each must be rejected
    // for its own reason: one fails the filter, the other has no transform component.
    Actor("Untagged", {0.5f, 0, 0}, false);
    Actor("NoTransform", {0.6f, 0, 0}, true, false);
    Core::Actor* far = Actor("Far", {0, 0, 3});
    // The caller owns the buffer, and its size limits how many colliders a search can look at.
    std::array<engine::Collider*, 8> buffer{};
    Core::Entity* found = nullptr;
    // Self lies at distance 0 and would win if it were not excluded, so Near at distance 1 is the
    // answer.
    ASSERT_TRUE(ZEMTPhysicHelper::TryGetClosestEntity(buffer, Tagged(), {0, 0, 0}, 5.f, found, -1, self->Entity));
    EXPECT_EQ(found, near->Entity);
    // With Near excluded instead, Self may be found at its own position.
    ASSERT_TRUE(ZEMTPhysicHelper::TryGetClosestEntity(buffer, Tagged(), {0, 0, 0}, 5.f, found, -1, near->Entity));
    EXPECT_EQ(found, self->Entity);
    // An empty filter takes any entity with a transform.
    ASSERT_TRUE(ZEMTPhysicHelper::TryGetClosestEntity(buffer, Core::Filter{}, {0.5f, 0, 0}, 5.f, found, -1, nullptr));
    // The search started right at Untagged, so the one entity without the tag must be the result.
    EXPECT_FALSE(found->HasComponent<Components::CheckTwoComponent>());
    // A buffer of two sees only the two nearest colliders.
    std::array<engine::Collider*, 2> shortBuffer{};
    // Untagged and NoTransform are both 0.05 away and fill the two slots. Neither qualifies, and
    // Near at 0.45 is not looked at, so the search fails although a match is in reach.
    EXPECT_FALSE(ZEMTPhysicHelper::TryGetClosestEntity(shortBuffer, Tagged(), {0.55f, 0, 0}, 5.f, found, -1, nullptr));
    // A failed search clears the result, so the entity of the call before does not linger.
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(ZEMTPhysicHelper::TryGetClosestEntity(buffer, Tagged(), {0, 0, 20}, 1.f, found, -1, nullptr));
    // Far is 0.4 away from this point, and the other actors are out of the radius of 1.
    ASSERT_TRUE(ZEMTPhysicHelper::TryGetClosestEntity(buffer, Tagged(), {0, 0, 2.6f}, 1.f, found, -1, nullptr));
    EXPECT_EQ(found, far->Entity);
}

TEST_F(PhysicsComponentsTest, TiesKeepTheFirstFoundAndTheFlatFormCountsDepth) {
    // Left and Right are both 1 away from the origin, so the order in which they are created
    // decides the result. Keep Left first.
    Core::Actor* left = Actor("Left", {-1, 0, 0});
    Actor("Right", {1, 0, 0});
    Core::Actor* deep = Actor("Deep", {0, 0.5f, 4});
    std::array<engine::Collider*, 8> buffer{};
    Core::Entity* found = nullptr;
    ASSERT_TRUE(ZEMTPhysicHelper::TryGetClosestEntity(buffer, Tagged(), {0, 0, 0}, 2.f, found, -1, nullptr));
    EXPECT_EQ(found, left->Entity);  // joined the world first

    // In the plane all three touch the circle; Deep is nearest in x/y but
    // farthest in 3D.
    std::array<engine::Collider2D*, 8> flat{};
    ASSERT_TRUE(ZEMTPhysicHelper::TryGetClosestEntity2D(flat, Tagged(), {0, 0.4f, 0}, 1.f, found, -1, nullptr));
    // In x and y Deep is only 0.1 away, but with its depth the distance is about 4. Left is at
    // about 1.08 and wins.
    EXPECT_EQ(found, left->Entity);
    // The same x and y at depth 4 turn this round: Deep is 0.1 away and Left about 4.1.
    ASSERT_TRUE(ZEMTPhysicHelper::TryGetClosestEntity2D(flat, Tagged(), {0, 0.4f, 4}, 1.f, found, -1, nullptr));
    EXPECT_EQ(found, deep->Entity);
}

TEST_F(PhysicsComponentsTest, BoxRayCastCountsEveryHitAndKeepsTheMatchingActors) {
    Core::Actor* first = Actor("First", {0, 0, 3});
    Actor("Plain", {0, 0, 6}, false);
    // The wall has a collider but no actor, so it can add to the number of hits and not to the
    // targets.
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->transform()->SetPosition({0, 0, 9});
    wall->AddComponent<engine::BoxCollider>();
    std::array<engine::RaycastHit, 8> hits{};
    // The list starts with an entry on purpose: if the helper appended instead of clearing, the
    // size below would be 2.
    std::vector<Core::Actor*> targets{first};
    // The constructor of glm takes w first, so this is the identity rotation.
    const glm::quat none(1, 0, 0, 0);
    EXPECT_EQ(
        ZEMTPhysicHelper::BoxRayCast({0, 0, 0}, {0.2f, 0.2f, 0.2f}, {0, 0, 1}, targets, Tagged(), hits, none, 20.f, -1),
        3);
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0], first);
    EXPECT_EQ(ZEMTPhysicHelper::BoxRayCast({0, 0, 0}, {0.2f, 0.2f, 0.2f}, {0, 0, 1}, targets, Core::Filter{}, hits,
                                           none, 20.f, -1),
              3);
    // The empty filter lets Plain in beside First; the wall is the third hit and has no actor to
    // give.
    EXPECT_EQ(targets.size(), 2u);
    // No entity here has this component, so the cast must still count three hits while it empties
    // the targets left by the call before.
    const Core::Filter nobody = Core::Filter::Get<Components::TestInitComponent>();
    EXPECT_EQ(
        ZEMTPhysicHelper::BoxRayCast({0, 0, 0}, {0.2f, 0.2f, 0.2f}, {0, 0, 1}, targets, nobody, hits, none, 20.f, -1),
        3);
    EXPECT_TRUE(targets.empty());
}

// Records the collision commands its entity receives.
class ContactLog : public Core::BaseSystem,
                   public Core::IReactCommand<Commands::TriggerEnterCommand>,
                   public Core::IReactCommand<Commands::TriggerExitCommand>,
                   public Core::IReactCommand<Commands::CollisionCommand> {
public:
    // Nothing to set up: the log is registered from outside, by ListeningBody in the test.
    void InitSystem() override {}
    void CommandReact(const Commands::TriggerEnterCommand& c) override { entered.push_back(c.Collider); }
    void CommandReact(const Commands::TriggerExitCommand& c) override { left.push_back(c.Collider); }
    void CommandReact(const Commands::CollisionCommand& c) override {
        collisions.push_back(c.Collision->collider);
        // Keeps only the length, so the check on the impact does not depend on the sign or
        // direction of the velocity.
        speeds.push_back(glm::length(c.Collision->relativeVelocity));
    }
    std::vector<engine::Collider*> entered, left;
    std::vector<engine::Component*> collisions;
    std::vector<float> speeds;
};

TEST_F(PhysicsComponentsTest, TheCollisionProviderReportsRealContactsToItsActor) {
    auto log = std::make_shared<ContactLog>();
    // The commands named here are the ones the log is registered for, so the list has to cover
    // each reaction the test reads.
    engine::GameObject* body = TestSupport::ListeningBody<Commands::TriggerEnterCommand, Commands::TriggerExitCommand,
                                                          Commands::CollisionCommand>(world, log)
                                   ->gameObject();
    // A falling crate whose provider sits with its collider.
    engine::GameObject* crate = body->CreateChild("Crate");
    crate->transform()->SetPosition({0, 3, 0});
    crate->AddComponent<engine::BoxCollider>();
    crate->AddComponent<engine::Rigidbody>();
    // The provider sits on the child while the actor is on the body above it, so a contact has to
    // find its way up to that actor.
    crate->AddComponent<Components::CollisionProvider>();
    engine::GameObject* zone = engine::GameObject::Create("Zone");
    // With its height of 0.2 the zone spans y from 1.5 to 1.7, and the top of the floor lies at 0.
    // The falling crate therefore enters and leaves the zone before it lands.
    zone->transform()->SetPosition({0, 1.6f, 0});
    auto* zoneCollider = zone->AddComponent<engine::BoxCollider>();
    // As a trigger the zone reports the crate without stopping it.
    zoneCollider->SetIsTrigger(true);
    zoneCollider->SetSize({3, 0.2f, 3});
    engine::GameObject* floor = engine::GameObject::Create("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    auto* floorCollider = floor->AddComponent<engine::BoxCollider>();
    floorCollider->SetSize({10, 1, 10});

    // Two seconds leave time for the fall and for some rest on the floor.
    engine->RunFrames(100, kStep);
    EXPECT_EQ(log->entered, std::vector<engine::Collider*>{zoneCollider});
    EXPECT_EQ(log->left, std::vector<engine::Collider*>{zoneCollider});
    // One entry shows that resting on the floor is not reported again and that passing the trigger
    // does not count as a collision.
    ASSERT_EQ(log->collisions.size(), 1u);
    EXPECT_EQ(log->collisions[0], floorCollider);
    // A loose lower bound: the exact speed at impact depends on where the steps fall, but a crate
    // that fell freely must be faster than this.
    EXPECT_GT(log->speeds[0], 4.f);
}

// Records the 2D collision commands its entity receives.
class ContactLog2D : public Core::BaseSystem,
                     public Core::IReactCommand<Commands::Trigger2dEnterCommand>,
                     public Core::IReactCommand<Commands::Trigger2dExitCommand>,
                     public Core::IReactCommand<Commands::Collision2dCommand>,
                     public Core::IReactCommand<Commands::Collision2dExitCommand> {
public:
    void InitSystem() override {}
    void CommandReact(const Commands::Trigger2dEnterCommand& c) override { entered.push_back(c.Collider); }
    void CommandReact(const Commands::Trigger2dExitCommand& c) override { left.push_back(c.Collider); }
    // Begin and end of a contact go into separate lists, so the test can check that a contact is
    // still going on.
    void CommandReact(const Commands::Collision2dCommand& c) override { began.push_back(c.Collision->collider); }
    void CommandReact(const Commands::Collision2dExitCommand& c) override { ended.push_back(c.Collision->collider); }
    std::vector<engine::Collider2D*> entered, left, began, ended;
};

TEST_F(PhysicsComponentsTest, TheCollisionProviderReportsReal2DContactsToItsActor) {
    auto log = std::make_shared<ContactLog2D>();
    engine::GameObject* body =
        TestSupport::ListeningBody<Commands::Trigger2dEnterCommand, Commands::Trigger2dExitCommand,
                                   Commands::Collision2dCommand, Commands::Collision2dExitCommand>(world, log)
            ->gameObject();
    // A ball moved by code across a trigger strip into a wall; its provider
    // sits on a child with the collider.
    engine::GameObject* ball = body->CreateChild("Ball");
    // From x = -4 the ball with radius 0.5 first meets the strip, which spans -2.1 to -1.9, and
    // later the wall, whose near face is at -0.5.
    ball->transform()->SetPosition({-4, 0, 0});
    ball->AddComponent<engine::CircleCollider2D>()->radius = 0.5f;
    ball->AddComponent<engine::Rigidbody2D>();
    ball->AddComponent<Components::CollisionProvider>();
    engine::GameObject* strip = engine::GameObject::Create("Strip");
    strip->transform()->SetPosition({-2, 0, 0});
    auto* stripCollider = strip->AddComponent<engine::BoxCollider2D>();
    stripCollider->isTrigger = true;
    stripCollider->size = {0.2f, 4};
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    auto* wallCollider = wall->AddComponent<engine::BoxCollider2D>();
    wallCollider->size = {1, 4};

    // 40 moves of 0.1 add up to the 4 units between the start and the centre of the wall.
    for (int i = 0; i < 40; ++i) {
        ball->transform()->SetPosition(ball->transform()->position() + glm::vec3(0.1f, 0, 0));
        // A frame after each small move lets physics see the positions in between; one jump to the
        // end would skip the strip.
        engine->RunFrames(1, kStep);
    }
    EXPECT_EQ(log->entered, std::vector<engine::Collider2D*>{stripCollider});
    EXPECT_EQ(log->left, std::vector<engine::Collider2D*>{stripCollider});
    EXPECT_EQ(log->began, std::vector<engine::Collider2D*>{wallCollider});
    // The ball is still at the wall, so no end may have been reported yet.
    EXPECT_TRUE(log->ended.empty());
    ball->transform()->SetPosition({-4, 0, 0});
    // The jump back breaks the contact, but the end is reported only when a frame runs.
    engine->RunFrames(1, kStep);
    EXPECT_EQ(log->ended, std::vector<engine::Collider2D*>{wallCollider});
}

TEST_F(PhysicsComponentsTest, TheNavigationComponentDrivesARealAgent) {
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    // A block 1 high with its centre at -0.5 has its top at y = 0, the height at which the walker
    // starts.
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 20});
    engine::GameObject* body = engine::GameObject::Create("Walker");
    body->transform()->SetPosition({-4, 0, 0});
    auto* agent = body->AddComponent<engine::NavMeshAgent>();
    // The agent halts this far from its goal, so a walk to x = 4 ends near 3.7.
    agent->stoppingDistance = 0.3f;
    auto* actor = body->AddComponent<Core::Actor>();
    actor->InitActorWithoutEntity(world);
    // Added between the two actor calls, so that InitEntity initialises it together with the
    // entity.
    actor->Entity->AddComponent<Components::NavMeshAgentComponent>();
    actor->InitEntity();
    auto* nav = actor->Entity->GetComponent<Components::NavMeshAgentComponent>();
    // A frame runs before the agent is asked whether it stands on the mesh.
    engine->RunFrames(1, kStep);
    ASSERT_TRUE(agent->isOnNavMesh());
    // Stopped first, so that the check below shows that a new destination sets the agent going
    // again.
    nav->Stop();
    nav->SetDestination({4, 0, 0});
    EXPECT_FALSE(agent->isStopped);
    // 6 seconds for a path of a little under 8 units.
    engine->RunFrames(300, kStep);
    EXPECT_NEAR(body->transform()->position().x, 3.7f, 0.3f);
    // The small margin allows for float error and for the last step of the walk.
    EXPECT_LE(agent->remainingDistance(), agent->stoppingDistance + 0.01f);
}

TEST_F(PhysicsComponentsTest, TheSelfTestSystemRecordsItsReactions) {
    Core::Entity* e = Core::Entity::Get(world, "StressTest");
    auto system = std::make_shared<Components::StressTestReactsSystem>();
    e->AddZemtSystem(system);
    e->Init();
    // Both flags are already set after Init, before any command was sent, so the commands below
    // must be seen to change them.
    EXPECT_TRUE(system->GlobalReactRemoved);
    EXPECT_TRUE(system->LocalReactRemoved);
    EXPECT_TRUE(e->HasComponent<Components::TestInitComponent>());

    world->Command(Commands::StressTestGlobalCommand{.Param = false});
    // The parameter ends up in both flags: false clears them here and true sets them in the next
    // call.
    EXPECT_FALSE(system->GlobalReact);
    EXPECT_FALSE(system->GlobalReactRemoved);
    world->Command(Commands::StressTestGlobalCommand{.Param = true});
    EXPECT_TRUE(system->GlobalReact && system->GlobalReactRemoved);
    e->Command(Commands::StressTestLocalCommand{.Param = false});
    EXPECT_FALSE(system->LocalReact || system->LocalReactRemoved);

    EXPECT_TRUE(world->Request<Commands::StressTestGlobalCommand>().Param);
    // Naming the result type first sends the command as a question, and the system answers with
    // itself.
    EXPECT_EQ((world->Request<Components::StressTestReactsSystem*>(Commands::StressTestGlobalCommand{})), system.get());

    // The cast gives the null pointer a type by which the call can be resolved.
    EXPECT_THROW(system->ComponentReact(static_cast<Components::TestReactComponent*>(nullptr), true),
                 Core::ZEMTException);
    EXPECT_THROW(system->ComponentReactLocal(nullptr, true), Core::ZEMTException);
    Components::TestReactComponent counter;
    // False stands for a removal, so only the remove flag is set. The add flag is still false too,
    // which shows that the call with null threw before it recorded anything.
    system->ComponentReactLocal(&counter, false);
    EXPECT_TRUE(system->GenericLocalRemove);
    EXPECT_FALSE(system->GenericLocalAdd);
    EXPECT_EQ(Components::CheckTwoComponent{}.CheckValue, 2.f);
}

TEST_F(PhysicsComponentsTest, TestComponentsCountTheirInitialisation) {
    Core::Entity* e = Core::Entity::Get(world, "Counted");
    e->AddComponent<Components::TestComponent>();
    // Both components are added before Init, because the counts and the flag checked below come
    // from the initialisation of the entity.
    e->AddComponent<Components::TestInitComponent>();
    e->Init();
    auto* counted = e->GetComponent<Components::TestComponent>();
    EXPECT_EQ(counted->InitCount, 2);  // Init, then AfterInit
    EXPECT_EQ(counted->Value(), 11.f);
    EXPECT_TRUE(e->GetComponent<Components::TestInitComponent>()->InitValue);
}

}  // namespace
}  // namespace PhysicsComponentsTest
