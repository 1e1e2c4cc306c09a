/*
 * Checks values that announce their changes, their clamped variant, simple counters and modifier
 * lookups. A write is stored first and then passed to the subscribers in order, but only if the
 * stored value differs from the one before. The clamped variant limits the written value before
 * that comparison, so several different writes can count as no change. The counter and modifier
 * tests stand apart from this and share no state with it.
 */
#include "core/base/ReactiveValue.h"
#include "core/base/ReactiveValueClamped.h"
#include "core/counters/CompositeValueHolder.h"
#include "core/counters/DefaultCounters.h"
#include "core/helpers/UniqueModifiers.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace ZEMTFramework::Core;
using namespace ZEMTFramework::Core::Helpers;

TEST(ReactiveValueTest, AnnouncesOnlyRealChanges) {
    ReactiveValue<int> v(5);
    std::vector<int> a, b;
    v.OnChange.Subscribe([&](int x) { a.push_back(x); });
    v.OnChange.Subscribe([&](int x) { b.push_back(x); });
    v.CurrentValue(5);
    EXPECT_TRUE(a.empty());
    v.CurrentValue(7);
    EXPECT_EQ(v.CurrentValue(), 7);
    // Signal announces the current value without a change, which is why 7 is heard twice after one
    // real write.
    v.Signal();
    EXPECT_EQ(a, (std::vector<int>{7, 7}));
    EXPECT_EQ(b, a);

    // Dispose cuts off the subscribers but leaves the value usable: 9 is stored and nobody hears
    // it.
    v.Dispose();
    v.CurrentValue(9);
    EXPECT_EQ(v.CurrentValue(), 9);
    EXPECT_EQ(a.size(), 2u);
}

TEST(ReactiveValueTest, NullIsAValueOfItsOwn) {
    ReactiveValue<std::optional<std::string>> v;
    std::vector<std::optional<std::string>> seen;
    v.OnChange.Subscribe([&](const std::optional<std::string>& x) { seen.push_back(x); });
    // The value starts out as nullopt, so writing nullopt is no change. Going from "a" back to
    // nullopt later is one.
    v.CurrentValue(std::nullopt);
    EXPECT_TRUE(seen.empty());
    v.CurrentValue("a");
    v.CurrentValue("a");
    v.CurrentValue(std::nullopt);
    EXPECT_EQ(seen, (std::vector<std::optional<std::string>>{"a", std::nullopt}));
}

TEST(ReactiveValueTest, NestedWriteReachesEveryoneBeforeTheOuterWriteGoesOn) {
    ReactiveValue<int> v(0);
    std::vector<std::pair<int, int>> log;  // (subscriber, argument)
    v.OnChange.Subscribe([&](int x) {
        log.emplace_back(1, x);
        // The condition ends the recursion: the nested call arrives with 2 and writes nothing
        // more. The outer write does not store its 1 again afterwards, so 2 remains.
        if (x == 1) v.CurrentValue(2);
    });
    v.OnChange.Subscribe([&](int x) { log.emplace_back(2, x); });
    v.CurrentValue(1);
    // Subscriber 2 hears 2 from the nested write, then the older 1.
    EXPECT_EQ(log, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 2}, {2, 1}}));
    EXPECT_EQ(v.CurrentValue(), 2);
}

TEST(ReactiveValueTest, SubscriberMayUnsubscribeDuringNotification) {
    ReactiveValue<int> v;
    int firstCalls = 0, secondCalls = 0;
    // Declared before Subscribe because the lambda captures it by reference and needs the handle
    // that Subscribe returns.
    EventSubscription first;
    first = v.OnChange.Subscribe([&](int) {
        ++firstCalls;
        v.OnChange.Unsubscribe(first);
    });
    v.OnChange.Subscribe([&](int) { ++secondCalls; });
    v.CurrentValue(1);
    v.CurrentValue(2);
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 2);
}

TEST(ReactiveValueClampedTest, ClampsWritesOnly) {
    ReactiveValueClamped<int> v(15, 0, 10);
    std::vector<int> seen;
    v.OnChange.Subscribe([&](int x) { seen.push_back(x); });
    EXPECT_EQ(v.CurrentValue(), 15);  // the initial value is not clamped

    struct Step {
        int write;
        int stored;
    };
    // Starting from an unclamped 15, the writes store 10, 10, 0 and 4. The second finds 10 already
    // there and is not announced.
    const Step steps[] = {{12, 10}, {11, 10}, {-3, 0}, {4, 4}};
    for (const auto& s : steps) {
        v.CurrentValue(s.write);
        EXPECT_EQ(v.CurrentValue(), s.stored) << "write " << s.write;
    }
    EXPECT_EQ(seen, (std::vector<int>{10, 0, 4}));  // 11 -> 10 was no change

    v.CurrentValue(10);
    // Moving a bound does not touch the stored value or notify. The 10 stays until the next write,
    // and writing the same 10 then stores 5 and announces it, because the comparison uses the
    // clamped value.
    v.SetMax(5);
    EXPECT_EQ(v.CurrentValue(), 10);
    EXPECT_EQ(seen.back(), 10);
    v.CurrentValue(10);
    EXPECT_EQ(v.CurrentValue(), 5);
    EXPECT_EQ(seen.back(), 5);
    EXPECT_EQ(v.Max(), 5);
    EXPECT_EQ(v.Min(), 0);
}

TEST(ReactiveValueClampedTest, UpperBoundWinsWhenBoundsCross) {
    // Max is tested first and a value gets one correction at most, so with crossed bounds a small
    // write can end above Max: 3 becomes 10 although Max is 5.
    ReactiveValueClamped<int> v(0, 10, 5);  // Min > Max
    v.CurrentValue(7);                      // not above Max? 7 > 5: becomes Max
    EXPECT_EQ(v.CurrentValue(), 5);
    v.CurrentValue(3);  // below Min, not above Max: becomes Min
    EXPECT_EQ(v.CurrentValue(), 10);
}

TEST(CountersTest, PlainCountersAndCompositeChain) {
    DefaultIntCounter i(3, 42);
    EXPECT_EQ(i.Value(), 3);
    EXPECT_EQ(i.Id(), 42);
    i.ChangeValue(-5);
    EXPECT_EQ(i.Value(), -2);
    i.SetValue(INT_MAX);
    i.ChangeValue(1);
    EXPECT_EQ(i.Value(), INT_MIN);  // wraps
    EXPECT_EQ(DefaultIntCounter(7).Value(), 0);
    EXPECT_EQ(DefaultIntCounter(7).Id(), 7);

    DefaultFloatCounter f(1.5f, 9);
    f.ChangeValue(0.25f);
    EXPECT_FLOAT_EQ(f.Value(), 1.75f);
    EXPECT_EQ(DefaultFloatCounter().Id(), 0);

    // Both kinds reachable through the untyped interface.
    std::vector<std::unique_ptr<ICounter<>>> counters;
    counters.push_back(std::make_unique<DefaultIntCounter>(1, 10));
    counters.push_back(std::make_unique<DefaultFloatCounter>(2.f, 20));
    // The untyped interface offers the Id but not the value; a cast to the typed interface gets at
    // it, and the wrong value type gives null instead of a conversion.
    ASSERT_NE(dynamic_cast<ICounter<int>*>(counters[0].get()), nullptr);
    EXPECT_EQ(dynamic_cast<ICounter<float>*>(counters[0].get()), nullptr);
    EXPECT_EQ(counters[1]->Id(), 20);

    CompositeValueHolder<float> head, tail;
    EXPECT_EQ(head.Id(), 0);  // no current counter yet
    // The holder keeps a pointer to f, not a copy, and takes its Id from it: 0 without a counter,
    // 9 once f is set.
    head.Current(&f);
    head.Next(&tail);
    tail.Prev(&head);
    EXPECT_EQ(head.Id(), 9);
    EXPECT_EQ(tail.Prev()->Current()->Value(), 1.75f);
    EXPECT_EQ(tail.Next(), nullptr);
}

TEST(UniqueModifiersTest, MatchByModifierGuidOrOwner) {
    struct Entry {
        Guid Owner;
        Guid Modifier;
    };
    const Guid ownerA = Guid::NewGuid(), ownerB = Guid::NewGuid();
    const Guid mod1 = Guid::NewGuid(), mod2 = Guid::NewGuid();
    const std::vector<Entry> entries{{ownerA, mod1}};
    // The lookups take member pointers to find the fields, so they work on any entry type without
    // a common base.
    auto owner = &Entry::Owner;
    auto modifier = &Entry::Modifier;

    // plainMatch is the result of comparing the modifier alone, outMatch that of accepting either
    // the owner or the modifier. The second row, same owner but another modifier, is where the two
    // differ.
    struct Case {
        Guid owner, modifier;
        bool plainMatch, outMatch;
    };
    const Case cases[] = {
        {ownerB, mod1, true, true},    // same modifier, other owner
        {ownerA, mod2, false, true},   // same owner, other modifier
        {ownerB, mod2, false, false},  // nothing in common
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HasModifierWithGuid(entries, c.modifier, modifier), c.plainMatch);
        EXPECT_EQ(HasModifierOfOwnerOrGuid(entries, c.owner, c.modifier, owner, modifier), c.outMatch);
    }
    EXPECT_FALSE(HasModifierWithGuid(std::vector<Entry>{}, mod1, modifier));
}
