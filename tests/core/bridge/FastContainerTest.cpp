// Fast entities seeded from entity containers through the fast-form
// adapters of full components.
#include <gtest/gtest.h>

#include <memory>

#include "core/blueprints/BluePrint-inl.h"
#include "core/bridge/FastContainerExtentions.h"
#include "core/ecs/ComponentProvider-inl.h"
#include "core/types/BaseComponent.h"
#include "engine/driver/Engine.h"
#include "serialization/entities/ZEMTComponentToFastComponent.h"
#include "support/Ecs2TestSupport.h"

namespace FastContainerTest {

struct HealthComponent : ZEMTFramework::Core::BaseComponent {
    int Health = 0;
};
// A component whose fast form is registered for its base type only.
struct ArmouredHealthComponent : HealthComponent {};
// Has no fast form registered in these tests, so it stands for components that the transfer passes
// over.
struct TagComponent : ZEMTFramework::Core::BaseComponent {};

struct FastHealth : ZEMTFramework::Core::IFastComponent {
    int Health = 0;
    int Copies = 0;
    // The adapter builds a new value from the full component and reads Copies from the object it
    // is called on. The count therefore rises only if the value already in the slot is used for
    // the next copy. The empty braces initialise the IFastComponent base.
    FastHealth In(HealthComponent& c) const { return FastHealth{{}, c.Health, Copies + 1}; }
};

}  // namespace FastContainerTest

namespace ZEMTFramework::Engine {
// The specialisation must be declared before anything instantiates StoredFields for this
// component, so it stands ahead of the blueprint classes below.
template <>
struct StoredFields<FastContainerTest::HealthComponent> {
    static const FieldList<FastContainerTest::HealthComponent>& Get() {
        // The list is built on the first call and shared by later ones, so the returned reference
        // stays valid.
        static const FieldList<FastContainerTest::HealthComponent> list{
            MakeField("Health", &FastContainerTest::HealthComponent::Health)};
        return list;
    }
};
}  // namespace ZEMTFramework::Engine

namespace {

using namespace ZEMTFramework;
using namespace FastContainerTest;
using Core::ContainerExtentions;
using Core::FastEntity;
using Core::FastEntityExtentions;
using Serialize::ZEMTComponentToFastComponent;

class HealthBluePrint : public Engine::ComponentBluePrintContainer<HealthComponent> {
public:
    // The health is written straight into the component the blueprint holds, which is the one the
    // transfer reads.
    explicit HealthBluePrint(int health) { component->Health = health; }
};
class ArmouredBluePrint : public Engine::ComponentBluePrintContainer<ArmouredHealthComponent> {};
class TagBluePrint : public Engine::ComponentBluePrintContainer<TagComponent> {};

class FastContainerTest : public Ecs2Test::TwoWorlds {
protected:
    void SetUp() override {
        engine = std::make_unique<engine::Engine>();
        TwoWorlds::SetUp();
        // The adapter registry is static and outlives a fixture. Clearing it on both sides keeps a
        // registration from one test from changing what another one sees.
        ZEMTComponentToFastComponent::Clear();
    }
    void TearDown() override {
        ZEMTComponentToFastComponent::Clear();
        TwoWorlds::TearDown();
        // The container holds bare pointers to the blueprint members below. It is released here,
        // while those members still exist.
        container.reset();
        engine.reset();
    }
    // The fixture owns a single container, so another call destroys the one returned before. The
    // blueprints remain the property of the fixture.
    Engine::EntityContainer* Container(std::vector<Engine::ComponentBluePrint*> blueprints) {
        container = std::make_unique<Engine::EntityContainer>();
        container->SetName("Seed");
        container->Holder().components = std::move(blueprints);
        return container.get();
    }

    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<Engine::EntityContainer> container;
    HealthBluePrint health{5};
    HealthBluePrint laterHealth{9};
    ArmouredBluePrint armoured;
    TagBluePrint tag;
};

TEST_F(FastContainerTest, WithoutAdaptersNothingIsAdded) {
    FastEntity e = ContainerExtentions::GetFastEntityFromContainer(Container({&health, &tag}), w1);
    // The second world is used here, so an entity created in a fixed default world would be
    // noticed.
    EXPECT_EQ(e.World, w1);
    EXPECT_TRUE(FastEntityExtentions::IsFastEntityAlive(e));
    EXPECT_EQ(e.ComponentIndeces->Count(), 0);
    // A missing component reaches the adapter lookup too, and is passed over.
    ZEMTComponentToFastComponent::AddComponentToFastEntity(nullptr, e);
}

TEST_F(FastContainerTest, RegisteredTypesGetTheirFastFormInListOrder) {
    // The registration is for HealthComponent exactly. Of the five entries below, only the two
    // plain health blueprints have a fast form.
    ZEMTComponentToFastComponent::Register<HealthComponent, FastHealth>();
    FastEntity e = ContainerExtentions::GetFastEntityFromContainer(
        Container({&health, nullptr, &tag, &armoured, &laterHealth}), w0);

    ASSERT_TRUE(FastEntityExtentions::HasComponent<FastHealth>(e));
    // The later blueprint of the type wins; the exact-type lookup passes
    // over the derived component.
    EXPECT_EQ(e.ComponentIndeces->Count(), 1);
    // The first blueprint stores Health 5 with Copies 1. The second calls In on that stored value
    // and leaves Health 9 with Copies 2, so both were applied and in list order.
    const FastHealth& fast = FastEntityExtentions::GetComponent<FastHealth>(e);
    EXPECT_EQ(fast.Health, 9);
    EXPECT_EQ(fast.Copies, 2);
    // The configured components are read, never changed.
    EXPECT_EQ(health.GetComponent()->Health, 5);
    // No owner means that the blueprint's component was not attached to any entity during the
    // transfer.
    EXPECT_FALSE(health.GetComponent()->GetOwner());
}

TEST_F(FastContainerTest, AddingToAnExistingHandleAndUnregistering) {
    ZEMTComponentToFastComponent::Register<HealthComponent, FastHealth>();
    FastEntity e = FastEntity::Get(w0);
    ContainerExtentions::AddComponentsToFastEntity(Container({&health}), e);
    EXPECT_EQ(FastEntityExtentions::GetComponent<FastHealth>(e).Health, 5);

    // Removing the adapter affects later transfers; the fast component already given to e is not
    // part of this.
    ZEMTComponentToFastComponent::Unregister(typeid(HealthComponent));
    EXPECT_FALSE(ZEMTComponentToFastComponent::Contains(typeid(HealthComponent)));
    // The same container is used again, so the missing FastHealth can only be due to the removed
    // adapter. The first entity is still in use, which is why the new one must get another index.
    FastEntity other = ContainerExtentions::GetFastEntityFromContainer(container.get(), w0);
    EXPECT_NE(other.Index, e.Index);
    EXPECT_FALSE(FastEntityExtentions::HasComponent<FastHealth>(other));
    // A missing container seeds nothing.
    ContainerExtentions::AddComponentsToFastEntity(nullptr, other);
    EXPECT_EQ(other.ComponentIndeces->Count(), 0);
}

}  // namespace
