// Actors spawned from containers, view references, entities and pools.
#include "core/ecs/ComponentProvider-inl.h"
#include "support/PoolingTestKit.h"

#include "components/pooling/ViewReferenceComponent.h"
#include "core/blueprints/BluePrint-inl.h"
#include "core/bridge/ActorExtentions.h"
#include "core/bridge/EntityContainer.h"
#include "core/types/ActorContainerID.h"

namespace PoolingTest {
namespace {

using Core::ActorExtentions;

// An empty marker: finding it on an entity shows that the container's components were put there.
struct Stamp : Core::BaseComponent {};
// The kind GetActorExluding takes off again.
struct Excluded {
    // Not a component itself, just a base mixed into one. Exclusion is asked for by this type and
    // must still find the component derived from it.
    virtual ~Excluded() = default;
};
struct ExcludedComponent : Core::BaseComponent, Excluded {
    // Static because the component is gone from the entity when the test looks. It keeps its value
    // between tests, so a test must reset it before spawning.
    static inline bool sawInit = false;
    void Init() override { sawInit = true; }
};

class StampBluePrint : public Engine::ComponentBluePrintContainer<Stamp> {};
class ExcludedBluePrint : public Engine::ComponentBluePrintContainer<ExcludedComponent> {};
class ViewReferenceBluePrint : public Engine::ComponentBluePrintContainer<Components::ViewReferenceComponent> {
public:
    // As content writes it (the GUID text) or as code sets it (the reference).
    explicit ViewReferenceBluePrint(std::string guid, bool asText = false) {
        // Fills one of two fields and leaves the other untouched, so a test can show that either
        // form alone is enough to find the view.
        if (asText) GetComponent()->AssetReferenceGuid = std::move(guid);
        else GetComponent()->ViewReference = Engine::Helpers::ActorViewReference(std::move(guid));
    }
};

class ActorSpawningTest : public PoolingFixture {
protected:
    void SetUp() override {
        PoolingFixture::SetUp();
        // The GUID text is the link between template and containers: HeroContainer uses the same
        // "guid-hero", and the root carries the Actor that the spawning calls return.
        Template("Hero", "guid-hero", [](engine::GameObject& t) { t.AddComponent<Core::Actor>(); });
    }
    // Name and components are set before OnEnable, which is called by hand here. The returned
    // pointer stays valid for the whole test because the container moves into owned.
    Engine::ActorContainer* Container(const std::string& name, std::vector<Engine::ComponentBluePrint*> components) {
        auto c = std::make_unique<Engine::ActorContainer>();
        c->SetName(name);
        c->Holder().components = std::move(components);
        Engine::ActorContainer* raw = c.get();
        owned.push_back(std::move(c));
        raw->OnEnable();
        return raw;
    }
    // Builds a blueprint of the asked type and keeps it in owned. Containers hold plain pointers
    // to their blueprints, so something else has to keep them alive.
    template <class B, class... Args>
    B* BluePrint(Args&&... args) {
        auto b = std::make_unique<B>(std::forward<Args>(args)...);
        B* raw = b.get();
        owned.push_back(std::move(b));
        return raw;
    }
    // Holds a view reference, the Stamp that should arrive and the ExcludedComponent that one test
    // wants removed.
    Engine::ActorContainer* HeroContainer(bool referenceAsText = false) {
        return Container("HeroContainer", {BluePrint<ViewReferenceBluePrint>("guid-hero", referenceAsText),
                                           BluePrint<StampBluePrint>(), BluePrint<ExcludedBluePrint>()});
    }
    std::vector<std::unique_ptr<engine::Object>> owned;
};

TEST_F(ActorSpawningTest, ContainersWithoutAViewAreRefusedWithTheirOwnMessages) {
    Engine::ActorContainer* bare = Container("Bare", {BluePrint<StampBluePrint>()});
    auto byContainer = ActorExtentions::GetActor(bare);
    auto fromPool = ActorExtentions::GetActorFromPool<Core::Actor>(bare);
    auto excluding = ActorExtentions::GetActorExluding<Excluded>(bare);
    // The cast picks the overload for entities; a bare nullptr would not say which one is meant.
    auto noEntity = ActorExtentions::GetActor(static_cast<Core::Entity*>(nullptr));
    // Taken straight from the world, so it has a name but no container id. The name turns up at
    // the end of the expected message.
    Core::Entity* anonymous = world->GetEntityFromPool("Nobody");
    auto noContainerId = ActorExtentions::GetActor(anonymous);
    EXPECT_EQ(Message(byContainer), "actor Bare does not have any view ");
    EXPECT_EQ(Message(fromPool), "[Pooling] container Bare doesnt have viewrefence");
    EXPECT_EQ(Message(excluding), "нет вью рефа у Bare");
    EXPECT_EQ(Message(noEntity), "entity == null");
    EXPECT_EQ(Message(noContainerId), "All going to second anus, because we dont have actor container id Nobody");
}

TEST_F(ActorSpawningTest, APooledActorIsBoundAndFilledEvenWithoutContainerLoading) {
    Engine::ActorContainer* hero = HeroContainer();
    std::vector<Core::Actor*> called;
    // The false turns container loading off. The entity must still be bound and carry the Stamp,
    // but it is left uninitialised.
    auto taking = ActorExtentions::GetActorFromPool<Core::Actor>(
        hero, nullptr, false, [&](Core::Actor* a) { called.push_back(a); }, glm::vec3(2.f, 0.f, 0.f));
    Core::Actor* actor = Await(taking);
    ASSERT_NE(actor, nullptr);
    ASSERT_NE(actor->Entity, nullptr);
    EXPECT_TRUE(actor->Entity->HasComponent<Stamp>());
    EXPECT_FALSE(actor->IsInited());
    // Comparing with a list of one checks both that the callback ran once and that it received the
    // same actor as the awaited result.
    EXPECT_EQ(called, std::vector<Core::Actor*>{actor});
    EXPECT_EQ(actor->gameObject()->transform()->position(), glm::vec3(2.f, 0.f, 0.f));
    EXPECT_TRUE(pooling->HasPool(engine::AssetReference{"guid-hero"}));
}

TEST_F(ActorSpawningTest, ExcludedKindsLeaveBeforeTheEntityIsInitialised) {
    // Uses the text form of the reference, so this spawn also covers a container that has nothing
    // but the GUID text.
    Engine::ActorContainer* hero = HeroContainer(true);
    ExcludedComponent::sawInit = false;
    auto spawning = ActorExtentions::GetActorExluding<Excluded>(hero, world);
    Core::Actor* actor = Await(spawning);
    ASSERT_NE(actor, nullptr);
    EXPECT_TRUE(actor->IsInited());
    EXPECT_TRUE(actor->Entity->HasComponent<Stamp>());
    EXPECT_FALSE(actor->Entity->HasComponent<ExcludedComponent>());
    // Absence from the entity alone would also hold if the component were removed after
    // initialisation; the flag shows its Init did not run.
    EXPECT_FALSE(ExcludedComponent::sawInit);
}

TEST_F(ActorSpawningTest, ActorsByContainerAndByEntityAreNewInstancesBuiltFromTheContainer) {
    Engine::ActorContainer* hero = HeroContainer();
    // With false the actor is spawned without an entity, although the container has components for
    // one.
    auto unbound = ActorExtentions::GetActor(hero, world, false);
    Core::Actor* plain = Await(unbound);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Entity, nullptr);

    auto bound = ActorExtentions::GetActor(hero, world, true);
    Core::Actor* filled = Await(bound);
    ASSERT_NE(filled->Entity, nullptr);
    EXPECT_TRUE(filled->Entity->HasComponent<Stamp>());

    // By entity: the container is found by the name the entity carries.
    engine->assets().AddAsset<Engine::EntityContainer>("HeroContainer", [this] {
        auto c = std::make_unique<Engine::ActorContainer>();
        c->SetName("HeroContainer");
        c->Holder().components = {BluePrint<ViewReferenceBluePrint>("guid-hero"), BluePrint<StampBluePrint>()};
        c->OnEnable();
        return c;
    });
    // The source entity supplies just the name. The rebuilt actor must get a different entity with
    // its own Stamp, not take over this one.
    Core::Entity* source = ActorExtentions::GetEntity(hero, world, false);
    auto byEntity = ActorExtentions::GetActor(source);
    Core::Actor* rebuilt = Await(byEntity);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_NE(rebuilt, filled);
    ASSERT_NE(rebuilt->Entity, nullptr);
    EXPECT_NE(rebuilt->Entity, source);
    EXPECT_TRUE(rebuilt->Entity->HasComponent<Stamp>());
}

}  // namespace
}  // namespace PoolingTest
