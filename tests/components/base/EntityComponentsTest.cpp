// The general components an actor's entity carries: its children, layers,
// navigation agent, and the named tables.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commands/CommandBus.h"
#include "commands/records/ViewCommands.h"
#include "components/base/ActorChildrenComponents.h"
#include "components/base/EntityDataComponents.h"
#include "core/base/Exceptions.h"
#include "core/base/ZEMTDebug.h"
#include "core/blueprints/EngineIdentifierKinds.h"
#include "core/bridge/Actor.h"
#include "core/bridge/EntityContainersMap.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "engine/driver/Engine.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Layers.h"
#include "support/ActorUser.h"
#include "support/EngineWorldFixture.h"

namespace ComponentsTest {
namespace {

using namespace ZEMTFramework;

using TestSupport::ActorUser;

// Runs each test with a fresh engine world. Layer names and the debug sink are reached through
// static calls and so outlive a fixture, which is why they are reset here and not left to the next
// test.
class EntityComponentsTest : public TestSupport::EngineWorldFixture {
protected:
    void SetUp() override {
        EngineWorldFixture::SetUp();
        engine::Layers::Reset();
    }
    void TearDown() override {
        EngineWorldFixture::TearDown();
        engine::Layers::Reset();
        // Puts a debug object that belongs to no test in place, after the engine world has been
        // torn down.
        Core::ZEMTDebug::Init(std::make_shared<Core::NullDebug>());
    }
    // Body with an active child actor "Arm" and an inactive child "Spare".
    Core::Actor* Body() {
        engine::GameObject* body = engine::GameObject::Create("Body");
        arm = engine::GameObject::Create("Arm", body->transform());
        armActor = arm->AddComponent<Core::Actor>();
        spare = engine::GameObject::Create("Spare", body->transform());
        spare->AddComponent<Core::Actor>();
        // Switched off after its actor is added, so Spare still has an actor to be found but does
        // not count as an active object.
        spare->SetActive(false);
        Core::Actor* actor = body->AddComponent<Core::Actor>();
        // Gives the actor an entity but leaves the entity's initialization to the caller. The
        // tests add components and systems in between and then call InitEntity.
        actor->InitActorWithoutEntity(world);
        return actor;
    }
    engine::GameObject* arm = nullptr;
    engine::GameObject* spare = nullptr;
    Core::Actor* armActor = nullptr;
};

TEST_F(EntityComponentsTest, ChildrenAndLayers) {
    Core::Actor* actor = Body();
    Core::Entity* e = actor->Entity;
    e->AddComponent<Components::ChildActorsHolderComponent>();
    e->AddComponent<Components::ActorChildsProviderComponent>();
    e->AddZemtSystem(std::make_shared<Components::GameObjectLayersSystem>());
    // The children are gathered here, so the components above must already be on the entity. Body,
    // Arm and Spare give 3 actors; without the inactive Spare, 2 game objects remain.
    actor->InitEntity();

    // Every actor below, itself and inactive ones included.
    EXPECT_EQ(e->GetComponent<Components::ChildActorsHolderComponent>()->ChildActors.size(), 3u);
    // Active objects only.
    ASSERT_NE(e->GetComponent<Components::ActorChildsProviderComponent>(), nullptr);
    EXPECT_EQ(e->GetComponent<Components::ActorChildsProviderComponent>()->GameObjects.size(), 2u);

    engine::GameObject* later = engine::GameObject::Create("Later", actor->transform());
    // The layer goes to the objects gathered at initialization: Body and Arm change to 7, while
    // Spare, inactive at that time, keeps 0.
    e->Command(Commands::SetLayerCommand{.LayerIndex = 7});
    EXPECT_EQ(actor->gameObject()->layer(), 7);
    EXPECT_EQ(arm->layer(), 7);
    EXPECT_EQ(spare->layer(), 0);
    EXPECT_EQ(later->layer(), 0);  // gathered before it came
}

TEST_F(EntityComponentsTest, LayerIdentifiersResolveByNameAndUnknownIdsThrow) {
    engine::Layers::SetName(9, "Water");
    Engine::LayerIdentifier water("Water"), lava("Lava");
    // OnEnable turns the name into an index, so it has to run before LayerID is read. "Water" was
    // registered as 9; "Lava" has no layer and gives -1.
    water.OnEnable();
    lava.OnEnable();
    EXPECT_EQ(water.LayerID, 9);
    EXPECT_EQ(lava.LayerID, -1);

    Components::LayerProviderComponent layers;
    // The component refers to the two local identifiers by address. Lookup goes by identifier id
    // and returns the layer index, so the id of water gives 9.
    layers.Layers = {&lava, &water};
    EXPECT_EQ(layers.GetLayerIndex(water.Id()), 9);
    // A try block instead of EXPECT_THROW, because the message is checked too: it must end with
    // the id that was asked for.
    try {
        layers.GetLayerIndex(12345);
        FAIL() << "an unknown id must throw";
    } catch (const Core::KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "we dont have such id in layers 12345");
    }
}

TEST_F(EntityComponentsTest, NavigationAgentAndActorInjection) {
    engine::GameObject* body = engine::GameObject::Create("Walker");
    // The object stays inactive while the agent, the actor, the child's user and the injector are
    // put together. Activation comes last, and the injected pointer is checked right after it.
    body->SetActive(false);
    auto* agent = body->AddComponent<engine::NavMeshAgent>();
    agent->radius = 0.5f;
    body->transform()->SetLocalScale(glm::vec3(3.f, 1.f, 1.f));
    Core::Actor* actor = body->AddComponent<Core::Actor>();
    engine::GameObject* hand = engine::GameObject::Create("Hand", body->transform());
    auto* user = hand->AddComponent<ActorUser>();
    body->AddComponent<Components::InjectActor>();
    body->SetActive(true);
    EXPECT_EQ(user->actor, actor);

    actor->InitActorWithoutEntity(world);
    actor->Entity->AddComponent<Components::NavMeshAgentComponent>();
    actor->InitEntity();
    auto* nav = actor->Entity->GetComponent<Components::NavMeshAgentComponent>();
    // The agent's own radius is scaled by the transform: 0.5 times the x scale of 3 gives 1.5. The
    // y and z scales are 1, so using either alone would give 0.5.
    EXPECT_FLOAT_EQ(nav->Radius(), 1.5f);
    // Stopping first makes the next check meaningful: SetDestination must also set a stopped agent
    // going again.
    nav->Stop();
    nav->SetDestination(glm::vec3(4.f, 0.f, 0.f));
    EXPECT_FALSE(agent->isStopped);
    EXPECT_EQ(agent->destination(), glm::vec3(4.f, 0.f, 0.f));
    nav->Teleport(glm::vec3(1.f, 2.f, 3.f));
    EXPECT_EQ(body->transform()->position(), glm::vec3(1.f, 2.f, 3.f));
}

TEST_F(EntityComponentsTest, DeadTagsAndNamedContainers) {
    Core::Entity* e = world->GetEntityFromPool("Hero");
    e->Init();
    EXPECT_TRUE(Core::StandartEntitiesExtentions::IsAliveAndNotDead(e));
    // The tag alone makes the entity count as dead; the entity is neither destroyed nor returned
    // to its pool here.
    auto* dead = e->AddComponent<Components::IsDeadTagComponent>();
    EXPECT_FALSE(Core::StandartEntitiesExtentions::IsAliveAndNotDead(e));
    // Set to 0 so that Reset has something to restore: a component used again must start with its
    // full count of 3.
    dead->FrameToDeath = 0;
    dead->Reset();
    EXPECT_EQ(dead->FrameToDeath, 3);

    const auto& names = Core::EntityContainersMap::EntityContainersIDtoString();
    // The exact size means that adding or removing a named container has to be matched here.
    EXPECT_EQ(names.size(), 22u);
    EXPECT_EQ(names.at(Core::EntityContainersMap::Player), "Player");
    EXPECT_EQ(Core::EntityContainersMap::LoadingScreenContainer_string, "LoadingScreenContainer");
}

}  // namespace
}  // namespace ComponentsTest
