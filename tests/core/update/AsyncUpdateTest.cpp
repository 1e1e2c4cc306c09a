/*
 * Registers objects with the background update module and watches their call counters from the
 * test thread. Objects with the same interval share a container, one whose owner is disposed is
 * dropped without being called, and unregistering takes effect some time later on the loop's side.
 * The test therefore polls for each change instead of expecting it right after the call.
 */
#include <atomic>
#include <chrono>
#include <thread>

#include "core/update/UpdateModuleAsync.h"
#include "support/UpdateTestKit.h"

namespace UpdateTests {
namespace {

struct Background : IAsyncUpdatable {
    Entity* owner = nullptr;
    int interval;
    // Incremented on a background loop while the test thread reads it, hence atomic.
    std::atomic<int> calls{0};
    explicit Background(Entity* e, int ms) : owner(e), interval(ms) {}
    Entity* GetOwner() const override { return owner; }
    void SetOwner(Entity* e) override { owner = e; }
    int IntervalInMilliseconds() const override { return interval; }
    void UpdateAsyncLocal() override { ++calls; }
};

// Waits for a background condition; the bound only keeps a broken build
// from hanging.
template <typename F>
bool Eventually(F condition) {
    // Sleeps at most 5000 times for 1 ms, so a condition that never holds costs at least five
    // seconds. The return evaluates the condition once more.
    for (int i = 0; i < 5000 && !condition(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return condition();
}

TEST_F(UpdateTest, BackgroundRegistrantsShareOneLoopPerIntervalAndNeedALiveOwner) {
    Entity* alive = NewEntity();
    Entity* dead = NewEntity();
    dead->Dispose();
    Background a(alive, 5), b(alive, 5), other(alive, 2), orphan(dead, 5);
    UpdateModuleAsync module;
    module.Register(&a, true);
    module.Register(&b, true);
    module.Register(&other, true);
    module.Register(&orphan, true);
    // Intervals 5, 5, 2 and 5 make two containers. The 5 ms one comes first because a was
    // registered first.
    EXPECT_EQ(module.ContainersCount(), 2);
    EXPECT_TRUE(Eventually([&] { return a.calls > 2 && b.calls > 2 && other.calls > 2; }));
    EXPECT_EQ(orphan.calls, 0);
    EXPECT_EQ(module.Container(0)->Count(), 2);  // the orphan was dropped
    module.Register(&a, false);
    EXPECT_TRUE(Eventually([&] { return module.Container(0)->Count() == 1; }));
    // Read only after the count has dropped to 1. Before that the loop could still call a, and the
    // comparison below would fail.
    const int frozen = a.calls;
    EXPECT_TRUE(Eventually([&] { return b.calls > frozen + 3; }));
    EXPECT_EQ(a.calls, frozen);
    module.Dispose();
    EXPECT_TRUE(Eventually([&] { return !module.Container(0)->IsRunning() && !module.Container(1)->IsRunning(); }));
}

}  // namespace
}  // namespace UpdateTests
