/*
 * Checks counters that hold a current value against a maximum, where the maximum is a base value
 * run through modifiers and the current value is rescaled whenever it moves. The first tests drive
 * bare float and int counters, which need no entity. The later ones put counter components on an
 * entity in the fixture's world, where Init seeds them and Listen collects the diffs they send.
 * Float and int counters differ on Reset, so both are traced there.
 */
#include <climits>

#include "components/base/PlayerPointsComponent.h"
#include "components/counters/StatComponent.h"
#include "core/base/IndexGenerator.h"
#include "core/blueprints/EngineIdentifierKinds.h"
#include "core/ecs/ComponentProvider-inl.h"
#include "support/CounterTestTypes.h"

namespace CountersTest {
namespace {

TEST(ModifiableCounterTest, CurrentValueKeepsItsShareOfTheMaximum) {
    ModifiableFloatCounter c;
    c.Setup(1, 100);
    c.ChangeValue(-30);
    EXPECT_FLOAT_EQ(c.Value(), 70);
    const Guid owner = Guid::NewGuid();
    auto twice = FloatMod(2, Op::Multiply);
    c.AddModifier(owner, twice);
    // The doubled maximum takes the current value along: 70 of 100 becomes 70 * 200 / 100 = 140,
    // and removing the modifier brings back 70.
    EXPECT_FLOAT_EQ(c.CalculatedMaxValue(), 200);
    EXPECT_FLOAT_EQ(c.Value(), 140);
    c.RemoveModifier(owner, twice, false);
    EXPECT_FLOAT_EQ(c.CalculatedMaxValue(), 100);
    EXPECT_FLOAT_EQ(c.Value(), 70);

    c.ChangeValue(500);  // capped
    EXPECT_FLOAT_EQ(c.Value(), 100);
    c.SetValue(500);  // stored as given
    EXPECT_FLOAT_EQ(c.Value(), 500);
    c.ChangeValue(-1000);  // no lower bound
    EXPECT_FLOAT_EQ(c.Value(), -500);

    // A maximum of 0 makes the counter full on the next change.
    ModifiableFloatCounter empty;
    // With a maximum of 0 there is no share to keep, since 0 / 0 has no value, so the added 10
    // sets both the maximum and the current value.
    empty.Setup(2, 0);
    empty.AddModifier(owner, FloatMod(10, Op::Add));
    EXPECT_FLOAT_EQ(empty.Value(), 10);
    EXPECT_FLOAT_EQ(empty.CalculatedMaxValue(), 10);
    EXPECT_EQ(empty.Id(), 2);
}

TEST(ModifiableCounterTest, ResetAndSetupDifferForFloatAndInt) {
    const Guid owner = Guid::NewGuid();
    ModifiableFloatCounter f;
    f.Setup(1, 100);
    f.AddModifier(owner, FloatMod(2, Op::Multiply));
    f.SetValue(40);
    // The float counter drops its modifier and refills to the base of 100, so the 40 is lost.
    f.Reset();
    EXPECT_FLOAT_EQ(f.Value(), 100);
    EXPECT_FLOAT_EQ(f.CalculatedMaxValue(), 100);

    ModifiableIntCounter i;
    i.Setup(1, 100);
    i.AddModifier(owner, IntMod(2, Op::Multiply));
    i.SetValue(40);
    // The int counter also returns to a maximum of 100 but leaves the current 40 alone: it neither
    // refills nor scales to 20.
    i.Reset();
    EXPECT_EQ(i.Value(), 40);
    EXPECT_EQ(i.CalculatedMaxValue(), 100);

    // Setup keeps the modifiers: the maximum is the new base through them.
    f.AddModifier(owner, FloatMod(3, Op::Multiply));
    f.Setup(5, 10);
    // The current value starts at the bare base of 10, while the maximum is 10 * 3 = 30.
    EXPECT_FLOAT_EQ(f.Value(), 10);
    EXPECT_FLOAT_EQ(f.CalculatedMaxValue(), 30);
    // Dispose drops the modifiers but keeps the cached maximum.
    f.Dispose();
    EXPECT_TRUE(f.GetModifiers().empty());
    EXPECT_FLOAT_EQ(f.CalculatedMaxValue(), 30);
    // The forced form recomputes from the base and the now empty lists, which gives 10 where the
    // cached maximum still says 30.
    EXPECT_FLOAT_EQ(f.GetForceCalculatedValue(), 10);
}

TEST(ModifiableCounterTest, IntArithmeticIsProportionalAndNeverOverflows) {
    const Guid owner = Guid::NewGuid();
    ModifiableIntCounter i;
    i.Setup(1, 100);
    i.SetValue(40);
    auto triple = IntMod(3, Op::Multiply);
    i.AddModifier(owner, triple);
    // 40 * 300 / 100 = 120, and the removal undoes it as 120 * 100 / 300 = 40 without rounding
    // loss.
    EXPECT_EQ(i.Value(), 120);
    i.RemoveModifier(owner, triple, false);
    EXPECT_EQ(i.Value(), 40);

    // c * m1 exceeds 32 bits on the way.
    ModifiableIntCounter big;
    big.Setup(1, 2000000000);
    big.AddModifier(owner, IntMod(2, Op::Divide));
    EXPECT_EQ(big.CalculatedMaxValue(), 1000000000);
    EXPECT_EQ(big.Value(), 1000000000);

    // Changes saturate instead of wrapping into the other sign.
    big.SetValue(INT_MIN + 5);
    big.ChangeValue(-10);
    EXPECT_EQ(big.Value(), INT_MIN);
    // From INT_MIN the first addition gives -1 and the second INT_MAX - 1, which the maximum then
    // cuts down.
    big.ChangeValue(INT_MAX);
    big.ChangeValue(INT_MAX);
    EXPECT_EQ(big.Value(), 1000000000);  // capped at the maximum
}

using CounterComponentTest = CounterFixture;

TEST_F(CounterComponentTest, InitSeedsTheCounterAndAReactiveOneReports) {
    Entity* e = Entity::Get(world, "e");
    auto* health = e->AddComponent<HealthCounter>();
    e->Init();
    auto diffs = Listen<float>(e);
    EXPECT_FLOAT_EQ(health->Value(), 100);
    EXPECT_FLOAT_EQ(health->CalculatedMaxValue(), 100);

    health->ChangeValue(-10);  // not reactive yet
    EXPECT_TRUE(diffs->heard.empty());
    health->SetReactive(true);
    // The silent change above left 90, so this write compares equal and sends no diff.
    health->SetValue(90);  // unchanged: nothing
    EXPECT_TRUE(diffs->heard.empty());
    health->ChangeValue(-40);
    ASSERT_EQ(diffs->heard.size(), 1u);
    EXPECT_EQ(diffs->heard[0].Id, 7);
    EXPECT_FLOAT_EQ(diffs->heard[0].Value, 50);
    EXPECT_FLOAT_EQ(diffs->heard[0].PreviousValue, 90);
    EXPECT_FLOAT_EQ(diffs->heard[0].MaxValue, 100);

    const Guid owner = Guid::NewGuid();
    auto twice = FloatMod(2, Op::Multiply);
    health->AddUniqueModifier(owner, twice);
    health->AddUniqueModifier(owner, twice);  // refused, still reported
    ASSERT_EQ(diffs->heard.size(), 3u);
    // Doubling scales 50 of 100 to 100 of 200. The refused second add changes nothing, so its diff
    // carries equal current and previous values.
    EXPECT_FLOAT_EQ(diffs->heard[1].Value, 100);
    EXPECT_FLOAT_EQ(diffs->heard[1].MaxValue, 200);
    EXPECT_FLOAT_EQ(diffs->heard[2].Value, diffs->heard[2].PreviousValue);

    // Removal from the entity drops the modifiers.
    e->RemoveComponent<HealthCounter>();
    EXPECT_TRUE(health->GetModifiers().empty());
}

TEST_F(CounterComponentTest, SimpleCountersAndTheirReports) {
    Entity* e = Entity::Get(world, "e");
    auto* coins = e->AddComponent<CoinsCounter>();
    e->Init();
    auto diffs = Listen<int>(e);
    coins->ChangeValue(3);
    ASSERT_EQ(diffs->heard.size(), 1u);
    EXPECT_EQ(diffs->heard[0].Id, 11);
    EXPECT_EQ(diffs->heard[0].Value, 8);
    EXPECT_EQ(diffs->heard[0].PreviousValue, 5);
    // A simple counter has no maximum to report, so the diff carries 0.
    EXPECT_EQ(diffs->heard[0].MaxValue, 0);
    EXPECT_EQ(coins->Value(), 8);
    coins->SetValue(2);
    // Only ChangeValue reports on this counter; SetValue stores 2 in silence, so the count stays
    // at one.
    EXPECT_EQ(diffs->heard.size(), 1u);
    EXPECT_EQ(coins->Value(), 2);

    Components::PlayerPointsComponent points;
    EXPECT_EQ(points.Id(), 555872282);
    EXPECT_EQ(points.Id(), IndexGenerator::GetIndexForType("Points"));
    points.SetValue(INT_MAX - 1);
    points.ChangeValue(5);
    EXPECT_EQ(points.Value(), INT_MAX);
}

TEST_F(CounterComponentTest, IntComponentSetsItsBaseAnew) {
    Entity* e = Entity::Get(world, "e");
    auto* ammo = e->AddComponent<AmmoCounter>();
    e->Init();
    EXPECT_EQ(ammo->Value(), 40);
    ammo->SetupBaseValue(60);
    EXPECT_EQ(ammo->Value(), 60);
    EXPECT_EQ(ammo->CalculatedMaxValue(), 60);
    EXPECT_EQ(ammo->GetBaseValue(), 40);  // the component's own setup value
}

TEST(StatComponentTest, IdFromTheIdentifierAndBaseFromTheStartValue) {
    struct Strength : Components::StatComponent<ZEMTFramework::Engine::CounterIdentifierContainer> {};
    Strength s;
    EXPECT_EQ(s.Id(), 0);
    // The identifier and the start value must be in place before Init, which derives the id and
    // the base from them.
    s.counterIdentifier = std::make_shared<ZEMTFramework::Engine::CounterIdentifierContainer>("Points");
    s.startValue = 12;
    s.Init();
    EXPECT_EQ(s.Id(), 555872282);
    EXPECT_FLOAT_EQ(s.ShowCurrentValue(), 12);
    s.ChangeValue(-2);
    // The argument is not used: the value goes from 10 back to 12, not to 99.
    s.SetupBaseValue(99);  // back to the authored start value
    EXPECT_FLOAT_EQ(s.Value(), 12);
    EXPECT_FLOAT_EQ(s.GetBaseValue(), 12);
}

}  // namespace
}  // namespace CountersTest
