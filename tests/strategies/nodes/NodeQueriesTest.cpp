// The physics-query and nearest-entity nodes on real colliders and actors.
#include <gtest/gtest.h>

#include <memory>

#include "core/bridge/Actor.h"
#include "core/bridge/ActorProviderComponent.h"
#include "core/ecs/EntityManager.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "core/ecs/World.h"
#include "engine/driver/Engine.h"
#include "engine/physics/Physics.h"
#include "strategies/nodes/CastContexts.h"
#include "strategies/nodes/EntityQueryNodes.h"
#include "support/EngineWorldFixture.h"

namespace {

using namespace ZEMTFramework;
using namespace Strategies;

// A value node that ignores the entity and hands back whatever was stored in it, so a test can
// feed fixed inputs to the node under test without building a graph.
template <typename T>
struct ConstNode : GenericNode<T> {
    T value{};
    std::string TitleOfNode() const override { return "Const"; }
    T Value(Entity*) override { return value; }
};

class NodeQueriesTest : public TestSupport::EngineWorldFixture {
protected:
    void SetUp() override {
        EngineWorldFixture::SetUp();
        caster = Core::Entity::Get(world, "Caster")->Init();
    }
    // Gives the object a collider of radius 0.5 and an actor bound to the fixture's world.
    // Distances in the tests count from the collider's surface: an actor at x = 1 reaches in to x
    // = 0.5.
    Core::Actor* Actor(const char* name, glm::vec3 at) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        auto* actor = go->AddComponent<Core::Actor>();
        actor->InitActorWithoutEntity(world);
        actor->InitEntity();
        return actor;
    }
    // The result is a raw pointer, so `keep` holds the owning reference until the fixture goes.
    // Without that line the node would be destroyed on return and the input would dangle.
    template <typename T>
    ConstNode<T>* C(T value) {
        auto node = std::make_shared<ConstNode<T>>();
        node->value = value;
        keep.push_back(node);
        return node.get();
    }
    // A cast along +z from the origin.
    void Aim(GetEntitiesBySphereCast& cast, int count) {
        cast.TargetsCount = C(count);
        // The sweep starts at z = -5, so colliders centred at z = 0 and z = 3 both lie ahead of
        // it.
        cast.PointOfCast = C(glm::vec3(0, 0, -5));
        cast.Direction = C(glm::vec3(0, 0, 1));
        cast.RadiusOfCast = C(0.25f);
    }

    Core::Entity* caster = nullptr;
    std::vector<std::shared_ptr<BaseDecisionNode>> keep;
};

TEST_F(NodeQueriesTest, ASphereCastReusesAndRefillsItsListAndOnlyGrowsItsBuffer) {
    Core::Actor* a = Actor("A", {0, 0, 0});
    Core::Actor* b = Actor("B", {0, 0, 3});
    GetEntitiesBySphereCast cast;
    Aim(cast, 32);
    EntityList* first = cast.Value(caster);
    ASSERT_EQ(first->Count(), 2);
    auto* context = caster->GetComponent<SphereCastContext>();
    EXPECT_EQ(context->RaycastHits.size(), 32u);

    b->Entity->Dispose();  // a hit whose entity is disposed is skipped
    Aim(cast, 4);
    EntityList* second = cast.Value(caster);
    // The node hands out the same list on each call, so `first` now shows the refilled contents
    // too. A caller that needs the old result must copy it.
    EXPECT_EQ(second, first);
    // Asking for 4 targets after 32 leaves the buffer at 32 entries.
    EXPECT_EQ(context->RaycastHits.size(), 32u);
    ASSERT_EQ(second->Count(), 1);
    EXPECT_EQ((*second)[0], a->Entity);

    // A filter with an empty Exclude keeps every live hit carrying Include.
    FilterNode filter;
    filter.Include = Core::Filter::Get<Core::ActorProviderComponent>();
    cast.Filter = &filter;
    EXPECT_EQ(cast.Value(caster)->Count(), 1);
    // The surviving hit carries the component in both masks, and Exclude wins, so the count drops
    // from 1 to 0.
    filter.Exclude = Core::Filter::Get<Core::ActorProviderComponent>();
    EXPECT_EQ(cast.Value(caster)->Count(), 0);
}

TEST_F(NodeQueriesTest, AnOverlapFindsTheLiveActorsInsideTheSphere) {
    Core::Actor* near = Actor("Near", {1, 0, 0});
    Actor("Far", {10, 0, 0});
    GetEntitiesOverlapSphereCast overlap;
    overlap.TargetsCount = C(2);
    overlap.PointOfCast = C(glm::vec3(0.0f));
    // Near's collider spans x from 0.5 to 1.5 and cuts into this sphere of radius 1. Far's begins
    // at 9.5, so one entity is found although there is room for two.
    overlap.RadiusOfCast = C(1.0f);
    EntityList* found = overlap.Value(caster);
    ASSERT_EQ(found->Count(), 1);
    EXPECT_EQ((*found)[0], near->Entity);
}

TEST_F(NodeQueriesTest, TheClosestEntityIsTheEarliestOnATieAndNullForAnEmptyList) {
    Core::Actor* left = Actor("Left", {-2, 0, 0});
    Core::Actor* right = Actor("Right", {2, 0, 0});
    Core::Actor* far = Actor("Far", {0, 0, 9});
    EntityList list;
    GetClosestEntityFromZemtList closest;
    // The node holds a pointer to the list, so the entities added below are seen without setting
    // the input again.
    closest.List = C(&list);
    closest.Position = C(glm::vec3(0.0f));
    EXPECT_EQ(closest.Value(caster), nullptr);
    list.Add(far->Entity);
    list.Add(right->Entity);
    list.Add(left->Entity);
    // Right and Left are both 2 away from the origin and Far is 9 away. Right was added before
    // Left, so it wins the tie.
    EXPECT_EQ(closest.Value(caster), right->Entity);
    list.Add(caster);  // no transform: an error, not a guess
    EXPECT_THROW(closest.Value(caster), Core::InvalidOperationException);
}

}  // namespace
