/*
 * Ticks the separate update modules by hand or through the engine driver and counts what they
 * call. The reacts and dispatch modules hold delayed actions, predicates and posted actions, and
 * drop each one once it has fired or succeeded. The custom module runs handlers at intervals of
 * game time as routines on a host object, so those tests advance whole frames.
 */
#include <atomic>
#include <thread>
#include <vector>

#include "core/update/UpdateModuleCustom.h"
#include "core/update/UpdateModuleReacts.h"
#include "engine/driver/Engine.h"
#include "support/UpdateTestKit.h"

namespace UpdateTests {
namespace {

TEST(UpdateModuleReactsTest, DelayedActionFiresOnTheTickItsTimeRunsOut) {
    struct Case {
        float delta;
        int expectedTick;
    };
    // A delay of 0.1 is used up on tick 2 in steps of 0.05. In steps of 0.03 it has 0.01 left
    // after tick 3 and fires on tick 4.
    for (const Case c : {Case{0.05f, 2}, Case{0.03f, 4}}) {
        UpdateModuleReacts module;
        int firedAt = 0, tick = 0;
        // The action captures tick by reference and so records the tick it runs on, not the value
        // at registration.
        module.Register(DelayedAction(0.1f, [&] { firedAt = tick; }), true);
        for (tick = 1; tick <= 6; ++tick) module.UpdateLocal(c.delta);
        EXPECT_EQ(firedAt, c.expectedTick) << c.delta;
        EXPECT_EQ(module.DelayedCount(), 0);
    }
}

TEST(UpdateModuleReactsTest, EqualDelayedActionsAreKeptOnceAndRemovalCancels) {
    UpdateModuleReacts module;
    std::vector<int> fired;
    DelayedAction first(0.f, [&] { fired.push_back(1); });
    // Same delay as first but another action, so it must not be taken for a duplicate. Only the
    // repeated registration of first is dropped.
    DelayedAction second(0.f, [&] { fired.push_back(2); });
    DelayedAction cancelled(0.f, [&] { fired.push_back(3); });
    module.Register(first, true);
    module.Register(first, true);
    module.Register(second, true);
    module.Register(cancelled, true);
    module.Register(cancelled, false);
    module.UpdateLocal(0.f);
    EXPECT_EQ(fired, (std::vector<int>{1, 2}));
}

TEST(UpdateModuleReactsTest, PredicateIsCalledEachTickUntilItFirstSucceeds) {
    UpdateModuleReacts module;
    int calls = 0;
    // True on the third call only. A predicate kept after its success would go on counting, up to
    // 6 over the six ticks.
    module.Register(AddUpdateWithPredicate([&] { return ++calls == 3; }), true);
    int dispatched = 0;
    // Registered with false and still dispatched once: for a global command the flag does not mean
    // removal.
    module.Register(DispatchGlobalCommand([&] { ++dispatched; }), false);
    for (int i = 0; i < 6; ++i) module.UpdateLocal(0.1f);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(dispatched, 1);
    EXPECT_EQ(module.PredicatesCount(), 0);
}

TEST(DispatchModuleTest, PredicatesPollUntilTrueAndPostedActionsRunOnTheTickingThread) {
    DispatchModule module;
    int polls = 0;
    module.AddToDispatch([&] { return ++polls == 2; });
    const auto mainId = std::this_thread::get_id();
    std::atomic<int> posted{0};
    std::thread::id ranOn;
    std::thread worker([&] {
        module.AddToDispatch([&] {
            ranOn = std::this_thread::get_id();
            ++posted;
        });
    });
    worker.join();
    // The worker has ended and the action has not run, so posting only queues it, and the tick
    // below runs it on this thread.
    EXPECT_EQ(posted, 0);
    for (int i = 0; i < 4; ++i) module.UpdateLocal();
    EXPECT_EQ(polls, 2);
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(ranOn, mainId);
    EXPECT_EQ(module.PendingPredicates(), 0);
}

struct Host : engine::Behaviour {};

class CustomModuleTest : public ::testing::Test {
protected:
    void SetUp() override { host = engine::GameObject::Create("Host")->AddComponent<Host>(); }
    engine::Engine driver;
    Host* host = nullptr;
};

TEST_F(CustomModuleTest, RoutinesCallEveryIntervalOfGameTimeUntilUnregistered) {
    GlobalUpdateSystem hub;
    hub.InitCustomUpdate(host);
    std::vector<int> calledAt;
    ZEMTFramework::Engine::CustomUpdateCounterHandler counter(2.f,
                                                              [&] { calledAt.push_back(engine::Time::frameCount()); });
    hub.Register(&counter, true);
    // Rounds fall at 2, 4 and 6 s. Stopping at 6.5 s leaves half a second on the near side, so
    // rounding in the summed frame times cannot change the count.
    driver.RunFrames(65, 0.1f);  // 6.5 s
    EXPECT_EQ(calledAt.size(), 3u);
    EXPECT_EQ(counter.GetRoundsPassed(), 3);
    hub.Register(&counter, false);
    // Three more seconds would hold at least one further round if the counter were still
    // registered.
    driver.RunFrames(30, 0.1f);
    EXPECT_EQ(counter.GetRoundsPassed(), 3);
}

TEST_F(CustomModuleTest, SecondAddStopsAndThirdStartsAfresh) {
    UpdateModuleCustom module(host);
    ZEMTFramework::Engine::CustomUpdateHandler handler(0.5f, [] {});
    module.Register(&handler, true);
    driver.RunFrames(16, 0.1f);  // 1.6 s: three rounds
    // Elapsed time grows by whole intervals, so 1.6 s of frames gives 3 x 0.5 = 1.5.
    EXPECT_FLOAT_EQ(handler.GetElapsed(), 1.5f);
    // Adding a handler that is already registered removes it, so registering twice is not harmless
    // here.
    module.Register(&handler, true);
    EXPECT_FALSE(module.IsRegistered(&handler));
    driver.RunFrames(10, 0.1f);
    EXPECT_FLOAT_EQ(handler.GetElapsed(), 1.5f);
    module.Register(&handler, true);
    // The third add begins a new interval. After 0.4 s nothing is due; two more frames make 0.6 s,
    // pass the 0.5 s mark and bring the total to 2.0.
    driver.RunFrames(4, 0.1f);  // less than a full interval
    EXPECT_FLOAT_EQ(handler.GetElapsed(), 1.5f);
    driver.RunFrames(2, 0.1f);
    EXPECT_FLOAT_EQ(handler.GetElapsed(), 2.0f);
    module.Register(&handler, false);
}

}  // namespace
}  // namespace UpdateTests
