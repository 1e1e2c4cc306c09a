// Float modifier assets and counters, the pool asset and the serializable
// dictionary.
#include <gtest/gtest.h>

#include "MorvaneFramework/app/FloatModifiers.h"
#include "MorvaneFramework/app/ScriptablePool.h"
#include "MorvaneFramework/assets/SerializableDictionary.h"
#include "MorvaneFramework/variables/EditorSaver.h"
#include "engine/driver/Engine.h"
#include "support/ScriptableTestKit.h"

namespace {

using namespace MorvaneFramework;
using SelmFramework::Core::ModifierCalculationType;
using SelmFramework::Core::ModifierValueType;

// Gives each test a saved float variable and a counter that uses it as its base value. Results can
// be read from the counter, from the variable and, since `saving` is on, from the saver.
class FloatModifiersTest : public TestSupport::ScriptableFixture {
protected:
    void SetUp() override {
        ScriptableFixture::SetUp();
        auto* saver = UseSaver<EditorSaver>();
        (void)saver;
        auto& assets = ScriptableAssets::Current();
        speed = assets.Add<FloatVariable>("MoveSpeed");
        speed->saving = true;
        counter = assets.Add<FloatModifiableCounter>("MoveSpeedCounter");
        // The counter both reads this variable as its base and writes its result back to it, which
        // is why the tests can check `speed->Value()` after changing modifiers.
        counter->baseValueVariable = speed;
    }
    // Leaves `guid` unset, so a modifier gets its identity from the first `ModifierGuid()` call
    // unless the test assigns one.
    FloatModifierContainer* Modifier(const std::string& name, ModifierCalculationType c, ModifierValueType t, float v) {
        auto* m = ScriptableAssets::Current().Add<FloatModifierContainer>(name);
        m->calculationType = c;
        m->modifierType = t;
        m->value = v;
        return m;
    }
    FloatVariable* speed = nullptr;
    FloatModifiableCounter* counter = nullptr;
};

// The multiply is added before the add, yet the result is (5 + 1) * 2 = 12, not 5 * 2 + 1 = 11.
// Order comes from the calculation type, not from the order of insertion.
TEST_F(FloatModifiersTest, AddsComeBeforeMultipliesAndNothingCompounds) {
    speed->_defaultValue = 5.f;
    auto* times2 = Modifier("Times2", ModifierCalculationType::Multiply, ModifierValueType::Value, 2.f);
    auto* plus1 = Modifier("Plus1", ModifierCalculationType::Add, ModifierValueType::Value, 1.f);
    SetFloatModifierAction action;
    action.targetModifiable = counter;
    action.value = times2;
    action.Invoke();
    action.value = plus1;
    action.Invoke();
    EXPECT_FLOAT_EQ(speed->Value(), 12.f);
    // Forces a second calculation after 12 has been written to the variable. Starting from that 12
    // would give (12 + 1) * 2 = 26, so the base has to stay at the default of 5.
    counter->isDirty = true;
    EXPECT_FLOAT_EQ(counter->GetCalculatedValue(), 12.f);
    float stored = 0;
    EXPECT_TRUE(GlobalData::Instance().GetSaver()->TryGetFloat("MoveSpeed", stored));
    EXPECT_FLOAT_EQ(stored, 12.f);
}

// The add gives 10 + 5 = 15. Ten percent of 15 is 1.5, and the multiply uses that share as its
// factor: 15 * 1.5 = 22.5. It is neither 15 * 0.1 nor 15 * 1.1.
TEST_F(FloatModifiersTest, PercentMultiplyFollowsTheSharedTable) {
    speed->_defaultValue = 10.f;
    counter->AddModifier(Modifier("Plus5", ModifierCalculationType::Add, ModifierValueType::Value, 5.f));
    counter->AddModifier(Modifier("Pct10", ModifierCalculationType::Multiply, ModifierValueType::Percent, 10.f));
    EXPECT_FLOAT_EQ(counter->GetCalculatedValue(), 22.5f);
}

// The flag set to true removes the first match only: a, b, a becomes b, a. Adding a again gives b,
// a, a, and a removal with false then takes both copies and leaves b, so the value is 1 + 10 = 11.
TEST_F(FloatModifiersTest, RemovalTakesEveryCopyOrOnlyTheFirst) {
    speed->_defaultValue = 1.f;
    auto* a = Modifier("A", ModifierCalculationType::Add, ModifierValueType::Value, 1.f);
    auto* b = Modifier("B", ModifierCalculationType::Add, ModifierValueType::Value, 10.f);
    auto* sameAsA = Modifier("AlsoA", ModifierCalculationType::Add, ModifierValueType::Value, 100.f);
    sameAsA->guid = a->ModifierGuid().ToString();  // one identity, two assets
    counter->AddModifier(a);
    counter->AddModifier(b);
    counter->AddModifier(a);
    counter->RemoveModifier(a, true);
    EXPECT_EQ(counter->modifiers[0].size(), 2u);
    counter->AddModifier(a);
    // `sameAsA` was never added, so this works only because removal compares guids, not pointers.
    counter->RemoveModifier(sameAsA, false);
    ASSERT_EQ(counter->modifiers[0].size(), 1u);
    EXPECT_EQ(counter->modifiers[0][0], b);
    EXPECT_FLOAT_EQ(counter->GetCalculatedValue(), 11.f);
}

// The first `ModifierGuid()` call fills the empty `guid` field, and later calls must return the
// same identity or removal could no longer match. A malformed string throws instead of being
// replaced by a new guid.
TEST_F(FloatModifiersTest, AnEmptyGuidIsGeneratedOnceAndABadOneFails) {
    auto* m = Modifier("New", ModifierCalculationType::Add, ModifierValueType::Value, 1.f);
    const auto first = m->ModifierGuid();
    EXPECT_FALSE(first.IsEmpty());
    EXPECT_EQ(m->guid, first.ToString());
    EXPECT_EQ(m->ModifierGuid(), first);
    auto* bad = Modifier("Bad", ModifierCalculationType::Add, ModifierValueType::Value, 1.f);
    bad->guid = "not a guid";
    EXPECT_ANY_THROW(bad->ModifierGuid());
}

TEST(SelmCalculationTest, LongOverload) {
    using SelmFramework::Core::ModifiersCalculation;
    // The percent share is taken in whole hundreds: 250 / 100 = 2, times 10 is 20, so the sum is
    // 270 and not 275.
    EXPECT_EQ(ModifiersCalculation::GetResult(std::int64_t{250}, std::int64_t{10}, ModifierCalculationType::Add,
                                              ModifierValueType::Percent),
              270);
    // Dividing by a plain zero returns -1 instead of raising an error.
    EXPECT_EQ(ModifiersCalculation::GetResult(std::int64_t{7}, std::int64_t{0}, ModifierCalculationType::Divide,
                                              ModifierValueType::Value),
              -1);
    // The divisor here is the percent share, and 50 / 100 is already 0 in whole numbers, so 3
    // percent of 50 becomes a zero divisor.
    EXPECT_EQ(ModifiersCalculation::GetResult(std::int64_t{50}, std::int64_t{3}, ModifierCalculationType::Divide,
                                              ModifierValueType::Percent),
              0);  // a zero divisor gives 0
    // Only `value` is set, so 10 + 5 = 15 also pins the defaults: add, by plain value.
    SelmFramework::Core::DefaultLongModifier m;
    m.value = 5;
    std::int64_t v = 10;
    m.Modify(v);
    EXPECT_EQ(v, 15);
}

class PoolTest : public ::testing::Test {
protected:
    engine::Engine engine;
};

// One object makes a round trip first, which shows reuse and the double release check. Eleven
// objects are then released into a pool that keeps ten.
TEST_F(PoolTest, ReusesTheLastReleasedKeepsAtMostMaxSizeAndResetsRotation) {
    auto prefab = engine::GameObject::CreateTemplate("Coin");
    GameObjectPool pool;
    pool.prefab = prefab.get();
    pool.collectionCheck = true;
    pool.OnEnable();
    engine::GameObject* a = pool.Get();
    // A half turn about the y axis, so the identity rotation seen after the next `Get` can only
    // come from a reset.
    a->transform()->SetLocalRotation(glm::quat(0.f, 0.f, 1.f, 0.f));
    pool.Release(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_THROW(pool.Release(a), ZEMTFramework::Core::InvalidOperationException);
    engine::GameObject* again = pool.Get();
    EXPECT_EQ(again, a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform()->localRotation(), glm::quat(1.f, 0.f, 0.f, 0.f));

    // `a` is still taken out here, so the ten further `Get` calls cannot return it and the list
    // holds eleven different objects.
    std::vector<engine::GameObject*> items{a};
    for (int i = 0; i < 10; ++i) items.push_back(pool.Get());
    for (auto* item : items) pool.Release(item);
    EXPECT_EQ(pool.CountInactive(), 10u);
    // The eleventh release finds ten objects already kept, so that last object is destroyed
    // instead of stored.
    EXPECT_TRUE(items.back()->IsDestroyed());
}

TEST(SerializableDictionaryTest, RoundTripsAndRefusesMismatchedLists) {
    Scripts::SerializableDictionary<int, int> map;
    // Key 1 appears twice. The later value wins, which leaves two entries with 1 mapped to 3, and
    // serializing then writes two keys back.
    map.keys = {1, 2, 1};
    map.values = {1, 2, 3};
    map.OnAfterDeserialize();
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map[1], 3);
    map.OnBeforeSerialize();
    EXPECT_EQ(map.keys.size(), 2u);
    map.keys = {1, 2};
    map.values = {1, 2, 3};
    try {
        map.OnAfterDeserialize();
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Keys and values count mismatch!");
    }
    // The two entries from before are gone as well: a failed load leaves the map empty, not with
    // its old content.
    EXPECT_TRUE(map.empty());
}

}  // namespace
