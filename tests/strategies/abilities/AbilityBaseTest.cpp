// The ability base systems: the predicate gate, execution and announcement.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "commands/bus/LocalCommandListener.h"
#include "core/base/Exceptions.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "strategies/abilities/AbilityBase.h"
#include "support/Ecs2TestSupport.h"

using namespace ZEMTFramework::Core;
using Commands::AbilityWasExecutedCommand;
using Commands::ExecuteAbilityCommand;
using Commands::ExecutePassiveAbilityCommand;
using Components::AbilityOwnerComponent;
using Components::AbilityPredicateComponent;

namespace {

// Appends its tag to a shared trace when asked, and keeps the arguments.
struct RecordingPredicate : IPredicate {
    char tag;
    bool ready = true;
    std::string* trace;
    // Pairs of target and owner in the order of IsReady's parameters, one for each time the
    // predicate was asked.
    std::vector<std::pair<Entity*, Entity*>> asked;
    RecordingPredicate(char t, std::string* tr) : tag(t), trace(tr) {}
    bool IsReady(Entity* target, Entity* owner) override {
        *trace += tag;
        asked.emplace_back(target, owner);
        return ready;
    }
};

using AbilityRun = std::tuple<Entity*, Entity*, bool>;  // owner, target, enable

// Base supplies the gate and the announcement, and this layer only fills in Execute to record its
// calls. The same recording therefore works for all three kinds of ability, and an empty runs
// means the base held the execution back.
template <class Base>
struct TestAbility : Base {
    std::vector<AbilityRun> runs;
    void InitSystem() override {}
    void Execute(Entity* owner, Entity* target, bool enable) override { runs.emplace_back(owner, target, enable); }
};
// The using line makes AbilityOwner public here, so a test can call it directly.
struct ActiveAbility : TestAbility<BaseAbilitySystem> {
    using BaseAbilitySystem::AbilityOwner;
};
struct NoGateAbility : TestAbility<BaseAbilityNoPredicatesSystem> {};
struct PassiveAbility : TestAbility<BasePassiveAbilitySystem> {};

struct AnnouncementRecorder : BaseSystem, IReactCommand<AbilityWasExecutedCommand> {
    // Keeps which ability announced itself and with which flag, so an announcement made in another
    // ability's name would be noticed.
    std::vector<std::pair<IAbility*, bool>> heard;
    void InitSystem() override {}
    void CommandReact(const AbilityWasExecutedCommand& c) override { heard.emplace_back(c.Ability, c.Enabled); }
};

enum class Kind { Active, NoGate, Passive };
// None leaves the predicate component out, Empty adds it with nothing in its lists, and Lists puts
// one recording predicate into each of its three lists.
enum class Gate { None, Empty, Lists };

class AbilityBaseTest : public Ecs2Test::TwoWorlds {
protected:
    // An initialised ability entity carrying one ability of `kind`, listening
    // for its command, with an announcement recorder beside it.
    void MakeAbility(Kind kind, Gate gate) {
        ability = Entity::Get(w0, "Ability");
        if (gate != Gate::None) {
            auto* g = StandartEntitiesExtentions::AddComponent<AbilityPredicateComponent>(ability);
            if (gate == Gate::Lists) {
                // The lists hold pointers to the fixture's own predicates, so a test can set their
                // answers and read what they were asked.
                g->TargetPredicates.Predicates = {&targetPredicate};
                g->AbilityPredicates.Predicates = {&abilityPredicate};
                g->AbilityOwnerPredicates.Predicates = {&ownerPredicate};
            }
        }
        switch (kind) {
            case Kind::Active: active = Attach(std::make_shared<ActiveAbility>()); break;
            case Kind::NoGate: noGate = Attach(std::make_shared<NoGateAbility>()); break;
            case Kind::Passive: passive = Attach(std::make_shared<PassiveAbility>()); break;
        }
        recorder = std::make_shared<AnnouncementRecorder>();
        ability->AddZemtSystem(recorder);
        ability->Init();
        // The recorder listens on the ability entity itself, since that is where the announcement
        // is sent.
        LocalCommandListener<AbilityWasExecutedCommand>::AddListener(w0->GetIndex(), recorder.get());
    }

    template <class T>
    std::shared_ptr<T> Attach(std::shared_ptr<T> system) {
        ability->AddZemtSystem(system);
        // Attach runs before the entity is initialised, so the registration is only stored here
        // and carried out by the first Send. The raw pointer stays valid because the entity and
        // the fixture both hold the system.
        listeners.push_back([this, s = system.get()] {
            if constexpr (std::is_base_of_v<IActiveAbilitySystem, T>)
                LocalCommandListener<ExecuteAbilityCommand>::AddListener(w0->GetIndex(), s);
            else LocalCommandListener<ExecutePassiveAbilityCommand>::AddListener(w0->GetIndex(), s);
        });
        return system;
    }

    void Send(Kind kind, bool enabled, bool ignorePredicates) {
        // Clearing the list after running it keeps a second Send from registering the same
        // listener twice.
        for (auto& listen : listeners) listen();
        listeners.clear();
        // The passive command is sent without an ignore flag, so ignorePredicates has no effect
        // for this kind.
        if (kind == Kind::Passive)
            ability->Command(ExecutePassiveAbilityCommand{.Target = target, .Owner = owner, .Enabled = enabled});
        else
            ability->Command(ExecuteAbilityCommand{
                .Target = target, .Owner = owner, .Enabled = enabled, .IgnorePredicates = ignorePredicates});
    }

    // Only the kind last built by MakeAbility may be asked for; the pointer of a kind that was not
    // built is null.
    const std::vector<AbilityRun>& Runs(Kind kind) const {
        return kind == Kind::Active ? active->runs : kind == Kind::NoGate ? noGate->runs : passive->runs;
    }
    IAbility* Ability(Kind kind) const {
        // The casts give the branches one common type, which the conditional operator needs for
        // pointers to unrelated classes.
        return kind == Kind::Active   ? static_cast<IAbility*>(active.get())
               : kind == Kind::NoGate ? static_cast<IAbility*>(noGate.get())
                                      : passive.get();
    }

    // Declared before the three predicates, whose initialisers take its address.
    std::string trace;
    RecordingPredicate targetPredicate{'T', &trace};
    RecordingPredicate abilityPredicate{'A', &trace};
    RecordingPredicate ownerPredicate{'O', &trace};
    Entity* ability = nullptr;
    Entity* owner = nullptr;
    Entity* target = nullptr;
    std::shared_ptr<ActiveAbility> active;
    std::shared_ptr<NoGateAbility> noGate;
    std::shared_ptr<PassiveAbility> passive;
    std::shared_ptr<AnnouncementRecorder> recorder;
    std::vector<std::function<void()>> listeners;

    void SetUp() override {
        // The base creates the worlds, so it has to run before entities are made in w0.
        TwoWorlds::SetUp();
        owner = Entity::Get(w0, "Owner")->Init();
        target = Entity::Get(w0, "Target")->Init();
    }
};

struct GateCase {
    const char* name;
    Kind kind;
    Gate gate;
    // Letters present here are ready and the others refuse: "TO" means that the ability predicate
    // says no.
    const char* ready;  // which of T, A, O are ready
    bool enabled;
    bool ignorePredicates;
    bool executes;
    bool announces;
    const char* asked;  // the lists asked, in order
};

TEST_F(AbilityBaseTest, GateTruthTable) {
    // The lists are asked in the order T, A, O, and the first refusal ends it. With "TO" ready, T
    // passes and A refuses, so the trace is "TA" and nothing runs. Switching off skips the gate
    // entirely: the trace is empty even with refusing predicates, and Execute still runs with
    // enable false. Passive abilities execute without announcing it.
    const GateCase cases[] = {
        {"active, no gate", Kind::Active, Gate::None, "", true, false, true, true, ""},
        {"active, empty lists", Kind::Active, Gate::Empty, "", true, false, true, true, ""},
        {"active, all ready", Kind::Active, Gate::Lists, "TAO", true, false, true, true, "TAO"},
        {"active, target fails", Kind::Active, Gate::Lists, "AO", true, false, false, false, "T"},
        {"active, ability fails", Kind::Active, Gate::Lists, "TO", true, false, false, false, "TA"},
        {"active, owner fails", Kind::Active, Gate::Lists, "TA", true, false, false, false, "TAO"},
        {"active, ignoring predicates", Kind::Active, Gate::Lists, "", true, true, true, true, ""},
        {"active, switched off", Kind::Active, Gate::Lists, "", false, false, true, true, ""},
        {"no gate, failing lists", Kind::NoGate, Gate::Lists, "", true, false, true, true, ""},
        {"no gate, switched off", Kind::NoGate, Gate::Lists, "", false, false, true, true, ""},
        {"passive, all ready", Kind::Passive, Gate::Lists, "TAO", true, false, true, false, "TAO"},
        {"passive, ability fails", Kind::Passive, Gate::Lists, "TO", true, false, false, false, "TA"},
        {"passive, switched off", Kind::Passive, Gate::Lists, "", false, false, true, false, ""},
        {"passive, no gate", Kind::Passive, Gate::None, "", true, false, true, false, ""},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts in fresh worlds. The framework calls SetUp and TearDown only once for
        // the whole test, so the loop closes the current set and opens a new one itself.
        TearDown();
        SetUp();
        trace.clear();
        // The predicates are members of the fixture and outlive the rebuilt worlds, so what they
        // recorded has to be cleared by hand.
        for (RecordingPredicate* p : {&targetPredicate, &abilityPredicate, &ownerPredicate}) p->asked.clear();
        const std::string ready = c.ready;
        targetPredicate.ready = ready.find('T') != std::string::npos;
        abilityPredicate.ready = ready.find('A') != std::string::npos;
        ownerPredicate.ready = ready.find('O') != std::string::npos;
        MakeAbility(c.kind, c.gate);

        Send(c.kind, c.enabled, c.ignorePredicates);

        EXPECT_EQ(trace, c.asked);
        // Exactly one run is expected, and it must carry the flag from the command, so switching
        // off reaches Execute as false.
        if (c.executes) EXPECT_EQ(Runs(c.kind), (std::vector<AbilityRun>{{owner, target, c.enabled}}));
        else EXPECT_TRUE(Runs(c.kind).empty());
        if (c.announces)
            EXPECT_EQ(recorder->heard, (std::vector<std::pair<IAbility*, bool>>{{Ability(c.kind), c.enabled}}));
        else EXPECT_TRUE(recorder->heard.empty());
    }
}

TEST_F(AbilityBaseTest, GateAsksEachListAboutTheRightEntities) {
    MakeAbility(Kind::Active, Gate::Lists);
    Send(Kind::Active, true, false);
    using Asked = std::vector<std::pair<Entity*, Entity*>>;
    // Each list gets different arguments. The target is asked with the ability as its owner, the
    // ability is asked with no owner at all, and the ability's owner is asked with the target in
    // second place.
    EXPECT_EQ(targetPredicate.asked, (Asked{{target, ability}}));
    EXPECT_EQ(abilityPredicate.asked, (Asked{{ability, nullptr}}));
    EXPECT_EQ(ownerPredicate.asked, (Asked{{owner, target}}));
}

TEST_F(AbilityBaseTest, PausedAbilityEntityHearsNothing) {
    MakeAbility(Kind::Active, Gate::None);
    ability->Pause();
    // Send still registers the listener after the pause, so the silence comes from the paused
    // entity and not from a missing registration.
    Send(Kind::Active, true, false);
    EXPECT_TRUE(active->runs.empty());
    EXPECT_TRUE(recorder->heard.empty());
}

TEST_F(AbilityBaseTest, AbilityOwnerComesFromTheOwnerComponent) {
    MakeAbility(Kind::Active, Gate::None);
    // Without the owner component the call throws instead of returning null, so a caller need not
    // check the result.
    EXPECT_THROW(active->AbilityOwner(), InvalidOperationException);
    // The component is added after Init and still found, so the owner is looked up when asked for
    // and not remembered from initialisation.
    StandartEntitiesExtentions::AddComponent<AbilityOwnerComponent>(ability)->AbilityOwner = owner;
    EXPECT_EQ(active->AbilityOwner(), owner);
}

}  // namespace
