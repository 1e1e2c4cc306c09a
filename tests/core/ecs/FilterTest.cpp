#include <functional>
#include <random>
#include <set>

#include "core/ecs/FilterRuns.h"
#include "support/EcsTestTypes.h"

namespace EcsTest {
namespace {

using FilterTest = EcsFixture;

std::set<Entity*> Listed(const EntitiesFilter& f) {
    std::set<Entity*> s;
    for (Entity* e : f) s.insert(e);
    return s;
}

// Applying a round leaves the list sorted and the newcomers' list empty: a
// filter made over a full world would otherwise keep one int per member in
// it, which the quiet frames never give back.
TEST(FilterRunsTest, ApplyMergesTheNewcomersAndEmptiesTheirList) {
    struct Case {
        const char* name;
        std::vector<int> listed;
        std::vector<int> members;
        std::vector<int> added;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"first fill", {}, {0, 2, 5}, {5, 0, 2}, {0, 2, 5}},
        {"newcomers between", {1, 4}, {1, 2, 4, 6}, {6, 2}, {1, 2, 4, 6}},
        {"leavers and newcomers", {1, 3, 4}, {1, 2}, {2}, {1, 2}},
        {"leavers only", {1, 3}, {3}, {}, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<bool> member(8, false);
        for (const int i : c.members) member[static_cast<std::size_t>(i)] = true;
        std::vector<int> entities = c.listed;
        std::vector<int> added = c.added;
        const std::size_t removed = c.listed.size() + c.added.size() - c.members.size();
        FilterRuns::Apply(entities, member, added, removed);
        EXPECT_EQ(entities, c.expected);
        EXPECT_TRUE(added.empty());
    }
}

TEST_F(FilterTest, TwoComponentFilterTracksTenThousandEntitiesAtTheEndOfTheFrame) {
    EntitiesFilter* filter = world->GetFilter<CompC, CompD>();
    std::mt19937 rng(7);
    std::vector<Entity*> all;
    for (int i = 0; i < 10000; ++i) {
        Entity* e = Entity::Get(world, "e");
        if (rng() % 2) e->AddComponent<CompC>();
        if (rng() % 2) e->AddComponent<CompD>();
        all.push_back(e->Init());
    }
    auto expected = [&] {
        std::set<Entity*> s;
        for (Entity* e : all)
            if (e->IsAlive() && e->HasComponent<CompC>() && e->HasComponent<CompD>()) s.insert(e);
        return s;
    };
    EndFrame();
    EXPECT_EQ(Listed(*filter), expected());
    EXPECT_EQ(filter->Count(), static_cast<int>(expected().size()));

    // A frame of churn: toggles and disposals; nothing changes until its end.
    const auto before = Listed(*filter);
    for (int i = 0; i < 3000; ++i) {
        Entity* e = all[rng() % all.size()];
        if (!e->IsAlive()) continue;
        switch (rng() % 4) {
            case 0: e->RemoveComponent<CompC>(); break;
            case 1: e->GetOrAddComponent<CompC>(); break;
            case 2: e->RemoveComponent<CompD>(); break;
            default: e->GetOrAddComponent<CompD>(); break;
        }
    }
    for (int i = 0; i < 100; ++i) all[rng() % all.size()]->Dispose();
    EXPECT_EQ(filter->Count(), static_cast<int>(before.size()));
    EndFrame();
    EXPECT_EQ(Listed(*filter), expected());
    EXPECT_EQ(filter->Count(), static_cast<int>(expected().size()));
}

// A burst grows the end-of-frame buffers; quiet frames later give them
// back. Changes made after that are tracked as exactly as before.
TEST_F(FilterTest, AfterABurstAndQuietFramesEveryChangeIsStillTracked) {
    EntitiesFilter* filter = world->GetFilter<CompC>();
    std::vector<Entity*> all;
    for (int i = 0; i < 6000; ++i) all.push_back(i % 2 ? Make<CompC>() : Make<CompD>());
    EndFrame();
    ASSERT_EQ(filter->Count(), 3000);
    for (int frame = 0; frame < 40; ++frame) EndFrame();

    for (int i = 0; i < 6000; i += 3) {
        if (all[i]->HasComponent<CompC>()) all[i]->RemoveComponent<CompC>();
        else all[i]->AddComponent<CompC>();
    }
    for (int i = 1; i < 6000; i += 10) all[i]->Dispose();
    Entity* late = Make<CompC>();
    EndFrame();
    std::set<Entity*> expected;
    for (Entity* e : all)
        if (e->IsAlive() && e->HasComponent<CompC>()) expected.insert(e);
    expected.insert(late);
    EXPECT_EQ(Listed(*filter), expected);
    EXPECT_EQ(filter->Count(), static_cast<int>(expected.size()));
}

// Entities made during a walk can make the world double its slot array;
// the walk goes on over the moved array and its own list.
TEST_F(FilterTest, AWalkThatMakesEntitiesUntilTheSlotsDoubleVisitsEveryListedEntityOnce) {
    std::vector<Entity*> listed;
    for (int i = 0; i < 8; ++i) listed.push_back(Make<CompC>());
    EndFrame();
    EntitiesFilter* filter = world->GetFilter<CompC>();
    ASSERT_EQ(filter->Count(), 8);
    const int slotsBefore = world->EntitiesCount();
    std::vector<Entity*> walked;
    for (Entity* e : *filter) {
        walked.push_back(e);
        for (int i = 0; i < slotsBefore; ++i) Make<CompC>();
    }
    EXPECT_GT(world->EntitiesCount(), slotsBefore * 4);
    EXPECT_EQ(std::set<Entity*>(walked.begin(), walked.end()), std::set<Entity*>(listed.begin(), listed.end()));
    EXPECT_EQ(walked.size(), listed.size());
    EndFrame();
    EXPECT_EQ(filter->Count(), 8 + 8 * slotsBefore);
}

TEST_F(FilterTest, IdentityIsTheSetOfTypesNotTheirOrderNorTheirSum) {
    EXPECT_EQ((world->GetFilter<CompA, CompB>()), (world->GetFilter<CompB, CompA>()));
    // Two different sets with equal hash sums stay two filters.
    const Filter ab(10, 20), cd(5, 25);
    ASSERT_EQ(ab.GetHashCode(), cd.GetHashCode());
    EXPECT_FALSE(ab == cd);
    EntitiesFilter* f1 = world->GetFilter(ab);
    EntitiesFilter* f2 = world->GetFilter(cd);
    EXPECT_NE(f1, f2);
    EXPECT_EQ(f1->Include(), (std::vector<int>{10, 20}));
    EXPECT_EQ(f2->Include(), (std::vector<int>{5, 25}));
    EXPECT_EQ(world->GetFilter(Filter(20, 10)), f1);
    EXPECT_THROW(EntitiesFilter(world, ab, Filter{}), InvalidOperationException);
}

TEST_F(FilterTest, ExcludeAndEmptyInclude) {
    Entity* c = Make<CompC>("c");
    Entity* cd = Make<CompC, CompD>("cd");
    EndFrame();
    EntitiesFilter* onlyC = world->GetFilter(Filter::Get<CompC>(), Filter::Get<CompD>());
    EXPECT_EQ(Listed(*onlyC), std::set<Entity*>{c});
    EXPECT_TRUE(onlyC->IncludeMaskContains<CompC>());
    EXPECT_TRUE(onlyC->ExcludeMaskContains<CompD>());
    EXPECT_FALSE(onlyC->IncludeMaskContains<CompD>());
    // Empty include: every live slot, idle and framework ones included.
    EntitiesFilter* everything = world->GetFilter(Filter{});
    EXPECT_EQ(everything->Count(), world->EntitiesCount());
    EXPECT_TRUE(Listed(*everything).contains(cd));
}

// In a frame whose only change is new entities, each filter that asks for
// one of their types, or for none, lists them; the others stay as they were.
TEST_F(FilterTest, AFrameOfNewEntitiesOnlyListsThemWhereverTheyMatch) {
    EntitiesFilter* everything = world->GetFilter(Filter{});
    EntitiesFilter* withoutD = world->GetFilter(Filter{}, Filter::Get<CompD>());
    EntitiesFilter* withC = world->GetFilter<CompC>();
    EntitiesFilter* withD = world->GetFilter<CompD>();
    Entity* d = Make<CompD>("d");
    EndFrame();
    const std::set<Entity*> before = Listed(*everything);
    Entity* c = Make<CompC>("c");
    Entity* bare = Make<>("bare");
    EndFrame();
    std::set<Entity*> all = before;
    all.insert({c, bare});
    EXPECT_EQ(Listed(*everything), all);
    EXPECT_EQ(everything->Count(), static_cast<int>(all.size()));
    EXPECT_TRUE(Listed(*withoutD).contains(c));
    EXPECT_TRUE(Listed(*withoutD).contains(bare));
    EXPECT_FALSE(Listed(*withoutD).contains(d));
    EXPECT_EQ(Listed(*withC), std::set<Entity*>{c});
    EXPECT_EQ(Listed(*withD), std::set<Entity*>{d});
}

TEST_F(FilterTest, DisposedEntityStaysCountedButIsSkippedUntilTheUpdate) {
    Entity* a = Make<CompC>("a");
    Entity* b = Make<CompC>("b");
    EntitiesFilter* f = world->GetFilter<CompC>();
    ASSERT_EQ(f->Count(), 2);
    a->Dispose();
    EXPECT_EQ(f->Count(), 2);
    EXPECT_EQ(Listed(*f), std::set<Entity*>{b});
    EndFrame();
    EXPECT_EQ(f->Count(), 1);
    EXPECT_EQ(f->FirstOrDefault(), b);
}

// A walk hands out each entity with its slot. It skips an entity that dies
// while the walk is on, and still one that died earlier in the frame.
TEST_F(FilterTest, AWalkHandsOutSlotsAndSkipsWhatDiedThisFrame) {
    for (const char* id : {"a", "b", "c", "d"}) Make<CompC>(id);
    EndFrame();
    EntitiesFilter* f = world->GetFilter<CompC>();
    // The first one met disposes the last one listed, which the walk skips.
    const std::vector<Entity*> order = f->ToArray();
    ASSERT_EQ(order.size(), 4u);
    std::vector<Entity*> walked;
    for (const auto e : *f) {
        EXPECT_EQ(e.Get()->GetIndex(), e.GetIndex());
        walked.push_back(e);
        if (walked.size() == 1) order.back()->Dispose();
    }
    EXPECT_EQ(walked, std::vector<Entity*>(order.begin(), order.end() - 1));
    EndFrame();
    order[1]->Dispose();
    EXPECT_EQ(Listed(*f), (std::set<Entity*>{order[0], order[2]}));
    EndFrame();
    EXPECT_EQ(f->Count(), 2);
    EXPECT_EQ(Listed(*f), (std::set<Entity*>{order[0], order[2]}));
}

// A filter made over the whole world lists an entity not yet initialised;
// disposed before its initialisation, it must still leave the list, and its
// slot's next use must not inherit the membership.
TEST_F(FilterTest, AnEntityDisposedBeforeItsInitialisationLeavesAFilterThatListedIt) {
    Entity* early = Entity::Get(world, "early");
    early->AddComponent<CompC>();
    const int slot = early->GetIndex();
    EntitiesFilter* f = world->GetFilter<CompC>();
    ASSERT_EQ(f->Count(), 1);
    early->Dispose();
    EndFrame();
    EXPECT_EQ(f->Count(), 0);
    EXPECT_TRUE(Listed(*f).empty());
    EndFrame();
    Entity* next = Make<CompD>("next");
    ASSERT_EQ(next->GetIndex(), slot);
    EndFrame();
    EXPECT_EQ(f->Count(), 0);
    EXPECT_TRUE(Listed(*f).empty());
}

// An entity that a new filter listed before its initialisation, and that
// lost the filter's type in an earlier frame, leaves the filter once it is
// initialised.
TEST_F(FilterTest, AnEntityThatLostItsTypeBeforeItsInitialisationLeavesTheFilterThatListedIt) {
    Entity* early = Entity::Get(world, "early");
    early->AddComponent<CompC>();
    EntitiesFilter* f = world->GetFilter<CompC>();
    ASSERT_EQ(f->Count(), 1);
    early->RemoveComponent<CompC>();
    EndFrame();
    early->AddComponent<CompD>();
    early->Init();
    EndFrame();
    EXPECT_EQ(f->Count(), 0);
    EXPECT_TRUE(Listed(*f).empty());
    EXPECT_EQ(Listed(*world->GetFilter<CompD>()), std::set<Entity*>{early});
}

// Frames that change one type only, or several, or lives, in random mixes:
// after every frame each filter lists exactly the live entities that match
// it, including the filters none of whose types changed that frame.
TEST_F(FilterTest, EveryFilterMatchesTheWorldAfterFramesOfOneTypeOrManyChanges) {
    struct Watched {
        EntitiesFilter* filter;
        std::function<bool(Entity*)> matches;
    };
    const Watched watched[] = {
        {world->GetFilter<CompC>(), [](Entity* e) { return e->HasComponent<CompC>(); }},
        {world->GetFilter<CompC, CompD>(),
         [](Entity* e) { return e->HasComponent<CompC>() && e->HasComponent<CompD>(); }},
        {world->GetFilter(Filter::Get<CompC>(), Filter::Get<CompD>()),
         [](Entity* e) { return e->HasComponent<CompC>() && !e->HasComponent<CompD>(); }},
        {world->GetFilter(Filter::Get<CompD>(), Filter::Get<CompA>()),
         [](Entity* e) { return e->HasComponent<CompD>() && !e->HasComponent<CompA>(); }},
    };
    std::mt19937 random(7);
    std::vector<Entity*> live;
    const auto toggle = [&](Entity* e, int type) {
        switch (type) {
            case 0: e->HasComponent<CompC>() ? e->RemoveComponent<CompC>() : (void)e->AddComponent<CompC>(); break;
            case 1: e->HasComponent<CompD>() ? e->RemoveComponent<CompD>() : (void)e->AddComponent<CompD>(); break;
            default: e->HasComponent<CompA>() ? e->RemoveComponent<CompA>() : (void)e->AddComponent<CompA>(); break;
        }
    };
    for (int frame = 0; frame < 300; ++frame) {
        // Most frames toggle one type on many entities and nothing else.
        const bool oneType = random() % 3 != 0;
        const int type = static_cast<int>(random() % 3);
        for (int step = 0; step < 12; ++step) {
            const unsigned roll = oneType ? 0 : random() % 6;
            if (live.size() < 4 || roll == 1) {
                Entity* e = Entity::Get(world, "m");
                for (int t = 0; t < 3; ++t)
                    if (random() % 2) toggle(e, t);
                live.push_back(e->Init());
            } else if (roll == 2) {
                const std::size_t k = random() % live.size();
                live[k]->Dispose();
                live.erase(live.begin() + static_cast<std::ptrdiff_t>(k));
            } else {
                toggle(live[random() % live.size()], oneType ? type : static_cast<int>(random() % 3));
            }
        }
        EndFrame();
        for (std::size_t w = 0; w < std::size(watched); ++w) {
            std::set<Entity*> expected;
            for (Entity* e : live)
                if (watched[w].matches(e)) expected.insert(e);
            ASSERT_EQ(Listed(*watched[w].filter), expected) << "filter " << w << ", frame " << frame;
            ASSERT_EQ(watched[w].filter->Count(), static_cast<int>(expected.size())) << "filter " << w;
        }
    }
}

TEST_F(FilterTest, ForceUpdateAppliesThisFramesChangesAtOnce) {
    EntitiesFilter* f = world->GetFilter<CompC>();
    Entity* e = Make<>("e");
    e->AddComponent<CompC>();
    EXPECT_EQ(f->Count(), 0);
    f->ForceUpdateFilter();
    EXPECT_EQ(f->Count(), 1);
    EXPECT_EQ(f->FirstOrDefault([](Entity* x) { return x->GetID() == "e"; }), e);
    EXPECT_EQ(f->ToArray(), std::vector<Entity*>{e});
}

TEST(FilterValueTest, MaskOperations) {
    Filter f;
    EXPECT_EQ(f.Lenght, 0);
    for (int i = 1; i <= 8; ++i) f.Add(i);
    EXPECT_EQ(f.Lenght, 7);
    EXPECT_EQ(f[6], 7);
    EXPECT_EQ(f[7], 0);
    EXPECT_EQ(f[-1], 0);
    f.Set(9, 5);
    EXPECT_EQ(f.GetHashCode(), 28);
    std::vector<int> list;
    Filter(3, 0, 4).AddToHashSet(list);
    EXPECT_EQ(list, (std::vector<int>{3, 4}));
    EXPECT_EQ(Filter::Get<CompA>().Mask01, IndexGenerator::GetIndexForType("CompA"));
}

TEST_F(FilterTest, MaskTestsOnEntities) {
    Entity* e = Make<CompC>();
    const int c = IndexGenerator::GetIndexForType<CompC>();
    const int d = IndexGenerator::GetIndexForType<CompD>();
    struct Case {
        Filter mask;
        bool all, any;
    };
    for (const Case& k : {Case{Filter{}, true, false}, Case{Filter(c), true, true}, Case{Filter(c, d), false, true},
                          Case{Filter(d), false, false}}) {
        EXPECT_EQ(e->ContainsMask(k.mask), k.all);
        EXPECT_EQ(e->ContainsAnyFromMask(k.mask), k.any);
    }
    EXPECT_TRUE(e->ContainsMask(std::unordered_set<int>{}));
    EXPECT_FALSE(e->ContainsAnyFromMask(std::unordered_set<int>{}));
}

}  // namespace
}  // namespace EcsTest
