/*
 * Follows components through their per-world store: adding, removing, pooling, replacing, and
 * access by type hash. The tests build entities with Make or Entity::Get, keep raw pointers to
 * components, and check which instance comes back and whether it is alive. Trace() records
 * lifecycle steps, so one test can tell attaching a component from initialising it. The last part
 * gives each store its place in the type table and checks that the world lists its stores in that
 * order.
 */
#include "support/EcsTestTypes.h"

namespace EcsTest {
namespace {

using ComponentProviderTest = EcsFixture;

TEST_F(ComponentProviderTest, RemovedComponentComesBackFromThePoolUntouched) {
    Entity* a = Make<CompA>("a");
    Entity* b = Make<>("b");
    CompA* first = a->GetComponent<CompA>();
    // A marker value that shows later whether the pool resets an instance.
    first->value = 42;
    a->RemoveComponent<CompA>();
    // The pointer can still be read after removal because the pool keeps the instance.
    EXPECT_FALSE(first->IsAlive());
    EXPECT_FALSE(StandartEntitiesExtentions::IsAlive(first));
    EXPECT_EQ(a->GetComponent<CompA>(), nullptr);
    CompA* reused = b->GetOrAddComponent<CompA>();
    EXPECT_EQ(reused, first);
    // Pooled instances come back with their old field values, so code that uses GetOrAddComponent
    // must set the fields it relies on.
    EXPECT_EQ(reused->value, 42);
    EXPECT_EQ(reused->GetOwner(), b);
    EXPECT_TRUE(reused->IsAlive());
    // Already there: the same instance, nothing else changes.
    EXPECT_EQ(b->GetOrAddComponent<CompA>(), reused);
}

TEST_F(ComponentProviderTest, FifthRemovalIsNotPooled) {
    auto& provider = ComponentProvider<CompC>::Of(world);
    std::vector<CompC*> removed;
    for (int i = 0; i < 5; ++i) {
        // Make must add a new instance each time. Had it drawn from the pool, each round would
        // have reused the one just returned and the count would never pass 1.
        Entity* e = Make<CompC>();
        // Taken before the removal, as the entity no longer gives access to the component
        // afterwards.
        removed.push_back(e->GetComponent<CompC>());
        e->RemoveComponent<CompC>();
    }
    // Five were removed but the pool holds four, so the last one was not kept.
    EXPECT_EQ(provider.PooledCount(), 4);
    // Oldest first, and the fifth is gone: new adds get the four, then new.
    std::vector<CompC*> handedOut;
    // GetOrAddComponent is the call that draws from the pool; the fifth round finds it empty.
    for (int i = 0; i < 5; ++i) handedOut.push_back(Make<>()->GetOrAddComponent<CompC>());
    // Only the first four are compared, since the fifth removed instance never entered the pool.
    EXPECT_EQ(std::vector<CompC*>(handedOut.begin(), handedOut.begin() + 4),
              std::vector<CompC*>(removed.begin(), removed.begin() + 4));
}

TEST_F(ComponentProviderTest, AddingOverALiveComponentReplacesAndPoolsTheOldOne) {
    Entity* e = Make<DisposableComp>();
    DisposableComp* old = e->GetComponent<DisposableComp>();
    auto replacement = std::make_shared<DisposableComp>();
    EXPECT_EQ(e->AddComponent(replacement), replacement.get());
    // Replacing runs the full end of life for the old instance: disposed once, no longer alive,
    // then pooled, which is why old can still be read here.
    EXPECT_EQ(old->disposed, 1);
    EXPECT_FALSE(old->IsAlive());
    EXPECT_EQ(ComponentProvider<DisposableComp>::Of(world).PooledCount(), 1);
    // Re-adding the attached instance keeps it attached and out of the pool.
    e->AddComponent(replacement);
    EXPECT_TRUE(replacement->IsAlive());
    // A count of 0 shows that re-adding did not pass through the disposal that a replacement
    // causes.
    EXPECT_EQ(replacement->disposed, 0);
    EXPECT_EQ(ComponentProvider<DisposableComp>::Of(world).PooledCount(), 1);
}

TEST_F(ComponentProviderTest, InitRunsOnlyOnInitialisedEntities) {
    // Entity::Get returns an entity that has not been initialised yet, unlike Make.
    Entity* building = Entity::Get(world, "b");
    building->AddComponent<CompA>();
    // The component is already attached, alive and owned, but its Init waits for the entity.
    EXPECT_TRUE(Trace().empty());
    EXPECT_TRUE(building->GetComponent<CompA>()->IsAlive());
    EXPECT_EQ(building->GetComponent<CompA>()->GetOwner(), building);
    Entity* running = Make<>("r");
    // On an initialised entity the add itself runs Init and then AfterInit.
    running->AddComponent<CompB>();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"CompB.Init", "CompB.AfterInit"}));
}

TEST_F(ComponentProviderTest, UntypedAccessGoesThroughTheWorldRegistry) {
    Entity* e = Make<CompA, CompB>();
    // The type hash is the key under which the world finds a store without knowing the component
    // type at compile time.
    const int hashA = ComponentProvider<CompA>::TypeIndex;
    EXPECT_EQ(StandartEntitiesExtentions::GetComponent(e, hashA), e->GetComponent<CompA>());
    EXPECT_EQ(e->GetComponent<CompA>()->GetTypeHashCode(), hashA);
    // Removing by an instance that is not attached removes e's own one.
    CompB stranger;
    // The hash is all the removal takes from stranger: it selects CompB's store, and the entity
    // selects the component.
    stranger.SetTypeHashCode(ComponentProvider<CompB>::TypeIndex);
    StandartEntitiesExtentions::RemoveComponent(e, &stranger);
    EXPECT_FALSE(e->HasComponent<CompB>());
    auto added = std::make_shared<CompB>();
    EXPECT_EQ(StandartEntitiesExtentions::AddComponent(e, added), added.get());
    EXPECT_EQ(e->GetComponent<CompB>(), added.get());
    // No store is registered under this hash, and the untyped lookup throws instead of returning
    // null.
    EXPECT_THROW(StandartEntitiesExtentions::GetComponent(e, 12345), KeyNotFoundException);
    // Converting to IComponent gets past the compile-time type check, so CompA's store has to
    // reject the CompB instance at run time.
    EXPECT_THROW(ComponentProvider<CompA>::Of(world).AddComponent(e->GetIndex(), std::shared_ptr<IComponent>(added)),
                 InvalidCastException);
}

TEST_F(ComponentProviderTest, RuntimeTypeHashMatchesTheStaticTypeHash) {
    auto c = std::make_shared<CompD>();
    // The runtime hash equals the index of the bare class name, and systems follow the same rule
    // as components.
    EXPECT_EQ(c->GetTypeHashCode(), IndexGenerator::GetIndexForType("CompD"));
    auto s = std::make_shared<SysA>();
    EXPECT_EQ(s->GetTypeHashCode(), IndexGenerator::GetIndexForType("SysA"));
    EXPECT_EQ(s->GetTypeHashCode(), std::make_shared<SysA>()->GetTypeHashCode());
    EXPECT_NE(s->GetTypeHashCode(), std::make_shared<SysB>()->GetTypeHashCode());
}

TEST_F(ComponentProviderTest, LivenessTests) {
    Entity* e = Make<CompA>();
    const int generation = e->GetGeneration();
    EXPECT_TRUE(StandartEntitiesExtentions::IsAlive(e));
    EXPECT_TRUE(StandartEntitiesExtentions::IsAlive(e, generation));
    // A matching generation is required, so a handle saved for an earlier use of the entity does
    // not count as alive.
    EXPECT_FALSE(StandartEntitiesExtentions::IsAlive(e, generation - 1));
    EXPECT_TRUE(StandartEntitiesExtentions::IsAlive(e->GetComponent<CompA>()));
    // The casts pick the overload, as a bare nullptr would fit both pointer types.
    EXPECT_FALSE(StandartEntitiesExtentions::IsAlive(static_cast<Entity*>(nullptr)));
    EXPECT_FALSE(StandartEntitiesExtentions::IsAlive(static_cast<IComponent*>(nullptr)));
    // Fetched before Dispose, which ends the entity and its components together.
    CompA* c = e->GetComponent<CompA>();
    e->Dispose();
    EXPECT_FALSE(StandartEntitiesExtentions::IsAlive(e));
    EXPECT_FALSE(StandartEntitiesExtentions::IsAlive(c));
}

}  // namespace
}  // namespace EcsTest

#include <algorithm>

#include "core/bridge/ActorProviderComponent.h"
#include "core/types/ActorContainerID.h"
#include "core/types/TypesMap.h"

namespace EcsTest {
namespace {

// Where a store stands in the generated type table; past it for test types.
int TablePosition(const ComponentProviderBase* provider) {
    ComponentMaskAndIndex record;
    // Types missing from the table get 1 << 30 = 1073741824, above the positions 6, 18 and 34 used
    // below, so they sort last and tie with each other.
    return TypesMap::GetComponentInfo(provider->TypeIndexProvider(), record) ? record.ComponentsMask.Index : 1 << 30;
}

// Stores are made on first use, in any order; the world lists them (and
// disposes them) in the table's order, the types it does not know last.
TEST_F(ComponentProviderTest, StoresAreListedInTheTypeTablesOrderWhateverOrderTheyWereMadeIn) {
    // The adds below run against the table's order on purpose: CompB, 34, 18, CompA, 6. The
    // expected listing is 6, 18, 34, CompB, CompA.
    Entity* e = Make<>("late stores");
    e->AddComponent<CompB>();
    e->AddComponent<ActorContainerID>();        // table position 34
    e->AddComponent<ActorProviderComponent>();  // 18
    e->AddComponent<CompA>();
    e->AddComponent<ZEMTFramework::Core::EngineTransformComponent>();  // 6

    const auto& providers = world->GetComponentProviders();
    std::vector<int> positions;
    for (const ComponentProviderBase* p : providers) positions.push_back(TablePosition(p));
    // is_sorted accepts equal neighbours, so the tie between the test types passes here and their
    // order needs the separate checks below.
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end())) << ::testing::PrintToString(positions);
    // The two test types close the list, in the order they were made.
    ASSERT_GE(providers.size(), 2u);
    EXPECT_EQ(providers[providers.size() - 2]->TypeIndexProvider(), ComponentProvider<CompB>::TypeIndex);
    EXPECT_EQ(providers.back()->TypeIndexProvider(), ComponentProvider<CompA>::TypeIndex);
    // Finds a store's place in the list by its type hash; the list may also hold other stores, so
    // fixed indices would not do.
    const auto at = [&](int hash) {
        return std::find_if(providers.begin(), providers.end(),
                            [hash](const ComponentProviderBase* p) { return p->TypeIndexProvider() == hash; });
    };
    // Checks the order by type as well, independently of the numbers TablePosition returns.
    EXPECT_LT(at(ComponentProvider<ZEMTFramework::Core::EngineTransformComponent>::TypeIndex),
              at(ComponentProvider<ActorProviderComponent>::TypeIndex));
    EXPECT_LT(at(ComponentProvider<ActorProviderComponent>::TypeIndex),
              at(ComponentProvider<ActorContainerID>::TypeIndex));
}

}  // namespace
}  // namespace EcsTest
