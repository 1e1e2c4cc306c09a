/*
 * Checks how modifier containers turn a base value or an input into a result, and when they
 * compute it afresh. Modifiers sit in one list per operation, and the lists run in a fixed order:
 * add, subtract, multiply, divide. One kind of container keeps its own base value and caches the
 * result until it is marked dirty; the other takes the input by reference and remembers the last
 * one. The tests read a value first where they need a clean container, then change it and look at
 * the dirty mark or at the number of runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "components/counters/ModifiersContainer.h"
#include "components/counters/OutModifiersContainer.h"
#include "core/base/Exceptions.h"
#include "core/counters/DefaultModifiers.h"

namespace ZEMTFramework::Core {
namespace {

using Op = ModifierCalculationType;
using Kind = ModifierValueType;

// Each call draws a new GUID, so two modifiers with equal numbers still count as different. A test
// that needs a duplicate has to pass the same pointer twice. The id is a separate key that several
// modifiers may share.
std::shared_ptr<DefaultFloatModifier> Mod(float v, Op op, Kind kind = Kind::Value, int id = 0) {
    return std::make_shared<DefaultFloatModifier>(v, op, kind, Guid::NewGuid(), id);
}

// Counts its applications.
struct CountingModifier : DefaultFloatModifier {
    using DefaultFloatModifier::DefaultFloatModifier;
    // Mutable because Modify is const, yet the tests need to see whether a container computed
    // again or answered from memory.
    mutable int runs = 0;
    void Modify(float& v) const override {
        ++runs;
        DefaultFloatModifier::Modify(v);
    }
};

TEST(ModifiersContainerTest, ListsRunByOperationWhateverTheAddOrder) {
    ModifiersFloatContainer c;
    c.SetBaseValue(100);
    c.AddModifier(Guid::NewGuid(), Mod(2, Op::Multiply));
    c.AddModifier(Guid::NewGuid(), Mod(10, Op::Add));
    // Addition runs before multiplication: (100 + 10) * 2 = 220. In the order of adding it would
    // be 210.
    EXPECT_FLOAT_EQ(c.GetCalculatedValue(), 220);

    ModifiersIntContainer ints;
    ints.SetBaseValue(100);
    ints.AddModifier(Guid::NewGuid(), std::make_shared<DefaultIntModifier>(2, Op::Multiply, Kind::Value));
    ints.AddModifier(Guid::NewGuid(), std::make_shared<DefaultIntModifier>(5, Op::Subtract, Kind::Value));
    // (100 - 5) * 2 = 190, where the order of adding would give 195.
    EXPECT_EQ(ints.GetCalculatedValue(), 190);

    // A failed division gives -1 and the next division works on it.
    ModifiersFloatContainer div;
    div.SetBaseValue(100);
    // Within one list the order of adding counts: 100 / 0 gives -1, then -1 / 2 = -0.5. Swapped,
    // the failing division would come last and leave -1.
    div.AddModifier(Guid::NewGuid(), Mod(0, Op::Divide));
    div.AddModifier(Guid::NewGuid(), Mod(2, Op::Divide));
    EXPECT_FLOAT_EQ(div.GetCalculatedValue(), -0.5f);
}

TEST(ModifiersContainerTest, PercentOfTheRunningResultOrOfTheBase) {
    ModifiersFloatContainer running;
    BaseValueModifiersFloatContainer onBase;
    for (ModifiersContainer<float>* c : std::vector<ModifiersContainer<float>*>{&running, &onBase}) {
        c->SetBaseValue(100);
        c->AddModifier(Guid::NewGuid(), Mod(10, Op::Add, Kind::Percent));
        c->AddModifier(Guid::NewGuid(), Mod(10, Op::Add, Kind::Percent));
    }
    // The second 10 percent is taken of 110 here, giving 121, but of the base of 100 in the other
    // container, giving 120.
    EXPECT_FLOAT_EQ(running.GetCalculatedValue(), 121);
    EXPECT_FLOAT_EQ(onBase.GetCalculatedValue(), 120);

    // On the base: a plain addition takes the running result, everything
    // else adds its effect on the base.
    onBase.AddModifier(Guid::NewGuid(), Mod(5, Op::Add));
    onBase.AddModifier(Guid::NewGuid(), Mod(10, Op::Subtract, Kind::Percent));
    // Doubling the base adds 200 - 100 = 100, and the division by 4 below adds 25 - 100 = -75.
    onBase.AddModifier(Guid::NewGuid(), Mod(2, Op::Multiply));
    onBase.AddModifier(Guid::NewGuid(), Mod(4, Op::Divide));
    // 100 + 10 + 10 + 5 - 10 + 100 - 75
    EXPECT_FLOAT_EQ(onBase.GetCalculatedValue(), 140);
}

TEST(ModifiersContainerTest, CacheFollowsOnlyTheContainersOwnChanges) {
    ModifiersFloatContainer c;
    c.SetBaseValue(100);
    auto add = Mod(10, Op::Add);
    c.AddModifier(Guid::NewGuid(), add);
    EXPECT_FLOAT_EQ(c.GetCalculatedValue(), 110);

    // The modifier does not tell the container about its new value, so whoever changes it has to
    // call SetDirty or ask for a forced calculation.
    add->SetValue(50);  // unseen until marked dirty
    EXPECT_FLOAT_EQ(c.GetCalculatedValue(), 110);
    c.SetDirty();
    EXPECT_FLOAT_EQ(c.GetCalculatedValue(), 150);
    add->SetValue(1);
    EXPECT_FLOAT_EQ(c.GetForceCalculatedValue(), 101);

    c.Clear();  // the cache stays valid
    // The list is empty, yet the old 101 is still served; Reset below is the call that leads back
    // to the base.
    EXPECT_FLOAT_EQ(c.GetCalculatedValue(), 101);
    EXPECT_TRUE(c.GetModifiers().empty());
    c.AddModifier(Guid::NewGuid(), add);
    c.Reset();
    EXPECT_FLOAT_EQ(c.GetCalculatedValue(), 100);
}

TEST(ModifiersContainerTest, UniqueAddLooksAtTheGuidOnly) {
    ModifiersFloatContainer c;
    c.SetBaseValue(10);
    const Guid ownerA = Guid::NewGuid(), ownerB = Guid::NewGuid();
    auto m = Mod(5, Op::Add);
    c.AddUniqueModifier(ownerA, m);
    // This read also clears the dirty mark, without which the check after the refused add would
    // prove nothing.
    EXPECT_FLOAT_EQ(c.GetCalculatedValue(), 15);
    c.AddUniqueModifier(ownerB, m);  // refused: not even marked dirty
    EXPECT_FALSE(c.IsDirty());
    c.AddUniqueModifier(ownerA, Mod(5, Op::Add));  // another GUID of the same owner is fine
    EXPECT_FLOAT_EQ(c.GetCalculatedValue(), 20);
    c.AddModifier(ownerB, m);  // a plain add allows duplicates
    EXPECT_EQ(c.GetModifiers().size(), 3u);
}

TEST(ModifiersContainerTest, RemovalForms) {
    const Guid ownerA = Guid::NewGuid(), ownerB = Guid::NewGuid();
    // The first two modifiers share kind id 7 but have different GUIDs and lists, which tells
    // removal by id from removal by GUID.
    auto m = Mod(1, Op::Add, Kind::Value, 7);
    auto mul = Mod(2, Op::Multiply, Kind::Value, 7);
    auto other = Mod(3, Op::Subtract, Kind::Value, 8);
    // A, A, B of m in the add list; mul twice; other once.
    auto fill = [&](ModifiersFloatContainer& c) {
        c.AddModifier(ownerA, m);
        c.AddModifier(ownerA, m);
        c.AddModifier(ownerB, m);
        c.AddModifier(ownerA, mul);
        c.AddModifier(ownerB, mul);
        c.AddModifier(ownerA, other);
    };
    // The key is the number of the operation: 0 for add, 1 for subtract, 2 for multiply.
    auto count = [](const ModifiersFloatContainer& c, int key) { return c.Modifiers()[key].size(); };
    // The three numbers are what must be left in each list, starting from 3, 1 and 2.
    struct Case {
        const char* name;
        std::function<void(ModifiersFloatContainer&)> remove;
        std::size_t add, sub, mul;
    };
    // The argument count decides what a GUID means: alone it is the owner, with a flag it is the
    // modifier. The flag limits a removal to the first match in each list, so id 7 with true takes
    // one from add and one from multiply, leaving 2, 1 and 1.
    const Case cases[] = {
        {"owner and modifier", [&](auto& c) { c.RemoveModifier(ownerA, m, false); }, 1, 1, 2},
        {"owner and modifier, first only", [&](auto& c) { c.RemoveModifier(ownerA, m, true); }, 2, 1, 2},
        {"owner and modifier, only its own list",
         [&](auto& c) { c.RemoveModifier(ownerA, Mod(0, Op::Multiply), false); }, 3, 1, 2},
        {"guid, every owner", [&](auto& c) { c.RemoveModifier(m->ModifierGuid(), false); }, 0, 1, 2},
        {"guid, first of each list", [&](auto& c) { c.RemoveModifier(mul->ModifierGuid(), true); }, 3, 1, 1},
        {"kind id across lists", [&](auto& c) { c.RemoveModifier(7, false); }, 0, 1, 0},
        {"kind id, first of each list", [&](auto& c) { c.RemoveModifier(7, true); }, 2, 1, 1},
        {"owner", [&](auto& c) { c.RemoveModifier(ownerA); }, 1, 0, 1},
        {"nothing matches", [&](auto& c) { c.RemoveModifier(Guid::NewGuid()); }, 3, 1, 2},
    };
    for (const auto& cs : cases) {
        ModifiersFloatContainer c;
        fill(c);
        // Reading the value makes the container clean, so a dirty mark afterwards can only come
        // from the removal.
        c.GetCalculatedValue();
        cs.remove(c);
        EXPECT_EQ(count(c, 0), cs.add) << cs.name;
        EXPECT_EQ(count(c, 1), cs.sub) << cs.name;
        EXPECT_EQ(count(c, 2), cs.mul) << cs.name;
        EXPECT_TRUE(c.IsDirty()) << cs.name;  // marked even when nothing went
    }
    // The owner-and-modifier removal keeps the other owner's copy.
    ModifiersFloatContainer c;
    fill(c);
    c.RemoveModifier(ownerA, m, false);
    EXPECT_EQ(c.Modifiers()[0][0].ModifiersOwner, ownerB);
}

TEST(ModifiersContainerTest, AnOperationOutsideTheFourIsRefusedWithoutChange) {
    ModifiersFloatContainer c;
    c.SetBaseValue(3);
    // Read first, so that the clean state at the end shows that the refused adds left the mark
    // alone.
    EXPECT_FLOAT_EQ(c.GetCalculatedValue(), 3);
    auto bad = Mod(1, static_cast<Op>(4));
    EXPECT_THROW(c.AddModifier(Guid::NewGuid(), bad), KeyNotFoundException);
    EXPECT_THROW(c.AddUniqueModifier(Guid::NewGuid(), bad), KeyNotFoundException);
    EXPECT_THROW(c.AddModifier(Guid::NewGuid(), nullptr), ArgumentNullException);
    EXPECT_TRUE(c.GetModifiers().empty());
    EXPECT_FALSE(c.IsDirty());
    // The predicate accepts anything, so false means that no list holds an entry.
    EXPECT_FALSE(c.Contains([](const IModifier<float>&) { return true; }));
}

TEST(OutModifiersContainerTest, RemembersOneInputAndAllowsOneUniquePerOwner) {
    OutModifiersContainer<IModifier<float>, float> c;
    const Guid ownerA = Guid::NewGuid(), ownerB = Guid::NewGuid();
    auto counting = std::make_shared<CountingModifier>(10, Op::Add, Kind::Value, Guid::NewGuid());
    c.AddUniqueModifier(ownerA, counting);
    c.AddUniqueModifier(ownerA, Mod(99, Op::Add));      // same owner, same list: refused
    c.AddUniqueModifier(ownerB, counting);              // same GUID: refused
    c.AddUniqueModifier(ownerA, Mod(2, Op::Multiply));  // another list is fine

    float v = 5;
    c.GetCalculatedValue(v);
    // (5 + 10) * 2 = 30; neither the 99 nor a second copy of the 10 got in.
    EXPECT_FLOAT_EQ(v, 30);
    float again = 5;
    c.GetCalculatedValue(again);
    EXPECT_FLOAT_EQ(again, 30);
    // The same input of 5 was answered from memory, so the modifier ran once for two calls.
    EXPECT_EQ(counting->runs, 1);
    float other = 6;
    c.GetCalculatedValue(other);
    EXPECT_FLOAT_EQ(other, 32);
    EXPECT_EQ(counting->runs, 2);

    c.RemoveModifier(ownerB, counting);  // not ownerB's
    float same = 6;
    c.GetCalculatedValue(same);
    EXPECT_EQ(counting->runs, 3);  // a removal marks dirty all the same
    c.RemoveModifier(ownerA, counting);
    float after = 6;
    c.GetCalculatedValue(after);
    // Only the multiplication is left: 6 * 2 = 12.
    EXPECT_FLOAT_EQ(after, 12);
    c.RemoveModifier(ownerA);
    float none = 6;
    c.GetCalculatedValue(none);
    EXPECT_FLOAT_EQ(none, 6);
}

TEST(OutModifiersContainerTest, HolderComponentMakesContainersByKey) {
    struct Holder : OutModifiersFloatHolderComponent {
        std::size_t Keys() const { return outModifiers.size(); }
    } holder;
    float v = 4;
    // A key without a container leaves the value as it came.
    holder.Calculate(1, v);
    EXPECT_FLOAT_EQ(v, 4);
    const Guid owner = Guid::NewGuid();
    auto add = Mod(1, Op::Add);
    holder.RemoveModifier(1, owner, add);  // no container: nothing made
    EXPECT_EQ(holder.Keys(), 0u);
    holder.AddModifier(1, owner, add);
    holder.AddUniqueModifier(2, owner, Mod(3, Op::Multiply));
    holder.Calculate(1, v);
    // The result is written back into v, so 4 + 1 = 5; key 2 has its own list and gives 4 * 3 =
    // 12.
    EXPECT_FLOAT_EQ(v, 5);
    float w = 4;
    holder.Calculate(2, w);
    EXPECT_FLOAT_EQ(w, 12);
    holder.Reset();
    // Reset empties the containers but keeps them under their keys.
    EXPECT_EQ(holder.Keys(), 2u);
    float x = 4;
    holder.Calculate(1, x);
    EXPECT_FLOAT_EQ(x, 4);
}

}  // namespace
}  // namespace ZEMTFramework::Core
