// Filling entities from containers: blueprint order, actor-bound blueprints,
// refills, conditional and reference containers, unpacking.
#include "support/BridgeTestKit.h"

#include "core/types/ActorContainerID.h"

namespace BridgeTest {
namespace {

using Core::ActorContainerID;
using Core::ActorProviderComponent;
using Core::Entity;
using Core::EntityManager;

class EntityContainerTest : public BridgeFixture {
protected:
    // NewEntity takes its entities from the default manager, so the manager is made before a test
    // body runs.
    void SetUp() override {
        BridgeFixture::SetUp();
        MakeManager();
    }
    // The entity comes back without having been initialised. Filling it from a container does not
    // change that; a test that needs a live entity calls Init on the entity itself.
    Entity* NewEntity() { return EntityManager::Default()->GetEntityFromPool("probe"); }
};

TEST_F(EntityContainerTest, FillsNameComponentsAndSystemsWithLaterBlueprintOfATypeWinning) {
    auto* first = Asset<ProbeBluePrint>(1);
    auto* second = Asset<ProbeBluePrint>(2);
    auto* trace = Asset<TraceSystemBluePrint>();
    auto* traceAgain = Asset<TraceSystemBluePrint>();
    // Null entries stand for missing assets. Both lists have one in the middle, so the fill must
    // pass over it and still reach the entry behind it.
    auto* c = Container("Probe", {first, nullptr, second}, {trace, nullptr, traceAgain});

    Entity* e = NewEntity();
    c->Init(e, false);

    // Blueprints are applied in list order, 1 and then 2, and the second replaces the first.
    // Components and systems differ here: for a repeated component type the last one wins, for a
    // repeated system type the first one stays.
    EXPECT_EQ(e->GetComponent<ProbeComponent>()->Value, 2);
    EXPECT_EQ(e->GetComponent<ActorContainerID>()->GetID(), "Probe");
    EXPECT_EQ(e->GetComponents().Count(), 2);  // ActorContainerID and ProbeComponent
    EXPECT_EQ(e->GetSystems().size(), 1u);     // a second system of one type is refused
    EXPECT_FALSE(e->IsInited());
}

// One row of the table: the blueprints are applied when the entity has an actor or when the fill
// is pure, and skipped when neither holds.
struct ActorBoundCase {
    const char* name;
    bool hasActor;
    bool pure;
    bool applied;
};
// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const ActorBoundCase& c, std::ostream* os) { *os << c.name; }

class ActorBoundBlueprints : public EntityContainerTest, public ::testing::WithParamInterface<ActorBoundCase> {};

TEST_P(ActorBoundBlueprints, AreSkippedOnEntitiesWithoutAnActorUnlessPure) {
    const ActorBoundCase& p = GetParam();
    auto* c = Container("Bound", {Asset<ActorBoundComponentBluePrint>()}, {Asset<ActorBoundSystemBluePrint>()});
    Entity* e = NewEntity();
    // The provider is what marks an entity as having an actor. It must be on before the fill,
    // since the skip is decided while the blueprints are applied.
    if (p.hasActor) e->AddComponent<ActorProviderComponent>();
    // The second argument is the pure flag, which lifts the actor requirement for component and
    // system blueprints alike.
    c->Init(e, p.pure);
    EXPECT_EQ(e->HasComponent<ActorBoundComponent>(), p.applied);
    EXPECT_EQ(e->GetSystem<ActorBoundSystem>() != nullptr, p.applied);
}

INSTANTIATE_TEST_SUITE_P(Cases, ActorBoundBlueprints,
                         ::testing::Values(ActorBoundCase{"NoActor", false, false, false},
                                           ActorBoundCase{"WithActor", true, false, true},
                                           ActorBoundCase{"NoActorPure", false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntityContainerTest, RefillTakesTheLiveInstanceOffBeforeReplacingItAndKeepsPoolableOnes) {
    auto* c = Container("Refill", {Asset<ProbeBluePrint>(5), Asset<PoolableProbeBluePrint>(7)});
    Entity* e = NewEntity();
    c->Init(e, false);
    // The entity is initialised between the two fills, so the refill meets live, registered
    // components and not merely attached ones.
    e->Init();
    // Shared ownership keeps the replaced component in memory, so its IsAlive can still be read
    // afterwards. It also means the new component cannot reuse the old address, which makes the
    // pointer comparison below meaningful.
    std::shared_ptr<ProbeComponent> before = Core::StandartEntitiesExtentions::GetComponentShared<ProbeComponent>(e);
    PoolableProbeComponent* poolable = e->GetComponent<PoolableProbeComponent>();
    // A value neither blueprint holds. The refill must turn it back into 7 on the same instance,
    // which shows that a poolable component is kept but its data is loaded again.
    poolable->Value = 99;

    c->Init(e, false);

    ProbeComponent* after = e->GetComponent<ProbeComponent>();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before.get());
    EXPECT_FALSE(before->IsAlive());  // unregistered, not left half-attached
    EXPECT_EQ(after->Value, 5);
    EXPECT_TRUE(after->IsAlive());
    EXPECT_EQ(e->GetComponent<PoolableProbeComponent>(), poolable);
    EXPECT_EQ(poolable->Value, 7);
}

TEST_F(EntityContainerTest, BlueprintDataIsCopiedOnceAndFieldsThatAreNotStoredStay) {
    auto* bp = Asset<ProbeBluePrint>(3);
    ProbeComponent target;
    // This field lies outside the stored data, so loading must leave the 11 alone while Value goes
    // from 0 to 3.
    target.NotStored = 11;
    bp->LoadFromData(&target);
    // This changes the blueprint's own component once its data has been turned into text. The next
    // load still yields 3, because it reads that text and not the component.
    static_cast<ProbeComponent*>(bp->GetZEMTComponent())->Value = 4;  // after the first copy
    ProbeComponent second;
    bp->LoadFromData(&second);
    EXPECT_EQ(target.Value, 3);
    EXPECT_EQ(target.NotStored, 11);
    EXPECT_EQ(second.Value, 3);  // the cached text until ResetDataReady
    // Dropping the cached text makes the next load write it afresh, so the 4 set above finally
    // arrives. A change to the blueprint's component stays invisible to later loads until this is
    // called.
    bp->ResetDataReady();
    bp->LoadFromData(&second);
    EXPECT_EQ(second.Value, 4);
    // Two requests in a row give two separate instances, so filling several entities does not make
    // them share one component.
    EXPECT_NE(bp->GetComponentInstance(), bp->GetComponentInstance());
}

TEST_F(EntityContainerTest, ConditionalContainerAppliesOnlyItsFirstMatchThenItsOwnBlueprints) {
    auto* failing = Container("Failing", {Asset<ProbeBluePrint>(1)});
    auto* matching = Container("Matching", {Asset<PoolableProbeBluePrint>(2), Asset<ProbeBluePrint>(20)});
    auto* later = Container("Later", {Asset<ActorBoundComponentBluePrint>()});
    auto* conditional = Container<Engine::ConditionalContainer>("Conditional", {Asset<ProbeBluePrint>(3)});
    // The entries are tried in order. The first has one true and one false predicate and is
    // rejected, so all predicates of an entry must hold. The second has a missing predicate, which
    // is passed over, and a true one, so it matches. The third is not applied any more.
    conditional->ConditionsAndContainers = {
        {{Asset<FixedPredicateBluePrint>(true), Asset<FixedPredicateBluePrint>(false)}, failing},
        {{nullptr, Asset<FixedPredicateBluePrint>(true)}, matching},
        {{}, later},
    };
    Entity* e = NewEntity();
    // The later container holds an actor-bound blueprint, which would be skipped on an entity
    // without an actor. With the provider present, its absence below can only come from stopping
    // at the first match.
    e->AddComponent<ActorProviderComponent>();
    conditional->Init(e, false);

    // The value 2 comes from the matching container. That container also sets ProbeComponent to
    // 20, which the conditional container's own blueprint then replaces with 3. The recorded name
    // is that of the conditional container, not of the match.
    EXPECT_EQ(e->GetComponent<PoolableProbeComponent>()->Value, 2);
    EXPECT_EQ(e->GetComponent<ProbeComponent>()->Value, 3);  // own values on top
    EXPECT_FALSE(e->HasComponent<ActorBoundComponent>());
    EXPECT_EQ(e->GetComponent<ActorContainerID>()->GetID(), "Conditional");
}

TEST_F(EntityContainerTest, ReferenceContainerMergesOwnFirstAndEarlierReferencesWin) {
    auto* own = Asset<ProbeBluePrint>(1);
    auto* a = Container("A", {Asset<ProbeBluePrint>(2), Asset<PoolableProbeBluePrint>(3)});
    auto* b = Container("B", {Asset<PoolableProbeBluePrint>(4), Asset<ActorBoundComponentBluePrint>()});
    auto* r = Container<Engine::ActorReferenceContainer>("R", {own});
    // The missing reference between the two must not end the merge, or the blueprints of b would
    // be lost.
    r->References = {a, nullptr, b};
    // This is called after the references are set and before the merged list is read.
    r->RemoveReferences();

    const auto& merged = r->Components();
    // Own Probe(1) enters first, so the Probe(2) of a is dropped. Poolable(3) of a enters next, so
    // the Poolable(4) of b is dropped. The actor-bound blueprint of b is the third entry. The
    // merged list holds the very blueprint pointers of the sources, not copies.
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_EQ(merged[0], own);
    EXPECT_EQ(merged[1], a->Holder().components[1]);
    EXPECT_EQ(merged[2], b->Holder().components[1]);
    EXPECT_TRUE(r->IsHaveComponent<ActorBoundComponent>());

    Entity* e = NewEntity();
    // The fill is pure because the entity has no actor and the merged list contains an actor-bound
    // blueprint.
    r->Init(e, true);
    EXPECT_EQ(e->GetComponent<ProbeComponent>()->Value, 1);
    EXPECT_EQ(e->GetComponent<PoolableProbeComponent>()->Value, 3);
    EXPECT_EQ(e->GetComponent<ActorContainerID>()->GetID(), "R");

    // The expected count of eight is made of the three merged components plus the
    // ActorContainerID, then two for each of a and b. Types therefore occur more than once, and
    // lookup has to return the first hit: Value is 1 from the merged part, not 2 from the copy of
    // a.
    Engine::UnpackContainer unpacked(r);
    EXPECT_EQ(unpacked.GetComponent<ProbeComponent>()->Value, 1);
    EXPECT_NE(unpacked.GetComponent<ActorContainerID>(), nullptr);
    // The referenced containers' copies follow the merged ones.
    EXPECT_EQ(unpacked.Components.size(), 4u + 2u + 2u);
}

TEST_F(EntityContainerTest, ReferenceCycleIsReportedWithTheContainerNamesAndStops) {
    auto* a = Container<Engine::ActorReferenceContainer>("CycleA", {Asset<ProbeBluePrint>(1)});
    auto* b = Container<Engine::ActorReferenceContainer>("CycleB", {Asset<PoolableProbeBluePrint>(2)});
    a->References = {b};
    b->References = {a};
    // The walk from CycleA comes back to CycleA by way of CycleB. The log line spells out that
    // path, with the starting name repeated at its end.
    a->RemoveReferences();
    b->RemoveReferences();

    // Each container contributes its blueprint once: one of its own and one from the other side,
    // although the references lead round in a circle.
    EXPECT_EQ(a->Components().size(), 2u);
    EXPECT_GE(LogIndex("reference cycle among containers: CycleA -> CycleB -> CycleA"), 0);

    Entity* e = NewEntity();
    a->Init(e, false);
    EXPECT_TRUE(e->HasComponent<ProbeComponent>());
    EXPECT_TRUE(e->HasComponent<PoolableProbeComponent>());
    Engine::UnpackContainer unpacked(a);  // terminates too
    EXPECT_NE(unpacked.GetComponent<ProbeComponent>(), nullptr);
}

TEST_F(EntityContainerTest, UnpackingAPlainContainerAddsItsNameAndInitEntityRefusesAnInitialisedEntity) {
    auto* c = Container("Plain", {Asset<ProbeBluePrint>(1), Asset<ProbeBluePrint>(2)}, {Asset<TraceSystemBluePrint>()});
    Engine::UnpackContainer unpacked(c);
    // The two probe blueprints collapse into one component holding 2, and the ActorContainerID is
    // the other entry. The system is not counted among the components.
    ASSERT_EQ(unpacked.Components.size(), 2u);
    EXPECT_EQ(unpacked.GetComponent<ProbeComponent>()->Value, 2);
    EXPECT_EQ(unpacked.GetComponent<ActorContainerID>()->GetID(), "Plain");

    Entity* e = NewEntity();
    unpacked.InitEntity(e);
    // InitEntity hands over the unpacked instances themselves, so the entity and the unpacked
    // container refer to the same component.
    EXPECT_EQ(e->GetComponent<ProbeComponent>(), unpacked.GetComponent<ProbeComponent>());
    e->Init();
    // A fresh unpacking is used because the components of the first one already belong to the
    // entity. The refusal then depends only on the entity being initialised.
    Engine::UnpackContainer again(c);
    EXPECT_THROW(again.InitEntity(e), Core::InvalidOperationException);
}

}  // namespace
}  // namespace BridgeTest

namespace BridgeTest {
namespace {

// The editor's row colour: marked rows are green, overriding ones tinted red.
struct EditorColorCase {
    const char* name;
    // Row in a list of two entries: 0 is a missing asset, 1 is the real row, and -1 and 2 lie
    // outside.
    int index;
    bool colorNeeded;
    bool isOverride;
    engine::Color expected;
};
void PrintTo(const EditorColorCase& c, std::ostream* os) { *os << c.name; }

// The four channels all differ and match none of the mark colours, so a returned default cannot be
// mistaken for a computed colour.
constexpr engine::Color kEditorDefault{0.2f, 0.4f, 0.6f, 0.8f};

class EditorRowColor : public EntityContainerTest, public ::testing::WithParamInterface<EditorColorCase> {};

TEST_P(EditorRowColor, FollowsTheReferenceMarks) {
    const EditorColorCase& p = GetParam();
    auto* row = Asset<ProbeBluePrint>(1);
    // Only this flag changes the colour; the override flag has no effect on a row that is not
    // marked.
    row->SetIsColorNeeded(p.colorNeeded);
    row->SetIsOverride(p.isOverride);
    const std::vector<Engine::ComponentBluePrint*> list{nullptr, row};
    EXPECT_EQ(Engine::ComponentsSystemsHolder::GetColor(p.index, kEditorDefault, list), p.expected);
}

// A marked row also loses the default's alpha of 0.8 and becomes opaque, and an override adds red
// to the same green. The last three cases set both flags and still expect the default, so the
// index and the entry have to be checked before the flags are read.
INSTANTIATE_TEST_SUITE_P(Cases, EditorRowColor,
                         ::testing::Values(EditorColorCase{"Unmarked", 1, false, false, kEditorDefault},
                                           EditorColorCase{"UnmarkedOverride", 1, false, true, kEditorDefault},
                                           EditorColorCase{"Marked", 1, true, false, {0.f, 0.0375f, 0.f, 1.f}},
                                           EditorColorCase{
                                               "MarkedOverride", 1, true, true, {0.0375f, 0.0375f, 0.f, 1.f}},
                                           EditorColorCase{"MissingRow", 0, true, true, kEditorDefault},
                                           EditorColorCase{"PastTheEnd", 2, true, true, kEditorDefault},
                                           EditorColorCase{"Negative", -1, true, true, kEditorDefault}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntityContainerTest, EditorRemovalsTakeOneEntryOutOfTheirList) {
    auto* probe = Asset<ProbeBluePrint>(1);
    auto* poolable = Asset<PoolableProbeBluePrint>(2);
    auto* probeAgain = Asset<ProbeBluePrint>(3);
    auto* trace = Asset<TraceSystemBluePrint>();
    auto* traceAgain = Asset<TraceSystemBluePrint>();
    auto* c = Container("Edited", {nullptr, probe, poolable, probeAgain}, {trace, traceAgain});
    Engine::ComponentsSystemsHolder& holder = c->Holder();

    // By the held type: the first blueprint of it goes, the missing entry is passed over.
    EXPECT_TRUE(holder.RemoveComponentBluePrint(ProbeComponent{}));
    // Only the first probe blueprint is gone. The null entry stays where it was and the remaining
    // order is unchanged, which matters because order decides which blueprint of a type wins.
    EXPECT_EQ(holder.components, (std::vector<Engine::ComponentBluePrint*>{nullptr, poolable, probeAgain}));
    EXPECT_FALSE(holder.RemoveComponentBluePrint(ActorBoundComponent{}));
    EXPECT_EQ(holder.components.size(), 3u);

    // By the entry itself.
    EXPECT_TRUE(holder.RemoveComponent(probeAgain));
    // This entry already went with the removal by type above, so nothing is found, the result is
    // false and the list stays as it is.
    EXPECT_FALSE(holder.RemoveComponent(probe));
    EXPECT_EQ(holder.components, (std::vector<Engine::ComponentBluePrint*>{nullptr, poolable}));
    // Both trace blueprints are of one type, yet only the given pointer is taken out and the other
    // one remains.
    EXPECT_TRUE(holder.RemoveSystem(traceAgain));
    EXPECT_FALSE(holder.RemoveSystem(traceAgain));
    EXPECT_EQ(holder.systems, (std::vector<Engine::SystemBaseBluePrint*>{trace}));

    // The container fills from what is left.
    Entity* e = NewEntity();
    c->Init(e, false);
    EXPECT_FALSE(e->HasComponent<ProbeComponent>());
    EXPECT_EQ(e->GetComponent<PoolableProbeComponent>()->Value, 2);
    EXPECT_NE(e->GetSystem<TraceSystem>(), nullptr);
}

}  // namespace
}  // namespace BridgeTest
