/*
 * Checks a table that maps ids to counters, first alone and then through the system that fills it
 * and routes commands to it. The plain tests build a holder directly and try conversions, lookups,
 * replacement and the save record. The fixture tests add counter components, then the system, then
 * initialize the entity; from there, commands sent to the entity reach the counters by id or
 * sub-id. The holder shares ownership of the counters and does not copy them, so a change made
 * through a component is seen through the holder, and the reverse.
 */
#include <climits>
#include <cmath>

#include "ZEMTGenerated/Resolvers/CountersHolderComponentResolver.h"
#include "core/base/Exceptions.h"
#include "core/ecs/ComponentProvider-inl.h"
#include "serialization/entities/EntitySerializeExtentions.h"
#include "support/CounterTestTypes.h"

namespace CountersTest {
namespace {

using Components::CountersHolderComponent;

TEST(CountersHolderComponentTest, ValuesByIdAndKind) {
    CountersHolderComponent holder;
    struct Case {
        float stored;
        int asInt;
    };
    // Float to int drops the fraction toward zero, so 2.9 gives 2 and -2.9 gives -2. NaN gives 0
    // and values out of range stop at the int limits; a bare cast of those would be undefined
    // behaviour in C++.
    const Case cases[] = {{2.9f, 2}, {-2.9f, -2}, {NAN, 0}, {1e20f, INT_MAX}, {-1e20f, INT_MIN}};
    int id = 100;
    for (const auto& c : cases) {
        holder.AddCounter(std::make_shared<DefaultFloatCounter>(c.stored, ++id));
        EXPECT_EQ(holder.GetIntValue(id), c.asInt) << c.stored;
    }
    holder.AddCounter(std::make_shared<DefaultIntCounter>(7, 1));
    EXPECT_FLOAT_EQ(holder.GetFloatValue(1), 7.f);
    // A missing id reads as zero, just like a counter that holds zero. TryGetValue is the call
    // that tells the two apart.
    EXPECT_EQ(holder.GetIntValue(999), 0);
    EXPECT_FLOAT_EQ(holder.GetFloatValue(999), 0.f);

    // A taken id keeps its first counter.
    holder.AddCounter(std::make_shared<DefaultIntCounter>(50, 1));
    EXPECT_EQ(holder.GetIntValue(1), 7);

    int value = -1;
    EXPECT_TRUE(holder.TryGetValue(1, value));
    EXPECT_EQ(value, 7);
    float f = -1;
    // Unlike GetFloatValue, which converts, TryGetValue wants the exact kind. Id 1 holds an int
    // counter, so the float request fails and overwrites the -1 with 0.
    EXPECT_FALSE(holder.TryGetValue(1, f));
    EXPECT_EQ(f, 0.f);
}

TEST(CountersHolderComponentTest, LookupsByKindAndTheMismatchError) {
    CountersHolderComponent holder;
    auto ints = holder.GetOrAddIntCounter(3);
    EXPECT_EQ(ints->Value(), 0);
    EXPECT_EQ(ints->Id(), 3);
    // The second call must return the same object: callers keep the pointer and expect later
    // changes to show through it.
    EXPECT_EQ(holder.GetOrAddIntCounter(3), ints);
    holder.AddCounter(std::make_shared<DefaultFloatCounter>(1.5f, 4));

    // Three outcomes to keep apart: GetCounter returns null for a counter of another kind,
    // TryGetIntCounter returns false for an absent id, and it throws when the id exists with the
    // wrong kind.
    EXPECT_EQ(holder.GetCounter<ICounter<int>>(4), nullptr);
    std::shared_ptr<ICounter<int>> none;
    EXPECT_FALSE(holder.TryGetIntCounter(5, none));
    EXPECT_THROW(holder.TryGetIntCounter(4, none), InvalidCastException);
    EXPECT_THROW(holder.GetOrAddFloatCounter(3), InvalidCastException);
    ICounter<float>* raw = nullptr;
    EXPECT_TRUE(holder.TryGetFloatCounter(4, raw));
    EXPECT_FLOAT_EQ(raw->Value(), 1.5f);

    // SetOrAdd copies into a counter of the same kind, and only then.
    holder.SetOrAddCounter(std::shared_ptr<ICounter<>>(std::make_shared<DefaultFloatCounter>(9.f, 4)));
    EXPECT_FLOAT_EQ(holder.GetFloatValue(4), 9.f);
    // Id 4 holds a float counter, so this int counter is ignored: the value stays 9 and the kind
    // does not change.
    holder.SetOrAddCounter(std::shared_ptr<ICounter<>>(std::make_shared<DefaultIntCounter>(8, 4)));
    EXPECT_FLOAT_EQ(holder.GetFloatValue(4), 9.f);
    holder.SetOrAddCounter(std::shared_ptr<ICounter<int>>(std::make_shared<DefaultIntCounter>(6, 3)));
    // Read through the pointer taken at the start: the 6 was copied into the registered counter,
    // which was not replaced.
    EXPECT_EQ(ints->Value(), 6);
    holder.SetOrAddCounter(std::shared_ptr<ICounter<>>(std::make_shared<DefaultIntCounter>(2, 12)));
    EXPECT_EQ(holder.GetIntValue(12), 2);

    holder.RemoveCounter(4);
    holder.RemoveCounter(ints.get());
    // Ids 3, 4 and 12 were registered. Removing 4 by id and 3 by pointer leaves 12.
    EXPECT_EQ(holder.Counters().size(), 1u);
    holder.RemoveCounter(4);  // absent: nothing

    // A plain counter by pointer has no owner to share: refused.
    DefaultIntCounter loose(1, 20);
    // The cast selects the raw-pointer overload. The holder needs shared ownership, and a counter
    // on the stack has none to give.
    EXPECT_THROW(holder.AddCounter(static_cast<ICounter<>*>(&loose)), ArgumentException);
}

TEST(CountersHolderComponentTest, SyncHooksKeepTheCountersOfTheSameHolder) {
    CountersHolderComponent holder;
    holder.GetOrAddIntCounter(1)->SetValue(5);
    holder.GetOrAddFloatCounter(2)->SetValue(2.5f);
    ZEMTFramework::Core::CountersHolderComponentResolver record;
    record = record.In(holder);
    EXPECT_EQ(holder.CountersToSave().size(), 2u);
    // Writing the record back to the holder it was taken from must not lose counters: both are
    // still there with 5 and 2.5.
    record.Out(holder);
    EXPECT_EQ(holder.Counters().size(), 2u);
    EXPECT_EQ(holder.GetIntValue(1), 5);
    EXPECT_FLOAT_EQ(holder.GetFloatValue(2), 2.5f);

    // The record carries no counter to another holder.
    CountersHolderComponent other;
    record.Out(other);
    EXPECT_TRUE(other.Counters().empty());

    // A disposed (pooled) holder keeps nothing of its last entity.
    holder.Dispose();
    EXPECT_TRUE(holder.Counters().empty());
    // The save list was filled before the disposal, so this checks that the hook does not bring
    // the old counters back.
    holder.AfterSync();
    EXPECT_TRUE(holder.Counters().empty());
}

class CountersHolderSystemTest : public CounterFixture {
protected:
    // An entity with the holder system and the given counter components.
    template <typename... C>
    Entity* Make() {
        // The components go on in the order of the template arguments, and Init comes last so that
        // the system finds them all. No counter is registered by hand, and the holder is read back
        // after Init because nothing here adds it explicitly.
        Entity* e = Entity::Get(world, "e");
        (e->AddComponent<C>(), ...);
        system = std::make_shared<Systems::CountersHolderSystem>();
        e->AddZemtSystem(system);
        e->Init();
        holder = e->GetComponent<CountersHolderComponent>();
        return e;
    }
    std::shared_ptr<Systems::CountersHolderSystem> system;
    CountersHolderComponent* holder = nullptr;
};

TEST_F(CountersHolderSystemTest, StartRegistersTheFirstCounterOfEachId) {
    Entity* e = Make<HealthCounter, ShieldCounter, AmmoCounter>();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(system->countersHolder.get(), holder);
    // Three components but two entries: health and shield share id 7, and ammo has id 8. The entry
    // for 7 is the first one that GetComponentsByType returns.
    ASSERT_EQ(holder->Counters().size(), 2u);
    EXPECT_EQ(holder->GetCounter<ICounter<>>(7).get(),
              static_cast<ICounter<>*>(e->GetComponentsByType<ICounter<>>()[0]));
    EXPECT_EQ(holder->GetIntValue(8), 40);

    // Announced removal and addition.
    auto* shield = e->GetComponent<ShieldCounter>();
    // The command only announces a removal; the health component itself stays on the entity. Once
    // id 7 is free, announcing the shield lets it take the place, and the value becomes 5.
    e->Command(Commands::RemoveComponentReactByTypeCommand<ICounter<>>(e->GetComponent<HealthCounter>()));
    EXPECT_EQ(holder->GetCounter<ICounter<>>(7), nullptr);
    e->Command(Commands::ComponentReactByTypeCommand<ICounter<>>(shield));
    EXPECT_FLOAT_EQ(holder->GetFloatValue(7), 5.f);
}

TEST_F(CountersHolderSystemTest, ModifierCommandsReachTheirCounter) {
    Entity* e = Make<HealthCounter, AmmoCounter, SpeedCounter>();
    auto* health = e->GetComponent<HealthCounter>();
    // Turned on before the modifiers are sent, so that their effects are reported to the recorder.
    health->SetReactive(true);
    auto diffs = Listen<float>(e);
    const Guid owner = Guid::NewGuid();
    auto twice = FloatMod(2, Op::Multiply);

    const Commands::AddCounterModifierCommand<float> add{.Id = 7, .Owner = owner, .Modifier = twice, .IsUnique = true};
    e->Command(add);
    // The same unique modifier again: it must not stack. One multiplier on 100 gives 200; two
    // would give 400.
    e->Command(add);
    EXPECT_EQ(health->GetModifiers().size(), 1u);
    EXPECT_FLOAT_EQ(health->CalculatedMaxValue(), 200);
    e->Command(Commands::RemoveCounterModifierCommand<float>{.Id = 7, .Owner = owner, .Modifier = twice});
    EXPECT_TRUE(health->GetModifiers().empty());
    ASSERT_EQ(diffs->heard.size(), 3u);  // every step reported
    EXPECT_FLOAT_EQ(diffs->heard[2].Value, 100);

    e->Command(Commands::AddCounterModifierCommand<int>{.Id = 8, .Owner = owner, .Modifier = IntMod(10, Op::Add)});
    EXPECT_EQ(holder->GetIntValue(8), 50);
    e->Command(
        Commands::AddCounterModifierCommand<float>{.Id = 404, .Owner = owner, .Modifier = twice});  // absent: nothing
    // Id 8 exists but is an int counter, so a float modifier throws, while the absent id 404 just
    // above is ignored.
    EXPECT_THROW(e->Command(Commands::AddCounterModifierCommand<float>{.Id = 8, .Owner = owner, .Modifier = twice}),
                 InvalidCastException);

    // By sub-id: only counters that have one.
    e->Command(
        Commands::AddCounterModifierBySubIDCommand<float>{.Id = 3, .Owner = owner, .Modifier = FloatMod(5, Op::Add)});
    // Speed is found by sub-id 3 although its id is 9: 10 plus 5 gives 15. Health has no sub-id
    // and gains no modifier.
    EXPECT_FLOAT_EQ(holder->GetFloatValue(9), 15);
    EXPECT_TRUE(health->GetModifiers().empty());

    // Reset: modifiable counters only.
    holder->GetOrAddIntCounter(30)->SetValue(4);
    e->Command(Commands::ResetCountersCommand{});
    // The reset drops the modifiers: speed returns from 15 to 10 and ammo from 50 to 40. The plain
    // counter 30 is not modifiable and keeps its 4.
    EXPECT_FLOAT_EQ(holder->GetFloatValue(9), 10);
    EXPECT_EQ(e->GetComponent<AmmoCounter>()->CalculatedMaxValue(), 40);
    EXPECT_EQ(holder->GetIntValue(30), 4);
}

// Registers more counters whenever it hears a report.
class GrowingRecorder : public DiffRecorder<float> {
public:
    CountersHolderComponent* holder = nullptr;
    void CommandReact(const Commands::DiffCounterCommand<float>& command) override {
        // Recording comes first, because the ids below depend on the number of reports heard: the
        // first report adds 1100 to 1163, the second 1200 to 1263, with no overlap.
        DiffRecorder<float>::CommandReact(command);
        for (int i = 0; i < 64; ++i) holder->GetOrAddFloatCounter(1000 + static_cast<int>(heard.size()) * 100 + i);
    }
};

TEST_F(CountersHolderSystemTest, AReactionThatChangesTheTableDoesNotDisturbTheSubIdWalk) {
    Entity* e = Make<SpeedCounter, JumpCounter>();
    auto* speed = e->GetComponent<SpeedCounter>();
    auto* jump = e->GetComponent<JumpCounter>();
    // Both counters must report, so that the table grows during the walk over the sub-id and not
    // just after it.
    speed->SetReactive(true);
    jump->SetReactive(true);
    auto dropper = std::make_shared<GrowingRecorder>();
    dropper->holder = holder;
    e->AddZemtSystem(dropper);
    // Registered by raw pointer; the local shared pointer keeps the recorder alive for as long as
    // the test runs.
    LocalCommandListener<Commands::DiffCounterCommand<float>>::AddListener(world->GetIndex(), dropper.get());

    e->Command(Commands::AddCounterModifierBySubIDCommand<float>{
        .Id = 3, .Owner = Guid::NewGuid(), .Modifier = FloatMod(1, Op::Add)});
    // One command reaches both counters with sub-id 3, and each is changed exactly once, from 10
    // to 11, although the first report already added 64 counters to the table.
    EXPECT_EQ(dropper->heard.size(), 2u);
    EXPECT_FLOAT_EQ(speed->CalculatedMaxValue(), 11);
    EXPECT_FLOAT_EQ(jump->CalculatedMaxValue(), 11);
    EXPECT_EQ(holder->Counters().size(), 2u + 128u);
}

TEST_F(CountersHolderSystemTest, ACopiedEntityGetsAHolderWithoutThePlainCounters) {
    // No counter components, so the holder contains just the plain counter added next, and the
    // copy has none to register for itself.
    Entity* e = Make<>();
    holder->GetOrAddIntCounter(1)->SetValue(5);
    Entity* copy = ZEMTFramework::Core::EntitySerializeExtentions::CopyEntity(e);
    ASSERT_NE(copy, nullptr);
    auto* copied = copy->GetComponent<CountersHolderComponent>();
    ASSERT_NE(copied, nullptr);
    // The copy must have a holder of its own; a shared one would let either entity change the
    // other's counters.
    EXPECT_NE(copied, holder);
    EXPECT_TRUE(copied->Counters().empty());
    EXPECT_NE(copy->GetSystem<Systems::CountersHolderSystem>(), nullptr);
    // The source keeps its counters through the packing.
    EXPECT_EQ(holder->GetIntValue(1), 5);
}

TEST_F(CountersHolderSystemTest, ARegisteredComponentOutlivesItsStore) {
    Entity* e = Make<HealthCounter>();
    auto& store = ComponentProvider<HealthCounter>::Of(world);
    // With a pool limit of 0 the store keeps no removed component for reuse, so what keeps the
    // counter alive after the removal is the holder's share in it.
    store.ChangePoolLimit(0);
    // 33 differs from the reset value of 100, so the two reads below show the same live counter,
    // first untouched and then reset through the holder.
    e->GetComponent<HealthCounter>()->SetValue(33);
    e->RemoveComponent<HealthCounter>();
    ASSERT_EQ(store.Get(e->GetIndex()), nullptr);
    // Still registered (nobody announced the removal) and still readable.
    EXPECT_FLOAT_EQ(holder->GetFloatValue(7), 33);
    e->Command(Commands::ResetCountersCommand{});
    EXPECT_FLOAT_EQ(holder->GetFloatValue(7), 100);
}

}  // namespace
}  // namespace CountersTest
