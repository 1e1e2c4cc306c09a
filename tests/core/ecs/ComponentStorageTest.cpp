// What a store does with the memory and the lifetime of its components: the
// instances it makes are destroyed at removal (unless pooled) and their
// blocks reused, an instance someone shares lives on as long as it is held,
// and cells come in pages that a growing world never copies.
#include <functional>

#include "core/ecs/ComponentProvider-inl.h"
#include "support/EcsTestTypes.h"

namespace EcsTest {
namespace {

// Counts its live instances, so a test sees each destruction.
struct Counted : BaseComponent {
    static inline int alive = 0;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
    int value = 0;
};

class ComponentStorageTest : public EcsFixture {
public:
    // For the case table's steps.
    template <typename... C>
    Entity* New() {
        return Make<C...>();
    }

protected:
    void SetUp() override {
        Counted::alive = 0;
        EcsFixture::SetUp();
    }
    void TearDown() override {
        EcsFixture::TearDown();
        // Nothing the stores made outlives them.
        EXPECT_EQ(Counted::alive, 0);
    }
    ComponentProvider<Counted>& Store() { return ComponentProvider<Counted>::Of(world); }
    // Fills the pool, so that the next removal destroys or drops.
    void FillPool() {
        for (int i = 0; i < ComponentProvider<Counted>::DefaultPoolLimit; ++i)
            Make<Counted>()->RemoveComponent<Counted>();
        ASSERT_EQ(Store().PooledCount(), ComponentProvider<Counted>::DefaultPoolLimit);
    }
};

TEST_F(ComponentStorageTest, AnInstanceTheStoreMadeIsDestroyedAtRemovalAndItsBlockReused) {
    FillPool();
    Entity* e = Make<Counted>();
    Counted* first = e->GetComponent<Counted>();
    const int before = Counted::alive;
    e->RemoveComponent<Counted>();
    EXPECT_EQ(Counted::alive, before - 1);
    Store().ChangePoolLimit(0);
    Counted* next = Make<>()->AddComponent<Counted>();
    EXPECT_EQ(next, first);
    EXPECT_EQ(next->value, 0);
    EXPECT_TRUE(next->IsAlive());
}

TEST_F(ComponentStorageTest, ASharedInstanceOutlivesItsRemovalUntilTheLastHolderLetsGo) {
    FillPool();
    Entity* e = Make<Counted>();
    std::shared_ptr<Counted> held;
    ASSERT_TRUE(e->TryGetComponent(held));
    held->value = 7;
    // Asking twice gives the same owner.
    EXPECT_EQ(StandartEntitiesExtentions::GetComponentShared<Counted>(e), held);
    const int before = Counted::alive;
    e->RemoveComponent<Counted>();
    EXPECT_EQ(Counted::alive, before);
    EXPECT_FALSE(held->IsAlive());
    EXPECT_EQ(held->value, 7);
    // Its block is not handed out while it is held.
    Counted* other = Make<>()->AddComponent<Counted>();
    EXPECT_NE(other, held.get());
    held.reset();
    EXPECT_EQ(Counted::alive, before);  // `other` took the place of the released one
}

TEST_F(ComponentStorageTest, ASharedInstanceOutlivesItsWorld) {
    Entity* e = Make<Counted>();
    std::shared_ptr<Counted> held = StandartEntitiesExtentions::GetComponentShared<Counted>(e);
    held->value = 3;
    DropWorlds();
    EXPECT_EQ(Counted::alive, 1);
    EXPECT_EQ(held->value, 3);
    held.reset();
    EXPECT_EQ(Counted::alive, 0);
    MakeWorlds();
    world = EntityManager::Default();
}

// Every way a component reaches a cell, and what the cell held before.
TEST_F(ComponentStorageTest, EveryWayOfAddingLeavesOneAttachedInstanceAndNoLeftover) {
    struct Case {
        const char* name;
        std::function<void(ComponentStorageTest&, Entity*)> prepare;
        std::function<Counted*(Entity*)> add;
    };
    const auto made = [](Entity* e) { return e->AddComponent<Counted>(); };
    const auto getOrAdd = [](Entity* e) { return e->GetOrAddComponent<Counted>(); };
    const auto given = [](Entity* e) { return e->AddComponent(std::make_shared<Counted>()); };
    const auto storeUnattached = [](ComponentStorageTest&, Entity* e) {
        ComponentProvider<Counted>::Of(e).SetIComponent(e->GetIndex(), std::make_shared<Counted>());
    };
    const auto poolMade = [](ComponentStorageTest& t, Entity*) { t.New<Counted>()->RemoveComponent<Counted>(); };
    const auto poolShared = [](ComponentStorageTest& t, Entity*) {
        Entity* other = t.New<Counted>();
        (void)StandartEntitiesExtentions::GetComponentShared<Counted>(other);
        other->RemoveComponent<Counted>();
    };
    const auto nothing = [](ComponentStorageTest&, Entity*) {};
    const Case cases[] = {
        {"made, empty cell", nothing, made},
        {"made, over an unattached instance", storeUnattached, made},
        {"given, empty cell", nothing, given},
        {"given, over an unattached instance", storeUnattached, given},
        {"from an empty pool", nothing, getOrAdd},
        {"from the pool, one the store made", poolMade, getOrAdd},
        {"from the pool, one that was shared", poolShared, getOrAdd},
        {"from the pool, over an unattached instance",
         [&](ComponentStorageTest& t, Entity* e) {
             poolMade(t, e);
             storeUnattached(t, e);
         },
         getOrAdd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Entity* e = Make<>();
        c.prepare(*this, e);
        Counted* added = c.add(e);
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(e->GetComponent<Counted>(), added);
        EXPECT_TRUE(added->IsAlive());
        EXPECT_EQ(added->GetOwner(), e);
        EXPECT_TRUE(e->HasComponent<Counted>());
        // The attached one plus what the pool keeps: nothing else lives.
        EXPECT_EQ(Counted::alive, 1 + Store().PooledCount());
        e->Dispose();
        EndFrame();
        // Disposal pools it or destroys it.
        EXPECT_EQ(Counted::alive, Store().PooledCount());
        Store().ChangePoolLimit(0);
        while (Store().PooledCount() > 0) Make<>()->GetOrAddComponent<Counted>()->GetOwner()->Dispose();
        EndFrame();
        Store().ChangePoolLimit(ComponentProvider<Counted>::DefaultPoolLimit);
        EXPECT_EQ(Counted::alive, 0);
    }
}

TEST_F(ComponentStorageTest, CellsComeInPagesThatAGrowingWorldNeverCopies) {
    Entity* early = Make<Counted>();
    Counted* kept = early->GetComponent<Counted>();
    std::vector<Entity*> many;
    for (int i = 0; i < 1000; ++i) many.push_back(Make<>());
    Entity* late = many.back();
    late->AddComponent<Counted>();
    // The store covers every slot; cells without a component read null.
    EXPECT_EQ(world->GetComponents<Counted>().size(), static_cast<std::size_t>(world->EntitiesCount()));
    EXPECT_EQ(early->GetComponent<Counted>(), kept);
    EXPECT_NE(late->GetComponent<Counted>(), nullptr);
    int present = 0;
    for (Counted* c : world->GetComponents<Counted>()) present += c ? 1 : 0;
    EXPECT_EQ(present, 2);
    EXPECT_EQ(many.front()->GetComponent<Counted>(), nullptr);
}

}  // namespace
}  // namespace EcsTest
