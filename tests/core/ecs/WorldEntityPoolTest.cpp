/*
 * Checks the life of an entity from being handed out by the world to its slot being reused,
 * through a fixture that supplies the world, except for one test that builds its own manager.
 * Disposal makes an entity dead at once, but its slot becomes free only after two end-of-frame
 * steps, so tests that want the same object back call EndFrame twice before asking. Test systems
 * and components write to one shared Trace, which tests clear before the part whose call order
 * they check. The last test runs the world beside a small model of its slot bookkeeping and
 * compares every index handed out.
 */
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "support/EcsTestTypes.h"

namespace EcsTest {
namespace {

using WorldEntityPoolTest = EcsFixture;

TEST_F(WorldEntityPoolTest, HandsOutTheIdleSlotsFromTheTopThenDoublesAndGoesUp) {
    // 31 and 30 went to the built-in entities.
    std::vector<int> got;
    // The idle list is taken from its end, so these 29 requests get 29 down to 1 and the table
    // stays at 32 slots. Slot 0 is not among them. The thirtieth request finds the list empty,
    // doubles the table to 64 and gets slot 32, the first of the new half.
    for (int i = 0; i < 29; ++i) got.push_back(world->GetEntityFromPool("x")->GetIndex());
    EXPECT_EQ(got.front(), 29);
    EXPECT_EQ(got.back(), 1);
    EXPECT_EQ(world->EntitiesCount(), 32);
    EXPECT_EQ(world->GetEntityFromPool("x")->GetIndex(), 32);
    EXPECT_EQ(world->EntitiesCount(), 64);
    EXPECT_EQ(world->GetEntityFromPool("x")->GetIndex(), 33);
    // Every store grew with the slots.
    EXPECT_EQ(world->GetComponents<CompA>().size(), 64u);
}

TEST_F(WorldEntityPoolTest, InitialisationPipelineRunsInItsFixedOrder) {
    Entity* e = Entity::Get(world, "e");
    e->AddComponent<CompA>();
    e->AddComponent<CompB>();
    e->AddZemtSystem(std::make_shared<SysA>());
    e->AddZemtSystem(std::make_shared<SysB>());
    // Building only records.
    EXPECT_TRUE(Trace().empty());
    auto listener = std::make_shared<ListenerSystem>();
    e->AddZemtSystem(listener);
    // The pipeline runs in four passes, each in the order of adding: every component's Init, every
    // system's InitSystem, then the components' AfterInit and the systems' AfterEntityInit. An
    // AfterInit can therefore rely on all systems having been initialised.
    e->Init();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"CompA.Init", "CompB.Init", "SysA.InitSystem", "SysB.InitSystem",
                                                 "CompA.AfterInit", "CompB.AfterInit", "SysA.AfterEntityInit",
                                                 "SysB.AfterEntityInit"}));
    EXPECT_TRUE(e->IsInited());
    // Init leaves the entity dirty; the end-of-frame step clears the flag, and it is also the step
    // that tells listeners of the new entity.
    EXPECT_TRUE(e->IsDirty());
    EXPECT_EQ(world->EntityListenersCount(), 1);
    EndFrame();
    EXPECT_FALSE(e->IsDirty());
    // The listener registered during the entity's own pipeline hears of it.
    ASSERT_EQ(listener->heard.size(), 1u);
    EXPECT_EQ(listener->heard[0], std::make_pair(e, true));
}

TEST_F(WorldEntityPoolTest, SystemAddedToARunningEntityIsInitialisedBeforeItIsListed) {
    Entity* e = Make<CompA>();
    Trace().clear();
    // Both flags start as true, so finding them false later proves two things at once: that each
    // hook ran, and that GetSystem could not yet find the probe when it did.
    struct Probe : BaseSystem, IAfterEntityInit {
        bool listedAtInit = true, listedAfter = true;
        void InitSystem() override { listedAtInit = GetOwner()->GetSystem<Probe>() != nullptr; }
        void AfterEntityInit() override { listedAfter = GetOwner()->GetSystem<Probe>() != nullptr; }
    };
    auto probe = std::make_shared<Probe>();
    EXPECT_TRUE(e->AddZemtSystem(probe));
    EXPECT_FALSE(probe->listedAtInit);
    EXPECT_FALSE(probe->listedAfter);
    EXPECT_EQ(e->GetSystem<Probe>(), probe.get());
    // One entity holds one system of a type: a second Probe is refused with false, and the list
    // keeps its single entry.
    EXPECT_FALSE(e->AddZemtSystem(std::make_shared<Probe>()));
    EXPECT_EQ(e->GetSystems().size(), 1u);
}

TEST_F(WorldEntityPoolTest, FreedIndexReturnsTwoEndOfFrameStepsLaterWithNewGenerationAndGuid) {
    Entity* e = Make<CompA>("first");
    const int slot = e->GetIndex();
    const int generation = e->GetGeneration();
    const Guid oldGuid = e->GetGUID();
    // The handle remembers the generation of this use. It must stay dead even after the same
    // object is alive again, which is what the last checks on it show.
    AliveEntity handle = e->GetAliveEntity();
    e->Dispose();
    EXPECT_FALSE(handle.IsAlive());

    // Nothing below the disposed slot is free yet, so the next hand-outs
    // would take it if it were.
    auto takesSlot = [&] {
        Entity* next = world->GetEntityFromPool("probe");
        const bool same = next->GetIndex() == slot;
        next->Dispose();
        return same;
    };
    EXPECT_FALSE(takesSlot());
    EndFrame();  // to the to-free stack
    EXPECT_FALSE(takesSlot());
    EndFrame();  // free again
    Entity* again = world->GetEntityFromPool("second");
    ASSERT_EQ(again->GetIndex(), slot);
    // The object is reused along with the index, so a raw pointer kept from the first use would
    // now point at the second. Only the generation, one higher, and the new GUID tell the two uses
    // apart.
    EXPECT_EQ(again, e);
    EXPECT_EQ(again->GetGeneration(), generation + 1);
    EXPECT_NE(again->GetGUID(), oldGuid);
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_TRUE(again->GetAliveEntity().IsAlive());
    // A GUID belongs to one use and not to the slot, so the old one finds nothing although its
    // former object is alive again.
    Entity* found = nullptr;
    EXPECT_FALSE(world->TryGetEntityByID(oldGuid, found));
}

TEST_F(WorldEntityPoolTest, DisposeNotifiesSystemsThenComponentsAndRemovesComponentsFirst) {
    Entity* e = Entity::Get(world, "e");
    e->AddComponent<CompA>();
    e->AddZemtSystem(std::make_shared<SysA>());
    e->Init();
    Trace().clear();
    e->Dispose();
    // The second call must do nothing: the expected trace holds each notice just once.
    e->Dispose();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"SysA.BeforeDispose", "CompA.BeforeDispose", "SysA.Dispose"}));
    EXPECT_TRUE(e->GetSystems().empty());
    EXPECT_TRUE(e->GetComponents().Empty());
    // Between disposal and the recycling of its slot the entity is still registered with the
    // world, though it is no longer alive or initialised.
    EXPECT_TRUE(e->IsRegistered());
    EXPECT_FALSE(e->IsAlive());
    EXPECT_FALSE(e->IsInited());
}

TEST_F(WorldEntityPoolTest, ListenersHearRecordsOuterListenersInner) {
    Entity* host = Entity::Get(world, "host");
    auto l1 = std::make_shared<ListenerSystem>("L1");
    host->AddZemtSystem(l1);
    Entity* host2 = Entity::Get(world, "host2");
    auto l2 = std::make_shared<ListenerSystem>("L2");
    host2->AddZemtSystem(l2);
    host->Init();
    host2->Init();
    // Flushes the records of the two hosts themselves, so that the trace below holds only those of
    // a and b.
    EndFrame();
    Trace().clear();
    Entity* a = Make<>("a");
    Entity* b = Make<>("b");
    (void)a;
    // Created and disposed within one frame, b is still reported twice, as added and then as
    // removed. The two records do not cancel out.
    b->Dispose();
    EndFrame();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"L1.added.a", "L2.added.a", "L1.added.b", "L2.added.b", "L1.removed.b",
                                                 "L2.removed.b"}));
}

// A listener removed during the pass is not called again and costs no one
// else their turn.
TEST_F(WorldEntityPoolTest, ListenerRemovedDuringThePassIsSkippedAndOthersStillHear) {
    struct Remover : BaseSystem, IReactEntity {
        ISystem* victim = nullptr;
        int heard = 0;
        void InitSystem() override {}
        void EntityReact(Entity*, bool) override {
            ++heard;
            // The pointer is cleared after the first removal, so the second record, for b, does
            // not try to remove the victim again.
            if (victim) {
                victim->GetOwner()->RemoveZemtSystem(victim);
                victim = nullptr;
            }
        }
    };
    auto remover = std::make_shared<Remover>();
    auto victim = std::make_shared<ListenerSystem>("V");
    auto last = std::make_shared<ListenerSystem>("Z");
    // The victim listens before the remover, so its removal shifts the
    // listeners after it.
    Entity* h1 = Entity::Get(world, "h1");
    h1->AddZemtSystem(victim);
    Entity* h2 = Entity::Get(world, "h2");
    h2->AddZemtSystem(remover);
    Entity* h3 = Entity::Get(world, "h3");
    h3->AddZemtSystem(last);
    h1->Init();
    h2->Init();
    h3->Init();
    EndFrame();
    // Armed only after the hosts' own records have been delivered; otherwise the removal would
    // happen in the earlier pass and the counts below would be different.
    remover->victim = victim.get();
    victim->heard.clear();
    last->heard.clear();
    Make<>("a");
    Make<>("b");
    EndFrame();
    // For the record of a, the victim hears first, then the remover takes it out, and the last
    // listener must still get its turn. For b only the remover and the last are left, which gives
    // one call for the victim and two for the last. The test's own shared pointer keeps the victim
    // readable after its removal.
    EXPECT_EQ(victim->heard.size(), 1u);
    EXPECT_EQ(last->heard.size(), 2u);
    EXPECT_EQ(world->EntityListenersCount(), 2);
}

// An entity disposed by a listener while the end-of-frame step runs is
// heard of, and its slot recycled, at the next step.
TEST_F(WorldEntityPoolTest, RecordsMadeDuringTheEndOfFrameStepAreCarriedOver) {
    struct Killer : BaseSystem, IReactEntity {
        Entity* victim = nullptr;
        std::vector<std::pair<std::string, bool>> heard;
        void InitSystem() override {}
        void EntityReact(Entity* entity, bool isAdded) override {
            heard.emplace_back(entity->GetID(), isAdded);
            // Disposes another entity while the world is going through its records. The new
            // removal record must not be delivered in the same pass, and the isAdded test keeps
            // the later removal notice from getting here again.
            if (isAdded && victim && entity->GetID() == "trigger") victim->Dispose();
        }
    };
    Entity* host = Entity::Get(world, "host");
    auto killer = std::make_shared<Killer>();
    host->AddZemtSystem(killer);
    host->Init();
    Entity* victim = Make<>("victim");
    EndFrame();
    killer->heard.clear();
    killer->victim = victim;
    // Read before the disposal, because the slot number is needed later to recognise the reuse.
    const int victimSlot = victim->GetIndex();
    Make<>("trigger");
    EndFrame();
    EXPECT_EQ(killer->heard, (std::vector<std::pair<std::string, bool>>{{"trigger", true}}));
    EndFrame();
    EXPECT_EQ(killer->heard, (std::vector<std::pair<std::string, bool>>{{"trigger", true}, {"victim", false}}));
    EndFrame();
    // The slot came back: the lowest free index is handed out after the top
    // ones, so drain until it shows.
    bool reused = false;
    // Forty requests are more than the idle list can hold here: it has at most 29 of the starting
    // slots, the victim's included. The loop therefore empties the list and does not depend on
    // where in it the slot was put.
    for (int i = 0; i < 40 && !reused; ++i) reused = world->GetEntityFromPool("x")->GetIndex() == victimSlot;
    EXPECT_TRUE(reused);
}

TEST_F(WorldEntityPoolTest, TryGetEntityByIdSkipsDisposedEntities) {
    Entity* e = Make<>("e");
    const Guid guid = e->GetGUID();
    Entity* found = nullptr;
    ASSERT_TRUE(world->TryGetEntityByID(guid, found));
    EXPECT_EQ(found, e);
    e->Dispose();
    EXPECT_FALSE(world->TryGetEntityByID(guid, found));
    // A failed search also clears the output, which still pointed at e from the successful one.
    EXPECT_EQ(found, nullptr);
    // Also when not cached before.
    Entity* other = Make<>("other");
    // This GUID is read but never searched for while its entity lives, so no earlier search can
    // have remembered the answer.
    const Guid otherGuid = other->GetGUID();
    other->Dispose();
    EXPECT_FALSE(EntityManager::TryGetEntityByID(otherGuid, found));
}

TEST_F(WorldEntityPoolTest, InitQueueRunsAfterBuiltInEntitiesAndIsClosedAfterInit) {
    World* w = EntityManager::AddWorld();
    // Taken before Init creates the built-in entities, so it uses up the top idle slot, 31. That
    // is why the built-in ones are found at 30 and 29 below, and not at 31 and 30.
    Entity* queued = w->GetEntityFromPool("queued");
    w->AddToInit(queued);
    w->Init();
    EXPECT_TRUE(queued->IsInited());
    EXPECT_EQ(w->GetEntities()[30]->GetID(), "WorldService");
    EXPECT_EQ(w->GetEntities()[29]->GetID(), "Strategies Controller");
    Entity* late = w->GetEntityFromPool("late");
    w->AddToInit(late);
    // A repeated Init does not work through the queue again, so an entity queued after the first
    // Init stays uninitialised.
    w->Init();
    EXPECT_FALSE(late->IsInited());
}

TEST_F(WorldEntityPoolTest, PauseReachesPausableSystems) {
    struct Pausable : BaseSystem, IHavePause {
        int paused = 0, resumed = 0;
        void InitSystem() override {}
        void Pause() override { ++paused; }
        void UnPause() override { ++resumed; }
    };
    Entity* e = Entity::Get(world, "e");
    auto p = std::make_shared<Pausable>();
    e->AddZemtSystem(p);
    e->AddZemtSystem(std::make_shared<SysA>());
    e->Init();
    e->Pause();
    EXPECT_TRUE(e->IsPaused());
    e->UnPause();
    EXPECT_FALSE(e->IsPaused());
    EXPECT_EQ(p->paused, 1);
    EXPECT_EQ(p->resumed, 1);
}

TEST_F(WorldEntityPoolTest, AnIdStaysPutWhileItsEntityKeepsIt) {
    const std::string longId(100, 'L');
    // Two entities share one short text while the third has a text of 100 characters, so both ways
    // of holding an id are covered. The references taken below are compared by address later, not
    // just by text.
    Entity* a = world->GetEntityFromPool("common");
    Entity* b = world->GetEntityFromPool("common");
    Entity* owned = world->GetEntityFromPool(longId);
    const std::string& aId = a->GetID();
    const std::string& ownedId = owned->GetID();
    // Other entities changing ids, more distinct ids than the world keeps
    // and the slot table growing leave both references valid.
    b->SetID("other");
    std::vector<Entity*> named;
    // With 29 slots idle at the start and three taken above, 1474 of these entities need new
    // slots, so the table doubles from 32 up to 2048. Ids must not live anywhere that such growth
    // moves.
    for (int i = 0; i < 1500; ++i) named.push_back(world->GetEntityFromPool("named " + std::to_string(i)));
    // Setting the text it already has must leave the id where it is, even after many other ids
    // have come and gone.
    a->SetID("common");
    EXPECT_EQ(&a->GetID(), &aId);
    EXPECT_EQ(aId, "common");
    EXPECT_EQ(&owned->GetID(), &ownedId);
    EXPECT_EQ(ownedId, longId);
    EXPECT_EQ(b->GetID(), "other");
    for (int i = 0; i < 1500; ++i) ASSERT_EQ(named[static_cast<std::size_t>(i)]->GetID(), "named " + std::to_string(i));

    // An owned id renamed from a part of itself reads the new text whole.
    owned->SetID(std::string_view(owned->GetID()).substr(30));
    EXPECT_EQ(owned->GetID(), longId.substr(30));
}

TEST_F(WorldEntityPoolTest, ARecycledSlotTakesTheIdAndAGuidOfItsNewUse) {
    const std::string longId(100, 'L');
    struct Case {
        std::string first, second;
    };
    // The pairs cover each change of length between two uses: short to short, long to short, short
    // to long, long to long, the same text twice, and a long text followed by a shorter one that
    // is still long.
    const Case cases[] = {
        {"first", "second"},    {longId, "second"}, {"first", longId + "2"},
        {longId, longId + "2"}, {"same", "same"},   {longId + "2", std::string(70, 'S')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first.substr(0, 8) + " -> " + c.second.substr(0, 8));
        Entity* e = world->GetEntityFromPool(c.first);
        const Guid oldGuid = e->GetGUID();
        e->Dispose();
        EndFrame();
        EndFrame();
        // This entity is not disposed, so it keeps its slot and the next case works on the next
        // idle one.
        Entity* again = world->GetEntityFromPool(c.second);
        ASSERT_EQ(again, e);
        EXPECT_EQ(again->GetID(), c.second);
        EXPECT_NE(again->GetGUID(), oldGuid);
    }
}

TEST_F(WorldEntityPoolTest, GuidsAreUniqueAndKeptAsTheSlotsGrowAndAreReused) {
    std::vector<Entity*> made;
    std::vector<Guid> guids;
    for (int i = 0; i < 300; ++i) {
        made.push_back(world->GetEntityFromPool("g"));
        guids.push_back(made.back()->GetGUID());
    }
    std::unordered_set<Guid> seen(guids.begin(), guids.end());
    EXPECT_EQ(seen.size(), guids.size());
    // Checked only after all 300 exist, when the table has doubled from 32 to 512. Neither the
    // objects' addresses nor the GUIDs already given may have changed on the way.
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i]->GetGUID(), guids[i]);
        EXPECT_EQ(world->GetEntities()[static_cast<std::size_t>(made[i]->GetIndex())], made[i]);
        Entity* found = nullptr;
        ASSERT_TRUE(world->TryGetEntityByID(guids[i], found));
        EXPECT_EQ(found, made[i]);
    }
    for (Entity* e : made) e->Dispose();
    EndFrame();
    EndFrame();
    // All 300 slots are idle again, so this round makes only recycled entities. Inserting into the
    // set that holds the first round's GUIDs proves the new ones differ from those and from each
    // other.
    for (std::size_t i = 0; i < made.size(); ++i)
        EXPECT_TRUE(seen.insert(world->GetEntityFromPool("g")->GetGUID()).second);
}

// Going away, it takes the entity's first component with it, so the set's
// order differs between the disposal's notice and its removals.
struct RemovesFirst : BaseComponent {
    void BeforeDispose() override { GetOwner()->RemoveComponent<CompA>(); }
};

TEST_F(WorldEntityPoolTest, DisposeRemovesEveryComponentWhenANoticeReordersTheSet) {
    // The notice of the third component removes the first one in the middle of the disposal. A
    // removal loop that trusted positions noted before the notices could then miss a component or
    // run past the end.
    Entity* e = Make<CompA, CompC, RemovesFirst>();
    const auto index = static_cast<std::size_t>(e->GetIndex());
    e->Dispose();
    EXPECT_TRUE(e->GetComponents().Empty());
    // A store's cell counts as cleared when it is empty or when it holds a component that is no
    // longer alive.
    const auto gone = [](const auto& cell) { return !cell || !cell->IsAlive(); };
    EXPECT_TRUE(gone(world->GetComponents<CompA>()[index]));
    EXPECT_TRUE(gone(world->GetComponents<CompC>()[index]));
    EXPECT_TRUE(gone(world->GetComponents<RemovesFirst>()[index]));
}

TEST(AliveEntityTest, EqualityAndHashBothUseTheGeneration) {
    // No fixture is used here, so the static registries are reset by hand before and after. The
    // inner block makes the manager go before the second reset.
    StaticRegistries::ResetAll();
    {
        EntityManager m(1);
        Entity* e = Entity::Get(EntityManager::Default(), "e");
        AliveEntity a(e);
        AliveEntity b = a;
        // The same entity with another generation must be a different handle, or one kept from an
        // earlier use would equal a handle to the present one.
        b.Generation += 1;
        EXPECT_FALSE(a == b);
        EXPECT_TRUE(a == AliveEntity(e));
        EXPECT_EQ(std::hash<AliveEntity>{}(a), std::hash<AliveEntity>{}(AliveEntity(e)));
        EXPECT_EQ(AliveEntity(nullptr).Generation, 0);
        EXPECT_FALSE(AliveEntity(nullptr).IsAlive());
        e->Dispose();
        // A handle made from a disposed entity gets generation 0, the same as one made from null,
        // so it is dead from the start.
        EXPECT_EQ(AliveEntity(e).Generation, 0);
        EXPECT_FALSE(AliveEntity(e).IsAlive());
    }
    StaticRegistries::ResetAll();
}

// An entity object made outside the world's storage, placed at a slot past
// the table: the table grows to it, and the slot is never handed out again
// while the entity holds it.
TEST_F(WorldEntityPoolTest, AnEntityPlacedPastTheTableKeepsItsSlot) {
    auto outside = std::make_unique<Entity>(100, world, "outside");
    outside->Init();
    ASSERT_GT(world->EntitiesCount(), 100);
    EXPECT_EQ(world->GetEntities()[100], outside.get());
    // The 29 idle slots go first and the other 171 requests run from 32 to 203, so the hand-out
    // really passes 100 and has to step over it.
    for (int i = 0; i < 200; ++i) ASSERT_NE(world->GetEntityFromPool("x")->GetIndex(), 100);
    // The world reads its entities when it goes, so it goes first.
    DropWorlds();
    outside.reset();
    MakeWorlds();
    // The old pointer refers to a world that has been dropped, so it must be set again before
    // anything uses it.
    world = EntityManager::Default();
}

// --- GUIDs made on demand ---

// The first use of a slot touches its GUID in one way (or not at all); the
// GUID read then is the use's for good, and the next use of the same object
// answers to a new one.
TEST_F(WorldEntityPoolTest, AGuidIsStableWithinAUseAndNewForEveryLaterUse) {
    const Guid fixed = Guid::Parse("3f2b8c1e-5d4a-4e6b-9a7c-1b2d3e4f5a6b");
    struct Case {
        const char* name;
        void (*touch)(Entity*, const Guid&);
        bool isFixed;
    };
    // Only setting a real GUID fixes the value that is read later. Setting the empty one is not
    // marked as fixed: the test then asks only that the GUID read stays the same and can be found.
    const Case cases[] = {
        {"untouched", [](Entity*, const Guid&) {}, false},
        {"read", [](Entity* e, const Guid&) { (void)e->GetGUID(); }, false},
        {"hashed", [](Entity* e, const Guid&) { (void)e->GetHashCode(); }, false},
        {"set", [](Entity* e, const Guid& g) { e->SetGuid(g); }, true},
        {"set empty", [](Entity* e, const Guid&) { e->SetGuid(Guid::Empty()); }, false},
        {"generated", [](Entity* e, const Guid&) { e->GenerateGuid(); }, false},
        {"given a system", [](Entity* e, const Guid&) { e->AddZemtSystem(std::make_shared<SysA>()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Entity* e = Make<CompA>("first");
        c.touch(e, fixed);
        const Guid first = e->GetGUID();
        EXPECT_EQ(e->GetGUID(), first);
        if (c.isFixed) {
            EXPECT_EQ(first, fixed);
        }
        Entity* found = nullptr;
        ASSERT_TRUE(world->TryGetEntityByID(first, found));
        EXPECT_EQ(found, e);

        e->Dispose();
        EndFrame();
        EndFrame();
        Entity* again = world->GetEntityFromPool("second");
        ASSERT_EQ(again, e);
        // The earlier GUID must not come through to this use, whether it was generated or set by
        // hand. The searches below check both directions: the old value finds nothing and the new
        // one finds this object.
        const Guid second = again->GetGUID();
        EXPECT_NE(second, first);
        EXPECT_NE(second, fixed);
        EXPECT_FALSE(second.IsEmpty());
        EXPECT_EQ(again->GetGUID(), second);
        EXPECT_FALSE(world->TryGetEntityByID(first, found));
        ASSERT_TRUE(world->TryGetEntityByID(second, found));
        EXPECT_EQ(found, again);
        // Gives the slot back and waits out both steps, so that the next case starts with it free
        // again.
        again->Dispose();
        EndFrame();
        EndFrame();
    }
}

// Neither Equals nor a search by GUID needs the GUIDs of entities that never
// had one, and both agree with GetGUID.
TEST_F(WorldEntityPoolTest, EqualityAndHashFollowTheGuidsAsRead) {
    const Guid fixed = Guid::Parse("3f2b8c1e-5d4a-4e6b-9a7c-1b2d3e4f5a6b");
    enum class Touch { None, Read, SetFixed };
    struct Case {
        const char* name;
        Touch a, b;
        bool same, equal;
    };
    // Equality goes by GUID and not by address, as the last case shows: two objects set to one
    // GUID are equal. Two untouched entities must differ although neither has been asked for a
    // GUID yet.
    const Case cases[] = {
        {"one object, untouched", Touch::None, Touch::None, true, true},
        {"one object, read", Touch::Read, Touch::Read, true, true},
        {"two untouched", Touch::None, Touch::None, false, false},
        {"read and untouched", Touch::Read, Touch::None, false, false},
        {"untouched and set", Touch::None, Touch::SetFixed, false, false},
        {"both read", Touch::Read, Touch::Read, false, false},
        {"both set to one GUID", Touch::SetFixed, Touch::SetFixed, false, true},
    };
    const auto touch = [&](Entity* e, Touch t) {
        if (t == Touch::Read) (void)e->GetGUID();
        if (t == Touch::SetFixed) e->SetGuid(fixed);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Entity* a = Make<>("a");
        Entity* b = c.same ? a : Make<>("b");
        touch(a, c.a);
        touch(b, c.b);
        // Equals comes before any GetGUID made by the checks, so untouched entities are compared
        // in that state. The same question is asked again after the GUIDs have been read and must
        // get the same answer.
        EXPECT_EQ(a->Equals(b), c.equal);
        EXPECT_EQ(b->Equals(a), c.equal);
        EXPECT_FALSE(a->Equals(nullptr));
        // Reading the GUIDs afterwards does not change the answer.
        EXPECT_EQ(a->GetGUID() == b->GetGUID(), c.equal);
        EXPECT_EQ(a->Equals(b), c.equal);
        if (c.equal) {
            EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
        }
        EXPECT_EQ(a->GetHashCode(), a->GetHashCode());
        a->Dispose();
        if (!c.same) b->Dispose();
    }
    // An object made outside the world's storage compares the same way.
    Entity* pooled = Make<>("pooled");
    Entity outside(0, world, "outside");
    EXPECT_FALSE(outside.Equals(pooled));
    // Giving it the pooled entity's GUID is enough to make the two equal in both directions and to
    // give them the same hash, though they remain separate objects.
    outside.SetGuid(pooled->GetGUID());
    EXPECT_TRUE(outside.Equals(pooled));
    EXPECT_TRUE(pooled->Equals(&outside));
    EXPECT_EQ(outside.GetHashCode(), pooled->GetHashCode());
}

// --- Systems and ids on recycled objects ---

TEST_F(WorldEntityPoolTest, ARecycledEntityStartsWithoutTheSystemsOfItsLastUse) {
    struct Case {
        bool firstHasSystems, secondHasSystems;
    };
    const Case cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.firstHasSystems) + std::to_string(c.secondHasSystems));
        Entity* e = Entity::Get(world, "first");
        if (c.firstHasSystems) {
            e->AddZemtSystem(std::make_shared<SysA>());
            e->AddZemtSystem(std::make_shared<SysB>());
        }
        e->Init();
        e->Dispose();
        EndFrame();
        EndFrame();
        // Drops what the first use traced, so the checks below see only the calls of the second.
        Trace().clear();
        Entity* again = Entity::Get(world, "second");
        ASSERT_EQ(again, e);
        EXPECT_TRUE(again->GetSystems().empty());
        EXPECT_EQ(again->GetSystem<SysA>(), nullptr);
        if (c.secondHasSystems) {
            auto sys = std::make_shared<SysA>();
            // A SysA left over from the first use would make this call return false, since a
            // second system of a type is refused. The next call checks that this rule holds for
            // the recycled entity too.
            EXPECT_TRUE(again->AddZemtSystem(sys));
            EXPECT_FALSE(again->AddZemtSystem(std::make_shared<SysA>()));
            again->Init();
            EXPECT_EQ(sys->GetOwner(), again);
            EXPECT_EQ(again->GetSystem<SysA>(), sys.get());
            EXPECT_EQ(again->GetSystems().size(), 1u);
            EXPECT_EQ(Trace(), (std::vector<std::string>{"SysA.InitSystem", "SysA.AfterEntityInit"}));
        } else {
            again->Init();
            EXPECT_TRUE(Trace().empty());
        }
        EXPECT_EQ(again->GetID(), "second");
        again->Dispose();
        EXPECT_TRUE(again->GetSystems().empty());
        EndFrame();
        EndFrame();
    }
}

// The id's storage does not move when the entity first needs its details.
TEST_F(WorldEntityPoolTest, AnIdStaysPutWhenItsEntityGainsAGuidOrASystem) {
    const std::string longId(100, 'L');
    struct Case {
        const char* name;
        void (*gain)(Entity*);
    };
    const Case cases[] = {
        {"read", [](Entity* e) { (void)e->GetGUID(); }},
        {"set", [](Entity* e) { e->SetGuid(Guid::NewGuid()); }},
        {"system", [](Entity* e) { e->AddZemtSystem(std::make_shared<SysA>()); }},
    };
    for (const Case& c : cases) {
        for (const std::string& id : {std::string("shared"), longId}) {
            SCOPED_TRACE(std::string(c.name) + " " + id.substr(0, 8));
            Entity* e = world->GetEntityFromPool(id);
            // A reference, not a copy: its address is compared after the entity gains a GUID or a
            // system.
            const std::string& before = e->GetID();
            c.gain(e);
            EXPECT_EQ(&e->GetID(), &before);
            EXPECT_EQ(e->GetID(), id);
            e->SetID(id + "!");
            EXPECT_EQ(e->GetID(), id + "!");
            e->Dispose();
        }
    }
}

// --- Slots: the idle ones listed, the never-used ones above a mark ---

// The world's hand-out against a plain model of it: released slots come back
// after two end-of-frame steps, last released first; with none listed, the
// never-used slots go in order from the mark, passing over slots an entity
// made outside the storage was placed in, and the table doubles when the
// mark reaches its end.
TEST_F(WorldEntityPoolTest, SlotsAreHandedOutAsThePlainModelSaysAndNeverTwice) {
    enum class Op { Make, Release, Step, Place };
    struct Step {
        Op op;
        int n = 1;  // entities to make or release, or the slot to place at
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"drain the idle slots and grow twice", {{Op::Make, 29}, {Op::Make, 40}}},
        {"released slots wait two steps",
         {{Op::Make, 35}, {Op::Release, 10}, {Op::Make, 3}, {Op::Step}, {Op::Make, 2}, {Op::Step}, {Op::Make, 12}}},
        {"released idle slots come back before the mark",
         {{Op::Make, 5}, {Op::Release, 5}, {Op::Step}, {Op::Step}, {Op::Make, 40}}},
        {"released twice in a row",
         {{Op::Make, 40}, {Op::Release, 4}, {Op::Step}, {Op::Release, 4}, {Op::Step}, {Op::Step}, {Op::Make, 9}}},
        {"placed past the table", {{Op::Place, 100}, {Op::Make, 29}, {Op::Make, 120}}},
        {"placed above the mark inside the table", {{Op::Make, 30}, {Op::Place, 40}, {Op::Place, 33}, {Op::Make, 40}}},
        {"placed far past the table, then grown to it", {{Op::Make, 29}, {Op::Place, 300}, {Op::Make, 300}}},
        {"a placed entity released",
         {{Op::Place, 70}, {Op::Make, 29}, {Op::Release, 1}, {Op::Step}, {Op::Step}, {Op::Make, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // What the world should do: the first slots idle and listed (two
        // taken by the built-in entities), the rest above the mark.
        std::vector<int> freeList;
        // With 32 starting slots this lists 1 to 29, and since slots are taken from the end, 29
        // goes first. Slots 30 and 31 belong to the built-in entities, and slot 0 is left out.
        for (int i = 1; i < World::StartEntitiesCount - 2; ++i) freeList.push_back(i);
        // A released slot waits in released until the next step, then in toFree until the one
        // after, and only then can it be handed out.
        std::vector<int> toFree, released;
        std::unordered_set<int> placed;
        int size = World::StartEntitiesCount, mark = World::StartEntitiesCount;
        const auto modelTake = [&] {
            if (!freeList.empty()) {
                const int slot = freeList.back();
                freeList.pop_back();
                return slot;
            }
            // Doubling happens only when a slot is needed and the mark is at the end, so using the
            // last slot does not grow the table by itself. Placed slots are skipped and the mark
            // moves on: with the mark at 33 and entities placed at 33 and 40, the next slots are
            // 34 to 39, then 41.
            for (;;) {
                if (mark == size) size *= 2;
                const int slot = mark++;
                if (!placed.contains(slot)) return slot;
            }
        };

        std::vector<std::unique_ptr<Entity>> outside;
        std::vector<Entity*> live;  // newest last
        // Who holds each slot, to catch one given out twice. The cases grow the table to 512 at
        // most, so every index fits.
        std::vector<Entity*> holder(1024, nullptr);
        for (const Step& step : c.steps) {
            switch (step.op) {
                case Op::Make:
                    for (int i = 0; i < step.n; ++i) {
                        const int expected = modelTake();
                        Entity* e = world->GetEntityFromPool("m");
                        ASSERT_EQ(e->GetIndex(), expected);
                        ASSERT_TRUE(holder[static_cast<std::size_t>(expected)] == nullptr) << "slot " << expected;
                        holder[static_cast<std::size_t>(expected)] = e;
                        live.push_back(e);
                    }
                    break;
                case Op::Release:
                    for (int i = 0; i < step.n; ++i) {
                        Entity* e = live.back();
                        live.pop_back();
                        holder[static_cast<std::size_t>(e->GetIndex())] = nullptr;
                        released.push_back(e->GetIndex());
                        e->Dispose();
                    }
                    break;
                case Op::Step:
                    // The older batch must be freed before the newer one moves up, or slots would
                    // return one step early. Popping from the end reverses the batch, so slots
                    // released as 42, 41, 40, 39 are handed out again in that order. If 38, 37,
                    // 36, 35 are released a step later, they land on top and go out before 42.
                    while (!toFree.empty()) {
                        freeList.push_back(toFree.back());
                        toFree.pop_back();
                    }
                    toFree.insert(toFree.end(), released.begin(), released.end());
                    released.clear();
                    EndFrame();
                    break;
                case Op::Place: {
                    while (step.n >= size) size *= 2;
                    placed.insert(step.n);
                    outside.push_back(std::make_unique<Entity>(step.n, world, "outside"));
                    Entity* e = outside.back()->Init();
                    ASSERT_EQ(e->GetIndex(), step.n);
                    holder[static_cast<std::size_t>(step.n)] = e;
                    live.push_back(e);
                    break;
                }
            }
            // Compared after every operation, so a table that grows too early or too late is
            // caught at the step where it happens.
            ASSERT_EQ(world->EntitiesCount(), size);
        }
        for (Entity* e : live) EXPECT_EQ(world->GetEntities()[static_cast<std::size_t>(e->GetIndex())], e);
        // The world reads its entities when it goes, so it goes first.
        DropWorlds();
        outside.clear();
        MakeWorlds();
        world = EntityManager::Default();
        EndFrame();
    }
}

}  // namespace
}  // namespace EcsTest
