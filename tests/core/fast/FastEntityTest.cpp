// Fast entities: slots and handles, fast component stores, fast filters.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/base/Exceptions.h"
#include "core/fast/FastEntities.h"
#include "support/Ecs2TestSupport.h"

using namespace ZEMTFramework::Core;

namespace {

struct FastPos : IFastComponent {
    int x = 0;
};
struct FastTag : IFastComponent {};
struct FastFrozen : IFastComponent {};

class FastEntityTest : public Ecs2Test::TwoWorlds {
protected:
    FastWorld& Fast() { return FastWorld::Of(w0); }

    static std::vector<int> Listed(const FastEntitiesFilter* f) {
        std::vector<int> v(f->Entities(), f->Entities() + f->Count());
        std::sort(v.begin(), v.end());
        return v;
    }
};

TEST_F(FastEntityTest, HandlesStartAtOneGrowPastThirtyOneAndRecycleFromTheBack) {
    std::vector<int> indices;
    for (int i = 0; i < 31; ++i) indices.push_back(FastEntity::Get(w0).Index);
    std::vector<int> expected(31);
    for (int i = 0; i < 31; ++i) expected[i] = i + 1;
    EXPECT_EQ(indices, expected);
    EXPECT_EQ(Fast().FastEntities.size(), 32u);

    FastEntity grown = FastEntity::Get(w0);
    EXPECT_EQ(grown.Index, 32);
    EXPECT_EQ(Fast().FastEntities.size(), 64u);

    // A freed index waits behind the never-used ones (33..63).
    FastEntity stale = Fast().FastEntities[5];
    Fast().DestroyFastEntity(5);
    Fast().DestroyFastEntity(5);  // a second free of the same slot is ignored
    EXPECT_FALSE(FastEntityExtentions::IsFastEntityAlive(stale));
    for (int i = 33; i < 64; ++i) ASSERT_EQ(FastEntity::Get(w0).Index, i);
    FastEntity& reused = FastEntity::Get(w0);
    EXPECT_EQ(reused.Index, 5);
    EXPECT_EQ(reused.Generation, stale.Generation + 1);
    EXPECT_TRUE(FastEntityExtentions::IsFastEntityAlive(reused));
    EXPECT_FALSE(FastEntityExtentions::IsFastEntityAlive(stale));
    // Slot 5 was queued once, so the next handle is a fresh slot.
    EXPECT_EQ(FastEntity::Get(w0).Index, 64);

    // Worlds keep their own slots.
    EXPECT_EQ(FastEntity::Get(w1).Index, 1);
}

TEST_F(FastEntityTest, SlotIndexNeverWraps) {
    for (int i = 1; i < 65536; ++i) ASSERT_EQ(FastEntity::Get(w0).Index, i);
    try {
        FastEntity::Get(w0);
        FAIL() << "a 65536th fast entity was handed out";
    } catch (const InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("at most 65535 fast entities"), std::string::npos);
    }
    // A freed slot can still be handed out.
    Fast().DestroyFastEntity(7);
    EXPECT_EQ(FastEntity::Get(w0).Index, 7);
}

TEST_F(FastEntityTest, ComponentStoreKeepsValuesAndTracksMembership) {
    FastEntity e = FastEntity::Get(w0);
    FastEntityExtentions::AddComponent(e, FastPos{.x = 5});
    EXPECT_TRUE(FastEntityExtentions::HasComponent<FastPos>(e));
    FastEntityExtentions::GetComponent<FastPos>(e).x = 6;
    EXPECT_EQ(FastEntityExtentions::GetOrAddComponent<FastPos>(e).x, 6);

    FastEntityExtentions::RemoveComponent<FastPos>(e);
    bool exists = true;
    // The value stays in the array until the next add overwrites it.
    EXPECT_EQ(FastEntityExtentions::TryGetComponent<FastPos>(e, exists).x, 6);
    EXPECT_FALSE(exists);
    EXPECT_EQ(FastEntityExtentions::GetOrAddComponent<FastPos>(e).x, 0);

    // Growth of the slot array keeps stored values.
    for (int i = 0; i < 2000; ++i) FastEntity::Get(w0);
    EXPECT_EQ(FastEntityExtentions::GetComponent<FastPos>(e).x, 0);
    FastEntity far = FastEntity::Get(w0);
    FastEntityExtentions::AddComponent(far, FastPos{.x = 9});
    EXPECT_EQ(FastEntityExtentions::GetComponent<FastPos>(far).x, 9);

    // Untyped access by type hash.
    FastEntityExtentions::RemoveComponent(far, FastComponentProvider<FastPos>::TypeIndex);
    EXPECT_FALSE(FastEntityExtentions::HasComponent<FastPos>(far));
    EXPECT_THROW(Fast().GetFastComponentProvider(12345), KeyNotFoundException);
    EXPECT_THROW(Fast().RegisterProvider(std::make_unique<FastComponentProvider<FastPos>>(w0, &Fast())),
                 ArgumentException);
}

TEST_F(FastEntityTest, ChangesAreQueuedOncePerFrame) {
    FastEntitiesFilter* withPos = &Fast().GetFastFilter()->With<FastPos>();
    FastEntity e = FastEntity::Get(w0);
    FastEntityExtentions::AddComponent<FastPos>(e);
    FastEntityExtentions::RemoveComponent<FastPos>(e);
    FastEntityExtentions::AddComponent<FastTag>(e);
    EXPECT_EQ(Fast().UpdatedEntities(), std::vector<std::uint16_t>{e.Index});
    Fast().UpdateFilters();
    EXPECT_EQ(withPos->Count(), 0);
    EXPECT_TRUE(Fast().UpdatedEntities().empty());

    // Removing what the slot lacks changes nothing.
    FastEntityExtentions::RemoveComponent<FastPos>(e);
    EXPECT_TRUE(Fast().UpdatedEntities().empty());
}

TEST_F(FastEntityTest, FiltersFollowTheSlotsAtTheEndOfTheFrame) {
    FastEntity a = FastEntity::Get(w0);
    FastEntity b = FastEntity::Get(w0);
    FastEntity c = FastEntity::Get(w0);
    FastEntityExtentions::AddComponent<FastPos>(a);
    FastEntityExtentions::AddComponent<FastPos>(b);
    FastEntityExtentions::AddComponent<FastFrozen>(b);
    Fast().UpdateFilters();

    // Made after the slots matched: they are listed at the next update.
    FastEntitiesFilter* moving = &Fast().GetFastFilter()->With<FastPos>().WithOut<FastFrozen>();
    FastEntitiesFilter* all = Fast().GetFastFilter();
    EXPECT_EQ(moving->Count(), 0);
    Fast().UpdateFilters();
    EXPECT_EQ(Listed(moving), (std::vector<int>{a.Index}));
    EXPECT_EQ(Listed(all), (std::vector<int>{a.Index, b.Index, c.Index}));

    // Changing a filter's types re-tests every slot, not only changed ones.
    moving->WithOut<FastPos>();
    Fast().UpdateFilters();
    EXPECT_EQ(moving->Count(), 0);

    FastEntitiesFilter* pos = &Fast().GetFastFilter()->With<FastPos>();
    Fast().UpdateFilters();
    EXPECT_EQ(Listed(pos), (std::vector<int>{a.Index, b.Index}));
    Fast().DestroyFastEntity(a.Index);
    FastEntityExtentions::RemoveComponent<FastFrozen>(b);
    EXPECT_EQ(pos->Count(), 2);  // nothing moves before the end of the frame
    Fast().UpdateFilters();
    EXPECT_EQ(Listed(pos), (std::vector<int>{b.Index}));

    int walked = 0;
    for (FastEntity& slot : *pos) {
        EXPECT_EQ(slot.Index, b.Index);
        ++walked;
    }
    auto it = pos->GetEnumerator();
    while (it.MoveNext()) ++walked;
    EXPECT_EQ(walked, 2);
}

TEST_F(FastEntityTest, DisposingTheWorldDropsItsFastPart) {
    FastEntity e = FastEntity::Get(w1);
    FastEntityExtentions::AddComponent(e, FastPos{.x = 1});
    ASSERT_TRUE(FastEntityExtentions::IsFastEntityAlive(e));
    w1->Dispose();
    EXPECT_EQ(FastWorld::Find(w1), nullptr);
    EXPECT_FALSE(FastEntityExtentions::IsFastEntityAlive(e));
    EXPECT_THROW(FastEntity::Get(w1), InvalidOperationException);
    e.DestroyFastEntity();  // nothing left to free
}

}  // namespace

#if __has_include("core/update/GlobalUpdateSystem.h")
#include "core/update/GlobalUpdateSystem.h"

namespace {

TEST_F(FastEntityTest, FiltersRefreshAtTheWorldsFinishingStep) {
    FastEntitiesFilter* tagged = &Fast().GetFastFilter()->With<FastTag>();
    FastEntity e = FastEntity::Get(w0);
    FastEntityExtentions::AddComponent<FastTag>(e);
    w0->GetGlobalUpdateSystem()->FinishUpdate.Invoke();
    EXPECT_EQ(Listed(tagged), (std::vector<int>{e.Index}));
    EXPECT_TRUE(Fast().UpdatedEntities().empty());
}

// The fast part is made on first use, after the world's own subscribers to
// the finishing step (DestroyEntityWorldSystem's actor release among them),
// yet its filters are refreshed before those run.
TEST_F(FastEntityTest, FiltersRefreshBeforeEarlierMadeFinishingStepSubscribers) {
    FastEntitiesFilter* tagged = nullptr;
    std::vector<int> seenByLater;
    [[maybe_unused]] auto later = w0->GetGlobalUpdateSystem()->FinishUpdate.Subscribe([&] {
        if (tagged) seenByLater = Listed(tagged);
    });
    tagged = &Fast().GetFastFilter()->With<FastTag>();
    FastEntity e = FastEntity::Get(w0);
    FastEntityExtentions::AddComponent<FastTag>(e);
    w0->GetGlobalUpdateSystem()->FinishUpdate.Invoke();
    EXPECT_EQ(seenByLater, (std::vector<int>{e.Index}));
}

}  // namespace
#endif
