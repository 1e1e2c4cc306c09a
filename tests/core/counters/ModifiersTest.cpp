/*
 * Checks the arithmetic of modifiers and the identity of modifier objects. Two tables feed
 * ModifiersCalculation::GetResult with float and int operands, and each row carries its expected
 * result, so a new case is a new row. The later tests work on the objects around that calculation:
 * equality by GUID, Modify taking its inputs from overridable getters, the GUID an engine modifier
 * settles on at first use, and a blueprint handing out one shared modifier. No test depends on
 * state left by another.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>

#include "core/base/Exceptions.h"
#include "core/base/IndexGenerator.h"
#include "core/blueprints/EngineFloatModifier.h"
#include "core/blueprints/FloatModifierBluePrint.h"
#include "core/counters/DefaultModifiers.h"
#include "core/counters/ModifiersCalculation.h"

namespace ZEMTFramework::Core {
namespace {

using Op = ModifierCalculationType;
using Kind = ModifierValueType;
// Matches none of the four operations, so the rows using it expect -1, the same result a refused
// division gives.
constexpr auto Bad = static_cast<Op>(4);
// An unknown kind also ends in -1, even when the operation itself is valid.
constexpr auto BadKind = static_cast<Kind>(2);

// A row of the calculation tables: the value, the parameter, how they
// combine, and the result.
template <class T>
struct CalculationCase {
    // T decides whether a row is calculated in float or in int; the int rows truncate and wrap
    // where the float rows do not.
    T v, p;
    Op op;
    Kind kind;
    T expected;
};
template <class T>
::testing::Message Describe(const CalculationCase<T>& c) {
    // The casts print the enums as numbers, which also works for Bad and BadKind, as they have no
    // enumerator to name.
    return ::testing::Message() << c.v << " op " << static_cast<int>(c.op) << " kind " << static_cast<int>(c.kind)
                                << " " << c.p;
}

TEST(ModifiersCalculationTest, FloatTable) {
    // Plain division needs a parameter above zero: 0, -2 and NaN all give -1. Percent first turns
    // the parameter into a share of the value, 200 / 100 * 10 = 20, and then combines the two: 200
    // + 20 = 220, 200 - 20 = 180, 200 * 20 = 4000, 200 / 20 = 10.
    const CalculationCase<float> cases[] = {
        {10, 4, Op::Add, Kind::Value, 14},
        {10, 4, Op::Subtract, Kind::Value, 6},
        {10, 4, Op::Multiply, Kind::Value, 40},
        {10, 4, Op::Divide, Kind::Value, 2.5f},
        {10, 0, Op::Divide, Kind::Value, -1},
        {10, -2, Op::Divide, Kind::Value, -1},
        {10, NAN, Op::Divide, Kind::Value, -1},
        {200, 10, Op::Add, Kind::Percent, 220},
        {200, 10, Op::Subtract, Kind::Percent, 180},
        {200, 10, Op::Multiply, Kind::Percent, 4000},  // v * (v / 100 * p), not v * p / 100
        {200, 10, Op::Divide, Kind::Percent, 10},
        {0, 10, Op::Add, Kind::Percent, 0},
        {200, 0, Op::Divide, Kind::Percent, -1},
        {10, 4, Bad, Kind::Value, -1},
        {10, 4, Op::Add, BadKind, -1},
    };
    // The NaN result cannot be a row here, because NaN compares unequal to everything, itself
    // included.
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(ModifiersCalculation::GetResult(c.v, c.p, c.op, c.kind), c.expected) << Describe(c);
    // Percent division of zero is 0 / 0.
    EXPECT_TRUE(std::isnan(ModifiersCalculation::GetResult(0.f, 10.f, Op::Divide, Kind::Percent)));
}

TEST(ModifiersCalculationTest, IntTableTruncatesAndWraps) {
    // Percent divides by 100 first and truncates toward zero, so b = v / 100 loses the remainder:
    // 250 gives b = 2, and 250 - 2 * 10 = 230. Multiply gives 200 * (2 * 3) = 1200. The overflow
    // rows expect two's complement wrapping, which plain signed arithmetic does not guarantee in
    // C++: 0x10000 * 0x10000 is 2^32, whose low 32 bits are 0.
    const CalculationCase<int> cases[] = {
        {7, 2, Op::Divide, Kind::Value, 3},
        {-7, 2, Op::Divide, Kind::Value, -3},
        {7, 0, Op::Divide, Kind::Value, -1},
        {150, 10, Op::Add, Kind::Percent, 160},    // b = 1
        {99, 10, Op::Add, Kind::Percent, 99},      // b = 0
        {-150, 10, Op::Add, Kind::Percent, -160},  // b = -1
        {250, 10, Op::Subtract, Kind::Percent, 230},
        {200, 3, Op::Multiply, Kind::Percent, 1200},
        {50, 5, Op::Divide, Kind::Percent, 0},  // b * p == 0 gives 0, no trap
        {500, 5, Op::Divide, Kind::Percent, 20},
        {500, 0, Op::Divide, Kind::Percent, -1},
        {-150, 1, Op::Divide, Kind::Percent, 150},  // divisor -1
        {INT_MAX, 1, Op::Add, Kind::Value, INT_MIN},
        {INT_MIN, 1, Op::Subtract, Kind::Value, INT_MAX},
        {0x10000, 0x10000, Op::Multiply, Kind::Value, 0},
        {10, 4, Bad, Kind::Value, -1},
        {10, 4, Op::Add, BadKind, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ModifiersCalculation::GetResult(c.v, c.p, c.op, c.kind), c.expected) << Describe(c);
}

TEST(ModifiersTest, IdentityIsTheGuidOfOneValueType) {
    const Guid g = Guid::NewGuid();
    // a and b differ in every argument except the GUID, while other repeats a's arguments under a
    // new GUID. Equality can therefore come only from the GUID.
    DefaultFloatModifier a(1, Op::Add, Kind::Value, g, 1);
    DefaultFloatModifier b(9, Op::Divide, Kind::Percent, g, 2);
    DefaultFloatModifier other(1, Op::Add, Kind::Value, Guid::NewGuid(), 1);
    Engine::EngineFloatModifier engine;
    engine.SetModifierGuid(g);
    DefaultIntModifier integer(1, Op::Add, Kind::Value, g, 1);

    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.Equals(&b));
    // Equal objects must hash alike, or hashed containers would treat a and b as two keys.
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_FALSE(a.Equals(&other));
    // Equality crosses classes as long as both modify a float, and it must hold in both
    // directions.
    EXPECT_TRUE(a.Equals(&engine));
    EXPECT_TRUE(engine.Equals(&a));
    // The same GUID is not enough when the value types differ, int against float.
    EXPECT_FALSE(a.Equals(&integer));
    EXPECT_FALSE(integer.Equals(&a));
    EXPECT_FALSE(a.Equals(nullptr));
}

TEST(ModifiersTest, ModifyReadsThroughTheVirtualGetters) {
    struct Doubled : DefaultFloatModifier {
        using DefaultFloatModifier::DefaultFloatModifier;
        // Only the getter changes; the stored value stays 5, which lets the test tell a getter
        // call from a direct field read.
        float GetValue() const override { return 2 * DefaultFloatModifier::GetValue(); }
    };
    // The getter gives 10, so 1 + 10 = 11; reading the stored value directly would give 6.
    const Doubled m(5, Op::Add, Kind::Value);
    float v = 1;
    m.Modify(v);
    EXPECT_FLOAT_EQ(v, 11);

    Engine::EngineFloatModifier engine;
    engine.value = 10;
    // No operation is set, so the result also pins addition as the default: 200 + 200 / 100 * 10 =
    // 220.
    engine.modifierType = Kind::Percent;
    float w = 200;
    engine.Modify(w);
    EXPECT_FLOAT_EQ(w, 220);
}

TEST(ModifiersTest, EngineModifierGuidIsResolvedOnce) {
    Engine::EngineFloatModifier fresh;
    // The first call creates the GUID and writes its text back into the guid field; later calls
    // must return that same one.
    const Guid first = fresh.ModifierGuid();
    EXPECT_FALSE(first.IsEmpty());
    EXPECT_EQ(fresh.ModifierGuid(), first);
    EXPECT_EQ(fresh.guid, first.ToString());

    Engine::EngineFloatModifier authored;
    // Authored text is parsed instead of replaced, and it survives the round trip through ToString
    // unchanged.
    authored.guid = "3f2b8c1e-5d4a-4e6b-9a7c-1b2d3e4f5a6b";
    EXPECT_EQ(authored.ModifierGuid().ToString(), authored.guid);
    // The setter replaces the cached GUID only.
    const Guid replaced = Guid::NewGuid();
    authored.SetModifierGuid(replaced);
    EXPECT_EQ(authored.ModifierGuid(), replaced);
    EXPECT_EQ(authored.guid, "3f2b8c1e-5d4a-4e6b-9a7c-1b2d3e4f5a6b");

    Engine::EngineFloatModifier broken;
    // Assigning bad text raises nothing by itself; the exception comes when the GUID is first
    // asked for.
    broken.guid = "not-a-guid";
    EXPECT_THROW(broken.ModifierGuid(), ArgumentException);
}

TEST(ModifiersTest, FloatBluePrintStampsItsIdIntoTheSharedModifier) {
    Engine::FloatModifierBluePrint blueprint("MainMenuState");
    blueprint.GetModifier()->modifierIdentifier = 99;  // the authored pick is replaced
    // The identifier is stamped here, from the index of the name given to the constructor, so it
    // must run before ModifierID is compared.
    blueprint.OnEnable();
    EXPECT_EQ(blueprint.GetModifier()->ModifierID(), IndexGenerator::GetIndexForType("MainMenuState"));
    const std::shared_ptr<IModifier<>> untyped = blueprint.GetIModifier();
    // Comparing the raw pointers shows that the typed and untyped getters hand out one object, not
    // copies.
    EXPECT_EQ(untyped.get(), blueprint.GetModifier().get());
    EXPECT_EQ(blueprint.GetModifierWithCast<IModifier<float>>().get(), blueprint.GetModifier().get());
    // Asking for a class the modifier is not gives null instead of an exception.
    EXPECT_EQ(blueprint.GetModifierWithCast<DefaultFloatModifier>(), nullptr);
}

}  // namespace
}  // namespace ZEMTFramework::Core
