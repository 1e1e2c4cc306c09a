// Predicate lists and their saving, the abilities holder and system, the
// composite ability, and action holders.
#include <gtest/gtest.h>

#include "commands/bus/LocalCommandListener.h"
#include "components/timers/TimersHolderComponent.h"
#include "core/blueprints/BluePrint.h"
#include "core/types/TypesMap.h"
#include "serialization/wire/MessagePackReader.h"
#include "serialization/wire/PredicateSerialization-inl.h"
#include "strategies/abilities/AbilitySystems.h"
#include "strategies/abilities/Actions.h"
#include "strategies/predicates/Predicates.h"
#include "support/StrategyTestKit.h"

namespace {

using namespace StrategyTest;
using Components::PredicatesComponent;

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
    EXPECT_TRUE(list.IsReady(nullptr, nullptr));
    list.Predicates = {&a, &b, &c};
    EXPECT_FALSE(list.IsReady(nullptr, nullptr));
    EXPECT_EQ(trace, "ab");
}

TEST_F(AbilitiesActionsPredicatesTest, PredicatesSurviveSavingUnderTheirTypeName) {
    Strategies::HasComponentPredicate has;
    has.entityShouldContain = Strategies::HasComponentPredicate::Contains::NotContain;
    has.Index = 1234;
    Strategies::QuestManualStartPredicate manual;
    PredicatesComponent saved;
    saved.Predicates = {&has, &manual};
    saved.BeforeSync();
    // [[ "HasComponentPredicate", [1, 1234] ], [ "QuestManualStartPredicate", [] ]]
    ZEMTFramework::Serialize::MessagePackReader reader(saved.savePredicates);
    ASSERT_EQ(reader.ReadArrayHeader(), 2u);
    ASSERT_EQ(reader.ReadArrayHeader(), 2u);
    EXPECT_EQ(reader.ReadString().value_or(""), "HasComponentPredicate");

    PredicatesComponent restored;
    restored.savePredicates = saved.savePredicates;
    restored.AfterSync();
    ASSERT_EQ(restored.Predicates.size(), 2u);
    auto* back = dynamic_cast<Strategies::HasComponentPredicate*>(restored.Predicates[0]);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Index, 1234);
    EXPECT_EQ(back->entityShouldContain, Strategies::HasComponentPredicate::Contains::NotContain);
    EXPECT_FALSE(restored.IsReady(nullptr, nullptr));  // the manual-start predicate never is
    restored.Init();                                   // restored entries are kept
    EXPECT_EQ(restored.Predicates.size(), 2u);

    // A stored predicate alone, and a type name nobody registered.
    ZEMTFramework::Serialize::FastPredicateResolver one;
    one.SavePredicate(has);
    EXPECT_EQ(one.Type, "HasComponentPredicate");
    EXPECT_NE(dynamic_cast<Strategies::HasComponentPredicate*>(one.GetPredicate().get()), nullptr);
    one.Type = "NoSuchPredicate";
    EXPECT_THROW(one.GetPredicate(), ZEMTFramework::Serialize::MessagePackSerializationException);
    restored.savePredicates = {0x91, 0x92, 0xA3, 'N', 'o', 'p', 0x90};
    EXPECT_THROW(restored.AfterSync(), ZEMTFramework::Serialize::MessagePackSerializationException);
    EXPECT_EQ(restored.Predicates.size(), 2u);  // bad bytes lose nothing
}

TEST_F(AbilitiesActionsPredicatesTest, HasComponentPredicateCases) {
    Entity* e = Entity::Get(w0, "E");
    e->AddComponent<Components::AbilityTagComponent>();
    e->Init();
    Strategies::HasComponentPredicate has;
    has.Index = TypesMap::GetHashOfComponentByType<Components::AbilityTagComponent>();
    EXPECT_TRUE(has.IsReady(e, nullptr));
    has.entityShouldContain = Strategies::HasComponentPredicate::Contains::NotContain;
    EXPECT_FALSE(has.IsReady(e, nullptr));
    EXPECT_TRUE(has.IsReady(nullptr, nullptr));
    has.Index = 77;  // no such type
    EXPECT_TRUE(has.IsReady(e, nullptr));
}

TEST_F(AbilitiesActionsPredicatesTest, IsHaveTimerPredicateAsksTheTargetsRunningTimers) {
    Entity* bare = Entity::Get(w0, "Bare");
    bare->Init();
    Entity* timed = Entity::Get(w0, "Timed");
    auto* timers = timed->AddComponent<Components::TimersHolderComponent>();
    timed->Init();
    Strategies::IsHaveTimerPredicate predicate;
    predicate.TimerIndex = 5;
    EXPECT_TRUE(predicate.IsReady(bare, nullptr));  // no timers at all
    EXPECT_FALSE(predicate.IsReady(timed, nullptr));
    timers->AddTimer(5, 1.f);
    EXPECT_TRUE(predicate.IsReady(timed, nullptr));
    timers->UpdateAllTimers(2.f);  // ran out
    EXPECT_FALSE(predicate.IsReady(timed, nullptr));
    EXPECT_THROW(predicate.IsReady(nullptr, timed), ZEMTFramework::Core::ArgumentNullException);

    // It travels in a saved predicate list under its class name.
    auto bytes = ZEMTFramework::Serialize::PredicateTypes::SerializeList({&predicate});
    auto back = ZEMTFramework::Serialize::PredicateTypes::DeserializeList(bytes);
    ASSERT_EQ(back.size(), 1u);
    auto* restored = dynamic_cast<Strategies::IsHaveTimerPredicate*>(back[0].get());
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->TimerIndex, 5);
}

// Records what reached it; registered for its command by hand (test types
// have no generated binder).
struct Sub : BaseAbilityNoPredicatesSystem {
    std::vector<std::tuple<Entity*, Entity*, bool>> runs;
    void InitSystem() override {}
    void Execute(Entity* owner, Entity* target, bool enable) override { runs.emplace_back(owner, target, enable); }
};

TEST_F(AbilitiesActionsPredicatesTest, AnUnknownAbilityIndexIsAWarningWithTheCharactersId) {
    Entity* character = Entity::Get(w0, "Character");
    character->AddZemtSystem(std::make_shared<Components::AbilitiesSystem>());
    character->Init();
    character->Command(Commands::ExecuteAbilityByIDCommand{.AbilityIndex = 42});
    EXPECT_TRUE(Logged("Character doesnt have ability with index 42"));
}

TEST_F(AbilitiesActionsPredicatesTest, ACompositeGivesItsSubAbilitiesTheCharacterAsOwner) {
    Entity* character = Entity::Get(w0, "Character");
    auto* holder = character->AddComponent<Components::AbilitiesHolderComponent>();
    character->AddZemtSystem(std::make_shared<Components::AbilitiesSystem>());
    character->Init();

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
        LocalCommandListener<Commands::ExecuteAbilityCommand>::AddListener(w0->GetIndex(), system.get());
        subs->Abilities.push_back(sub);
        effects.push_back(system);
    }
    holder->AddAbility(composite, false);
    Entity* target = Entity::Get(w0, "Target")->Init();
    character->Command(Commands::ExecuteAbilityByIDCommand{
        .AbilityIndex = holder->IndexToAbility.begin()->first, .Target = target, .Owner = character, .Enable = true});
    for (std::size_t i = 0; i < effects.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(effects[i]->runs, (std::vector<std::tuple<Entity*, Entity*, bool>>{{character, target, true}}));
        EXPECT_EQ(subs->Abilities[i]->GetComponent<Components::AbilityOwnerComponent>()->AbilityOwner, character);
    }
}

TEST_F(AbilitiesActionsPredicatesTest, HolderKeysAndDisposal) {
    Entity* character = Entity::Get(w0, "Character")->Init();
    auto* holder = character->AddComponent<Components::AbilitiesHolderComponent>();
    Entity* byGuid = Entity::Get(w0, "Guided")->Init();
    byGuid->AddComponent<Components::AbilityByGuidTagComponent>();
    holder->AddAbility(byGuid, false);
    EXPECT_TRUE(holder->IndexToAbility.empty());
    EXPECT_EQ(holder->GuidToAbility.at(byGuid->GetGUID()), byGuid);
    Entity* parked = Entity::Get(w0, "Parked")->Init();
    holder->AddAvailableAbility(parked);
    EXPECT_EQ(holder->GetAllAbilities(), (std::vector<Entity*>{parked, byGuid}));
    holder->Dispose();
    EXPECT_TRUE(holder->Abilities.empty() && holder->AvailableAbilities.empty() && holder->GuidToAbility.empty());
    EXPECT_TRUE(byGuid->IsDisposed() || !byGuid->IsAlive());
}

struct Recording : IAction {
    std::string tag;
    std::string* trace = nullptr;
    void Execute(Entity*, Entity*) override { *trace += tag; }
};
struct RecordingBluePrint : ZEMTFramework::Engine::ActionBluePrint<Recording> {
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
    holder->ActionBPToIdentifiers = {{7, {&a, &b}}, {8, {&c}}, {7, {&c}}};
    e->Init();
    holder->ExecuteAction(7, nullptr);
    EXPECT_EQ(trace, "abc");
    trace.clear();
    holder->ExecuteAction(9, nullptr);
    EXPECT_EQ(trace, "");
    e->Dispose();  // before the blueprints that own its actions go
}

}  // namespace
