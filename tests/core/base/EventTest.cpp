#include "core/base/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/EventBinding.h"

using ZEMTFramework::Core::Event;
using ZEMTFramework::Core::EventBinding;
using ZEMTFramework::Core::EventSubscription;

TEST(EventTest, CallsInSubscriptionOrderAndRemovesOneSubscriptionByHandle) {
    Event<int> ev;
    std::vector<std::string> calls;
    auto a = ev.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    ev.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    // The same function twice is two subscriptions.
    auto a2 = ev.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    ev.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a1"}));

    EXPECT_TRUE(ev.Unsubscribe(a2));
    EXPECT_FALSE(ev.Unsubscribe(a2));  // spent handle
    EXPECT_FALSE(ev.Unsubscribe(EventSubscription{}));
    calls.clear();
    ev.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b2"}));
    EXPECT_EQ(ev.SubscriberCount(), 2u);
    (void)a;

    ev.Clear();
    EXPECT_FALSE(ev.HasSubscribers());
    calls.clear();
    ev.Invoke(3);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(ev.Subscribe(nullptr));
}

TEST(EventTest, ChangesDuringRaiseAreSafe) {
    Event<> ev;
    std::vector<std::string> calls;
    EventSubscription self, other, late;
    // Unsubscribes itself while it runs; its captures must stay valid.
    self = ev.Subscribe([&, tag = std::string("self-with-a-long-capture-to-defeat-sbo")] {
        calls.push_back(tag.substr(0, 4));
        ev.Unsubscribe(self);
    });
    // Removes the one after it (not yet called this raise) and adds a new one.
    ev.Subscribe([&] {
        calls.push_back("remover");
        ev.Unsubscribe(other);
        if (!late) late = ev.Subscribe([&] { calls.push_back("late"); });
    });
    other = ev.Subscribe([&] { calls.push_back("other"); });

    ev.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "remover"}));
    calls.clear();
    ev.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "late"}));
    EXPECT_EQ(ev.SubscriberCount(), 2u);
}

TEST(EventTest, NestedRaiseAndClearInsideRaise) {
    Event<int> ev;
    std::vector<int> seen;
    ev.Subscribe([&](int v) {
        seen.push_back(v);
        if (v == 1) ev.Invoke(2);
    });
    ev.Subscribe([&](int v) {
        seen.push_back(v * 10);
        if (v == 1) ev.Clear();
    });
    ev.Subscribe([&](int v) { seen.push_back(v * 100); });
    ev.Invoke(1);
    // Inner raise runs fully first; the outer one stops at the Clear.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 20, 200, 10}));
    EXPECT_FALSE(ev.HasSubscribers());
    seen.clear();
    ev.Invoke(1);
    EXPECT_TRUE(seen.empty());
}

// A binding cancels on the event it was made on, and binding again first
// cancels what it held.
TEST(EventTest, ABindingCancelsOnItsOwnEventAndRebindingLeavesTheFirst) {
    Event<int> first, second;
    std::vector<int> heard;
    EventBinding<int> binding;
    EXPECT_FALSE(binding.IsBound());
    binding.Bind(first, [&](int v) { heard.push_back(v); });
    EXPECT_TRUE(binding.IsBound());
    first.Invoke(1);

    binding.Bind(second, [&](int v) { heard.push_back(10 * v); });
    EXPECT_FALSE(first.HasSubscribers());
    first.Invoke(2);
    second.Invoke(3);

    binding.Unbind();
    EXPECT_FALSE(binding.IsBound());
    EXPECT_FALSE(second.HasSubscribers());
    second.Invoke(4);
    binding.Unbind();  // twice is harmless
    EXPECT_EQ(heard, (std::vector<int>{1, 30}));
}
