// Predicate lists and their saving, the abilities holder and system, the
// composite ability, and action holders.
#include <gtest/gtest.h>

#include "commands/CommandBus.h"
#include "commands/bus/LocalCommandListener.h"
#include "commands/records/AnimationCommands.h"
#include "commands/records/UICommands.h"
#include "components/timers/TimersHolderComponent.h"
#include "core/blueprints/BluePrint.h"
#include "core/ecs/Ecs.h"
#include "core/types/TypesMap.h"
#include "serialization/wire/MessagePackReader.h"
#include "serialization/wire/PredicateSerialization-inl.h"
#include "strategies/abilities/AbilitiesHolderComponent.h"
#include "strategies/abilities/AbilityBaseComponents.h"
#include "strategies/abilities/AbilitySystems.h"
#include "strategies/abilities/Actions.h"
#include "strategies/predicates/Predicates.h"
#include "support/StrategyTestKit.h"

namespace {

using namespace StrategyTest;
using Components::PredicatesComponent;

// A predicate with a preset answer that adds its tag to a shared trace, so the trace shows who was
// asked and in which order. The trace pointer must be set before the first IsReady, which writes
// through it.
struct Asked : IPredicate {
    char tag = '?';
    bool ready = true;
    std::string* trace = nullptr;
    bool IsReady(Entity*, Entity*) override {
        *trace += tag;
        return ready;
    }
};

class AbilitiesActionsPredicatesTest : public Fixture {};

TEST_F(AbilitiesActionsPredicatesTest, PredicatesStopAtTheFirstThatIsNotReady) {
    std::string trace;
    Asked a, b, c;
    a.tag = 'a', b.tag = 'b', c.tag = 'c';
    a.trace = b.trace = c.trace = &trace;
    b.ready = false;
    PredicatesComponent list;
    // An empty list is ready, since nothing in it refuses. The entities may be null here because
    // no predicate looks at them.
    EXPECT_TRUE(list.IsReady(nullptr, nullptr));
    list.Predicates = {&a, &b, &c};
    EXPECT_FALSE(list.IsReady(nullptr, nullptr));
    // b was asked and refused, so it appears in the trace; c comes after it and was not asked.
    EXPECT_EQ(trace, "ab");
}

TEST_F(AbilitiesActionsPredicatesTest, PredicatesSurviveSavingUnderTheirTypeName) {
    Strategies::HasComponentPredicate has;
    // Both fields are given values that the restored copy is compared with further down, so a
    // payload that was dropped or reordered would show.
    has.entityShouldContain = Strategies::HasComponentPredicate::Contains::NotContain;
    has.Index = 1234;
    Strategies::QuestManualStartPredicate manual;
    PredicatesComponent saved;
    saved.Predicates = {&has, &manual};
    // BeforeSync turns the live predicates into the bytes of savePredicates; the checks below read
    // those bytes directly.
    saved.BeforeSync();
    // [[ "HasComponentPredicate", [1, 1234] ], [ "QuestManualStartPredicate", [] ]]
    ZEMTFramework::Serialize::MessagePackReader reader(saved.savePredicates);
    ASSERT_EQ(reader.ReadArrayHeader(), 2u);
    // Each entry is a pair of type name and payload. The name comes first because a reader must
    // know the type before it can build the object for the payload.
    ASSERT_EQ(reader.ReadArrayHeader(), 2u);
    EXPECT_EQ(reader.ReadString().value_or(""), "HasComponentPredicate");

    PredicatesComponent restored;
    // Only the bytes are handed over, so everything found in restored after AfterSync was rebuilt
    // from them and shares no object with saved.
    restored.savePredicates = saved.savePredicates;
    restored.AfterSync();
    ASSERT_EQ(restored.Predicates.size(), 2u);
    // The cast succeeds only if the stored name led back to the concrete class, and the ASSERT
    // after it guards the field reads.
    auto* back = dynamic_cast<Strategies::HasComponentPredicate*>(restored.Predicates[0]);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Index, 1234);
    EXPECT_EQ(back->entityShouldContain, Strategies::HasComponentPredicate::Contains::NotContain);
    EXPECT_FALSE(restored.IsReady(nullptr, nullptr));  // the manual-start predicate never is
    restored.Init();                                   // restored entries are kept
    EXPECT_EQ(restored.Predicates.size(), 2u);

    // A stored predicate alone, and a type name nobody registered.
    ZEMTFramework::Serialize::FastPredicateResolver one;
    // The resolver stores one predicate as a type name and a payload. The object is built when
    // GetPredicate is called, so changing Type afterwards is enough to make that call fail.
    one.SavePredicate(has);
    EXPECT_EQ(one.Type, "HasComponentPredicate");
    EXPECT_NE(dynamic_cast<Strategies::HasComponentPredicate*>(one.GetPredicate().get()), nullptr);
    one.Type = "NoSuchPredicate";
    EXPECT_THROW(one.GetPredicate(), ZEMTFramework::Serialize::MessagePackSerializationException);
    // These bytes are well formed: a list of one pair, the three-letter name "Nop" and an empty
    // payload. The failure therefore comes from the unknown name and not from the encoding.
    restored.savePredicates = {0x91, 0x92, 0xA3, 'N', 'o', 'p', 0x90};
    EXPECT_THROW(restored.AfterSync(), ZEMTFramework::Serialize::MessagePackSerializationException);
    EXPECT_EQ(restored.Predicates.size(), 2u);  // bad bytes lose nothing
}

TEST_F(AbilitiesActionsPredicatesTest, HasComponentPredicateCases) {
    Entity* e = Entity::Get(w0, "E");
    e->AddComponent<Components::AbilityTagComponent>();
    e->Init();
    Strategies::HasComponentPredicate has;
    // Index holds the hash of the component type, the same number the types map gives for it.
    has.Index = TypesMap::GetHashOfComponentByType<Components::AbilityTagComponent>();
    EXPECT_TRUE(has.IsReady(e, nullptr));
    // The mode stays at NotContain for the rest of the test, so the later checks all ask whether
    // the component is missing.
    has.entityShouldContain = Strategies::HasComponentPredicate::Contains::NotContain;
    EXPECT_FALSE(has.IsReady(e, nullptr));
    // A null target has no components, so "does not contain" holds and nothing is dereferenced.
    EXPECT_TRUE(has.IsReady(nullptr, nullptr));
    has.Index = 77;  // no such type
    // An index that belongs to no type counts as a component the entity lacks; it does not raise
    // an error.
    EXPECT_TRUE(has.IsReady(e, nullptr));
}

TEST_F(AbilitiesActionsPredicatesTest, IsHaveTimerPredicateAsksTheTargetsRunningTimers) {
    Entity* bare = Entity::Get(w0, "Bare");
    bare->Init();
    Entity* timed = Entity::Get(w0, "Timed");
    auto* timers = timed->AddComponent<Components::TimersHolderComponent>();
    timed->Init();
    Strategies::IsHaveTimerPredicate predicate;
    // The same index, 5, is used for the timer added below; the predicate asks about that timer
    // alone.
    predicate.TimerIndex = 5;
    EXPECT_TRUE(predicate.IsReady(bare, nullptr));  // no timers at all
    // Having the timers component without timer 5 running gives the opposite answer from having no
    // component at all. This difference is easy to lose when the predicate is changed.
    EXPECT_FALSE(predicate.IsReady(timed, nullptr));
    timers->AddTimer(5, 1.f);
    EXPECT_TRUE(predicate.IsReady(timed, nullptr));
    // The timer was started with 1 and two units pass, so it has run out and no longer counts as
    // running.
    timers->UpdateAllTimers(2.f);  // ran out
    EXPECT_FALSE(predicate.IsReady(timed, nullptr));
    // The target is the first argument. A null target throws even though the owner passed here has
    // the timers component, so the owner is not used as a substitute.
    EXPECT_THROW(predicate.IsReady(nullptr, timed), ZEMTFramework::Core::ArgumentNullException);

    // It travels in a saved predicate list under its class name.
    auto bytes = ZEMTFramework::Serialize::PredicateTypes::SerializeList({&predicate});
    // The returned list holds smart pointers that own the rebuilt predicates, so the raw pointer
    // taken from it below is valid only while back exists.
    auto back = ZEMTFramework::Serialize::PredicateTypes::DeserializeList(bytes);
    ASSERT_EQ(back.size(), 1u);
    auto* restored = dynamic_cast<Strategies::IsHaveTimerPredicate*>(back[0].get());
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->TimerIndex, 5);
}

// Records what reached it; registered for its command by hand (test types
// have no generated binder).
struct Sub : BaseAbilityNoPredicatesSystem {
    // Each run is stored as owner, target and enable flag, in the order of Execute's parameters.
    std::vector<std::tuple<Entity*, Entity*, bool>> runs;
    void InitSystem() override {}
    void Execute(Entity* owner, Entity* target, bool enable) override { runs.emplace_back(owner, target, enable); }
};

TEST_F(AbilitiesActionsPredicatesTest, AnUnknownAbilityIndexIsAWarningWithTheCharactersId) {
    Entity* character = Entity::Get(w0, "Character");
    // The character gets the abilities system but no abilities holder, so index 42 cannot be
    // found.
    character->AddZemtSystem(std::make_shared<Components::AbilitiesSystem>());
    character->Init();
    character->Command(Commands::ExecuteAbilityByIDCommand{.AbilityIndex = 42});
    // The message has to match letter for letter, its spelling included. It begins with the ID the
    // entity was created with.
    EXPECT_TRUE(Logged("Character doesnt have ability with index 42"));
}

TEST_F(AbilitiesActionsPredicatesTest, ACompositeGivesItsSubAbilitiesTheCharacterAsOwner) {
    Entity* character = Entity::Get(w0, "Character");
    auto* holder = character->AddComponent<Components::AbilitiesHolderComponent>();
    character->AddZemtSystem(std::make_shared<Components::AbilitiesSystem>());
    character->Init();

    // The composite is an ability and a holder at once: the character reaches it by index, and it
    // passes the command on to the abilities in its own holder.
    Entity* composite = Entity::Get(w0, "Hit");
    auto* subs = composite->AddComponent<Components::AbilitiesHolderComponent>();
    composite->AddZemtSystem(std::make_shared<Components::CompositeAbilitiesSystem>());
    composite->Init();
    std::vector<std::shared_ptr<Sub>> effects;
    for (const char* name : {"Damage", "Freeze"}) {
        Entity* sub = Entity::Get(w0, name);
        auto system = std::make_shared<Sub>();
        sub->AddZemtSystem(system);
        sub->Init();
        // Without this registration the sub-ability would not hear the composite's command, and
        // runs would stay empty.
        LocalCommandListener<Commands::ExecuteAbilityCommand>::AddListener(w0->GetIndex(), system.get());
        // The sub-abilities are put straight into the list and get no owner here, so an owner
        // found on them later was set while the composite ran.
        subs->Abilities.push_back(sub);
        effects.push_back(system);
    }
    // AddAbility also files the composite in IndexToAbility, which is where the index for the
    // command is read from.
    holder->AddAbility(composite, false);
    Entity* target = Entity::Get(w0, "Target")->Init();
    // The command travels from the character's system to the composite and from there to both
    // sub-abilities. The index is taken from the holder's only entry, so the test does not depend
    // on how it is computed.
    character->Command(Commands::ExecuteAbilityByIDCommand{
        .AbilityIndex = holder->IndexToAbility.begin()->first, .Target = target, .Owner = character, .Enable = true});
    for (std::size_t i = 0; i < effects.size(); ++i) {
        SCOPED_TRACE(i);
        // Comparing the whole list proves a single run for each sub-ability. The owner must be the
        // character, not the composite that passed the command on.
        EXPECT_EQ(effects[i]->runs, (std::vector<std::tuple<Entity*, Entity*, bool>>{{character, target, true}}));
        EXPECT_EQ(subs->Abilities[i]->GetComponent<Components::AbilityOwnerComponent>()->AbilityOwner, character);
    }
}

TEST_F(AbilitiesActionsPredicatesTest, HolderKeysAndDisposal) {
    Entity* character = Entity::Get(w0, "Character")->Init();
    auto* holder = character->AddComponent<Components::AbilitiesHolderComponent>();
    Entity* byGuid = Entity::Get(w0, "Guided")->Init();
    // The tag has to be on the ability before AddAbility, because that call decides whether it is
    // filed by Guid or by index.
    byGuid->AddComponent<Components::AbilityByGuidTagComponent>();
    holder->AddAbility(byGuid, false);
    EXPECT_TRUE(holder->IndexToAbility.empty());
    EXPECT_EQ(holder->GuidToAbility.at(byGuid->GetGUID()), byGuid);
    Entity* parked = Entity::Get(w0, "Parked")->Init();
    // An available ability is kept in a list apart from the ones already held, yet GetAllAbilities
    // returns both.
    holder->AddAvailableAbility(parked);
    // The available ability comes first although it was added second, so the order follows the two
    // lists and not the time of adding.
    EXPECT_EQ(holder->GetAllAbilities(), (std::vector<Entity*>{parked, byGuid}));
    holder->Dispose();
    EXPECT_TRUE(holder->Abilities.empty() && holder->AvailableAbilities.empty() && holder->GuidToAbility.empty());
    // Disposing the holder takes its abilities down too. Either state is accepted, as the entity
    // may be marked disposed or just no longer alive.
    EXPECT_TRUE(byGuid->IsDisposed() || !byGuid->IsAlive());
}

// Adds its tag to a shared trace on each run; the trace pointer must be set before the first
// Execute.
struct Recording : IAction {
    std::string tag;
    std::string* trace = nullptr;
    void Execute(Entity*, Entity*) override { *trace += tag; }
};
struct RecordingBluePrint : ZEMTFramework::Engine::ActionBluePrint<Recording> {
    // The static cast holds because this blueprint is declared for Recording, so the action it
    // hands out has that type.
    Recording* Typed() const { return static_cast<Recording*>(GetAction()); }
};

TEST_F(AbilitiesActionsPredicatesTest, AnActionHolderRunsEveryEntryOfARepeatedIdentifier) {
    std::string trace;
    RecordingBluePrint a, b, c;
    for (auto [bp, tag] : {std::pair{&a, "a"}, std::pair{&b, "b"}, std::pair{&c, "c"}}) {
        bp->Typed()->tag = tag;
        bp->Typed()->trace = &trace;
    }
    Entity* e = Entity::Get(w0, "E");
    auto* holder = e->AddComponent<Components::ActionsHolderComponent>();
    // Identifier 7 appears in two separate entries with another one between them. A lookup that
    // stopped at the first match would run a and b but miss c.
    holder->ActionBPToIdentifiers = {{7, {&a, &b}}, {8, {&c}}, {7, {&c}}};
    e->Init();
    holder->ExecuteAction(7, nullptr);
    // c is listed under both 7 and 8 but shows up once, so the entry for 8 was left alone.
    EXPECT_EQ(trace, "abc");
    trace.clear();
    // An identifier without an entry does nothing and raises no error.
    holder->ExecuteAction(9, nullptr);
    EXPECT_EQ(trace, "");
    e->Dispose();  // before the blueprints that own its actions go
}

}  // namespace

namespace {

// Hears one command of type T, local to its entity or global to the world.
template <class T>
struct Heard : BaseSystem, IReactCommand<T> {
    std::vector<T> got;
    void InitSystem() override {}
    void CommandReact(const T& command) override { got.push_back(command); }
};
// The world-wide counterpart of Heard. It receives nothing until it is added to the world for its
// command, and it should be removed again before the system goes.
template <class T>
struct HeardGlobally : BaseSystem, ZEMTFramework::Core::IReactGlobalCommand<T> {
    std::vector<T> got;
    void InitSystem() override {}
    void CommandGlobalReact(const T& command) override { got.push_back(command); }
};

struct Targeted : IAction {
    // Keeps the first argument of Execute, so a test can tell which entity stood in for a missing
    // target.
    std::vector<Entity*> on;
    void Execute(Entity* target, Entity*) override { on.push_back(target); }
};
struct TargetedBluePrint : ZEMTFramework::Engine::ActionBluePrint<Targeted> {
    Targeted* Typed() const { return static_cast<Targeted*>(GetAction()); }
};
struct AskedBluePrint : ZEMTFramework::Engine::PredicateBluePrint {
    // The predicate belongs to the test, which must set this pointer before the blueprint is asked
    // for its predicate.
    Asked* asked = nullptr;
    ZEMTFramework::Core::IPredicate* GetPredicate() const override { return asked; }
};

// A container whose first predicate fails runs nothing and asks no further
// predicate of its own; the next container of the same entry is still tested.
TEST_F(AbilitiesActionsPredicatesTest, APredicateHolderSkipsAContainerWhoseFirstPredicateFails) {
    std::string trace;
    Asked no, later, yes;
    no.tag = 'n', later.tag = 'l', yes.tag = 'y';
    no.ready = false;
    no.trace = later.trace = yes.trace = &trace;
    AskedBluePrint noBp, laterBp, yesBp;
    noBp.asked = &no, laterBp.asked = &later, yesBp.asked = &yes;
    TargetedBluePrint skipped, run;
    Entity* e = Entity::Get(w0, "E");
    auto* holder = e->AddComponent<Components::ActionsWithPredicateHolderComponent>();
    // One entry for identifier 7 with two containers: the first asks no and later before running
    // skipped, the second asks yes before running run.
    holder->ActionAndPredicateBPToIdentifiers = {{7, {{{&noBp, &laterBp}, &skipped}, {{&yesBp}, &run}}}};
    e->Init();
    holder->ExecuteAction(7, nullptr);
    // The first container stops at n, so l is missing, and the y shows that the second container
    // was still asked.
    EXPECT_EQ(trace, "ny");
    EXPECT_TRUE(skipped.Typed()->on.empty());
    // The target was passed as null, and the action received the holder's own entity in its place.
    EXPECT_EQ(run.Typed()->on, (std::vector<Entity*>{e}));
    e->Dispose();
}

// With no target each holder of the entity runs its actions on its owner.
TEST_F(AbilitiesActionsPredicatesTest, AnExecuteActionCommandWithNoTargetRunsOnTheHoldersOwner) {
    TargetedBluePrint plain, gated;
    Entity* e = Entity::Get(w0, "E");
    // Both holders use identifier 7, so one command has to reach the two of them.
    e->AddComponent<Components::ActionsHolderComponent>()->ActionBPToIdentifiers = {{7, {&plain}}};
    // The container has no predicates, which lets its action run without a condition.
    e->AddComponent<Components::ActionsWithPredicateHolderComponent>()->ActionAndPredicateBPToIdentifiers = {
        {7, {{{}, &gated}}}};
    e->AddZemtSystem(std::make_shared<Components::ExecuteActionsHelperSystem>());
    e->Init();
    e->Command(Commands::ExecuteActionCommand{.ActionID = 7});
    EXPECT_EQ(plain.Typed()->on, (std::vector<Entity*>{e}));
    EXPECT_EQ(gated.Typed()->on, (std::vector<Entity*>{e}));
    Entity* other = Entity::Get(w0, "Other")->Init();
    // An explicit target replaces the owner, so the plain action has now run on e first and on
    // other second.
    e->Command(Commands::ExecuteActionCommand{.ActionID = 7, .Target = other});
    EXPECT_EQ(plain.Typed()->on, (std::vector<Entity*>{e, other}));
    e->Dispose();
}

// Show clear: the hide command alone goes to the entity's world.
TEST_F(AbilitiesActionsPredicatesTest, AHidingShowHideUIActionSendsOnlyTheHideCommand) {
    Entity* listener = Entity::Get(w0, "UI");
    auto shown = std::make_shared<HeardGlobally<Commands::ShowUICommand>>();
    auto hidden = std::make_shared<HeardGlobally<Commands::HideUICommand>>();
    listener->AddZemtSystem(shown);
    listener->AddZemtSystem(hidden);
    listener->Init();
    // The listeners are added to the world by hand as raw pointers and taken out again at the end
    // of the test, while the shared pointers still keep them alive.
    w0->AddGlobalReactCommand<Commands::ShowUICommand>(shown.get());
    w0->AddGlobalReactCommand<Commands::HideUICommand>(hidden.get());
    Entity* e = Entity::Get(w0, "E")->Init();
    Components::ShowHideUIAction action;
    action.UIIdentifier = 55;
    action.Show = false;
    // The action belongs to no entity; e is passed so that the action can find the world to send
    // to.
    action.Execute(e, nullptr);
    EXPECT_TRUE(shown->got.empty());
    ASSERT_EQ(hidden->got.size(), 1u);
    EXPECT_EQ(hidden->got.front().UIViewType, 55);
    action.Show = true;
    action.IsMultyple = true;
    action.Execute(e, nullptr);
    ASSERT_EQ(shown->got.size(), 1u);
    EXPECT_TRUE(shown->got.front().MultyView);
    // The count is still one from the first call, so showing does not send a hide command as well.
    EXPECT_EQ(hidden->got.size(), 1u);
    w0->RemoveGlobalReactCommand<Commands::ShowUICommand>(shown.get());
    w0->RemoveGlobalReactCommand<Commands::HideUICommand>(hidden.get());
}

// On an ability the trigger goes to the ability's owner, not to the ability;
// an ability without an owner component is a configuration error.
TEST_F(AbilitiesActionsPredicatesTest, ASetAnimationTriggerOnAnAbilityAnimatesItsOwner) {
    Entity* character = Entity::Get(w0, "Character");
    auto onCharacter = std::make_shared<Heard<Commands::TriggerAnimationCommand>>();
    character->AddZemtSystem(onCharacter);
    character->Init();
    Entity* ability = Entity::Get(w0, "Jump");
    // The tag is what makes the trigger treat the entity as an ability and look up its owner.
    ability->AddComponent<Components::AbilityTagComponent>();
    ability->AddComponent<Components::AbilityOwnerComponent>()->AbilityOwner = character;
    auto onAbility = std::make_shared<Heard<Commands::TriggerAnimationCommand>>();
    ability->AddZemtSystem(onAbility);
    ability->Init();
    // Both systems are registered, so a command sent to the wrong entity would be recorded on the
    // ability and not silently lost.
    for (auto* system : {onCharacter.get(), onAbility.get()})
        LocalCommandListener<Commands::TriggerAnimationCommand>::AddListener(w0->GetIndex(), system);
    Components::SetAnimationTrigger trigger;
    trigger.TriggerParameter = 31;
    trigger.Execute(ability, nullptr);
    ASSERT_EQ(onCharacter->got.size(), 1u);
    EXPECT_EQ(onCharacter->got.front().Index, 31);
    EXPECT_TRUE(onAbility->got.empty());

    Entity* orphan = Entity::Get(w0, "Orphan");
    orphan->AddComponent<Components::AbilityTagComponent>();
    orphan->Init();
    // The orphan has the ability tag but no owner component. The trigger throws here and does not
    // fall back to animating the ability itself.
    EXPECT_THROW(trigger.Execute(orphan, nullptr), ZEMTFramework::Core::InvalidOperationException);
}

}  // namespace
