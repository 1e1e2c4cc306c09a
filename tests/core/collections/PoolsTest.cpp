/*
 * Tests three ways of reusing objects: rented arrays, a pool of scene views and a generic pool
 * with a factory. A recurring concern is that an object given back twice must not end up with two
 * users, so releases are repeated and mixed on purpose. The view pool runs against a small fake
 * that records state in plain structs, so no engine is needed. Order also matters: views come back
 * last in, first out, while the generic pool hands out the oldest object first.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/bridge/ZEMTSyncPool.h"
#include "core/collections/ObjectPool.h"
#include "core/collections/ZEMTPooledArray.h"

using ::Helpers::ZEMTPooledArray;

TEST(ZEMTPooledArrayTest, RentsInSteppedLengths) {
    // Requests are rounded up to a stepped length: 65 needs the 128 step, 5000 the 8192 step, and
    // zero or less gets 64. The check is "at least", so a longer array would pass too.
    for (auto [asked, atLeast] :
         std::vector<std::pair<int, int>>{{0, 64}, {-3, 64}, {64, 64}, {65, 128}, {129, 256}, {5000, 8192}}) {
        auto array = ZEMTPooledArray<int>::GetArray(asked);
        EXPECT_GE(array.Length(), atLeast) << asked;
        EXPECT_EQ(array.Count(), 0);
        array.Release();
    }
    auto byDefault = ZEMTPooledArray<int>::GetArray();
    EXPECT_GE(byDefault.Length(), 64);
    byDefault.Release();
}

TEST(ZEMTPooledArrayTest, AddStopsAtTheRentedLengthAndQueriesStopAtCount) {
    auto array = ZEMTPooledArray<int>::GetArray(1);
    // Has to be exactly 64, because the loop fills the array completely and the next Add must be
    // the one that fails.
    ASSERT_EQ(array.Length(), 64);
    for (int i = 0; i < 64; ++i) array.Add(i + 1);
    try {
        array.Add(99);
        ADD_FAILURE();
    } catch (const ::Helpers::OverflowException& e) {
        EXPECT_STREQ(e.what(), "pooled array not so big");
    }
    // The refused Add left Count alone. A rented array does not grow, so the length asked for is a
    // hard limit.
    EXPECT_EQ(array.Count(), 64);
    array.Release();

    auto small = ZEMTPooledArray<int>::GetArray(4);
    small.Add(1);
    small.Add(2);
    // Slot 2 is inside the rented length but behind Count = 2. Contains must miss the 3, and
    // FirstOrDefault must return 0 when just this slot would match.
    small.Items[2] = 3;  // behind Count
    EXPECT_TRUE(small.Contains(2));
    EXPECT_FALSE(small.Contains(3));
    EXPECT_EQ(small.FirstOrDefault([](int v) { return v > 1; }), 2);
    EXPECT_EQ(small.FirstOrDefault([](int v) { return v > 2; }), 0);

    auto copy = ZEMTPooledArray<int>::GetCopy(small);
    EXPECT_EQ(copy.Count(), 2);
    EXPECT_NE(copy.Items, small.Items);
    auto fromVector = ZEMTPooledArray<int>::GetCopy(std::vector<int>{});
    EXPECT_EQ(fromVector.Count(), 0);
    // Goes through pointers so that Release runs on the arrays themselves and not on copies of
    // them.
    for (auto* a : {&small, &copy, &fromVector}) a->Release();
}

TEST(ZEMTPooledArrayTest, ReleasedArraysComeBackClearedAndOnlyOnce) {
    auto first = ZEMTPooledArray<std::shared_ptr<int>>::GetArray(100);
    auto item = std::make_shared<int>(5);
    first.Add(item);
    first.Release();
    first.Release();                 // a second release must not put the array in twice
    // Only the local pointer is left. Without clearing, the idle array would keep its old elements
    // alive.
    EXPECT_EQ(item.use_count(), 1);  // cleared on release

    auto a = ZEMTPooledArray<std::shared_ptr<int>>::GetArray(100);
    // Rented while `a` is still out. Had the second release stored the array again, this call
    // could return the same storage, and two users would write over each other.
    auto b = ZEMTPooledArray<std::shared_ptr<int>>::GetArray(100);
    EXPECT_EQ(a.Items, first.Items);
    EXPECT_NE(b.Items, a.Items);
    EXPECT_EQ(a.Items[0], nullptr);
    a.Release();
    b.Release();
}

namespace {

// A view instance of the fake scene: shared so the pool and test see one state.
struct FakeView {
    bool active = true;
    bool destroyed = false;
    std::string parent;
    float x = 0;
};
using View = std::shared_ptr<FakeView>;

// Supplies the operations the pool needs on an instance and a parent, so the pool's logic runs
// without a scene. `made` counts creations and thereby separates reuse from a new instance; it is
// static, so a test that reads it resets it first.
struct FakeTraits {
    using Template = bool;  // the template's active state
    using Node = const std::string*;
    static inline int made = 0;
    static View Instantiate(const Template& active, Node parent) {
        ++made;
        auto v = std::make_shared<FakeView>();
        // A new instance copies the template's state, as the first check on `a` expects; the pool
        // does not activate it.
        v->active = active;
        v->parent = parent ? *parent : "";
        return v;
    }
    static bool IsAlive(const View& v) { return !v->destroyed; }
    // Reads the name without a null check, so the pool may ask this just for a parent that was
    // really given.
    static bool IsAliveNode(const Node& n) { return *n != "destroyed"; }
    static void SetActive(const View& v, bool a) { v->active = a; }
    static void SetParent(const View& v, Node p) { v->parent = p ? *p : ""; }
    static void SetPositionAndRotation(const View& v, const glm::vec3& p, const glm::quat&) { v->x = p.x; }
};
using Pool = ::Helpers::ZEMTSyncPool<View, FakeTraits>;

}  // namespace

TEST(ZEMTSyncPoolTest, ReusesReleasedInstancesLastInFirstOut) {
    FakeTraits::made = 0;
    Pool pool(false);
    const std::string root = "root", dead = "destroyed";
    View a = pool.Get(&root);
    EXPECT_EQ(FakeTraits::made, 1);
    EXPECT_FALSE(a->active);  // the template's state
    EXPECT_EQ(a->parent, "root");
    View b = pool.Get(glm::vec3(3, 0, 0), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(b->x, 3);
    pool.Release(a);
    pool.Release(b, true);
    EXPECT_FALSE(b->active);
    // `dead` names the string that IsAliveNode treats as destroyed, so b comes back without a
    // parent instead of being attached to it.
    EXPECT_EQ(pool.Get(&dead), b);  // last released first; a dead parent is ignored
    EXPECT_EQ(b->parent, "");
    // A reused instance is switched on even though the template is inactive, unlike the freshly
    // made one above.
    EXPECT_TRUE(b->active);
    EXPECT_EQ(pool.Get(glm::vec3(7, 0, 0), glm::quat(1, 0, 0, 0)), a);
    EXPECT_EQ(a->x, 7);
    EXPECT_EQ(FakeTraits::made, 2);
    EXPECT_EQ(pool.Items.Count(), 2);

    // b is destroyed while in use. ReleaseAll empties Items but puts just a back, so a dead
    // instance is not handed out later.
    b->destroyed = true;
    pool.ReleaseAll();
    EXPECT_EQ(pool.Items.Count(), 0);
    EXPECT_EQ(pool.IdleCount(), 1);  // the destroyed one is dropped
}

TEST(ZEMTSyncPoolTest, NoInstanceIsHandedOutTwice) {
    struct Case {
        const char* name;
        // Each case returns the same view by two routes. After that the pool must still give out
        // two different instances and count both as in use.
        void (*releaseTwice)(Pool&, const View&);
    };
    const std::vector<Case> cases{
        {"double release",
         [](Pool& p, const View& v) {
             p.Release(v);
             p.Release(v);
         }},
        {"queued then released",
         [](Pool& p, const View& v) {
             p.ReleaseWithQueue(v);
             p.Release(v);
             p.ProcessReleaseQueue();
         }},
        {"queued twice",
         [](Pool& p, const View& v) {
             p.ReleaseWithQueue(v);
             p.ReleaseWithQueue(v);
             p.ProcessReleaseQueue();
         }},
        {"queued then release all",
         [](Pool& p, const View& v) {
             p.ReleaseWithQueue(v);
             p.ReleaseAll();
             p.ProcessReleaseQueue();
         }},
        {"released, reused, then the stale queue",
         [](Pool& p, const View& v) {
             p.ReleaseWithQueue(v);
             p.Release(v);
             // `other` is still in use, so the idle instance available here is v itself. It is
             // active again when the queue is processed, and its old request must have no effect.
             View again = p.Get();
             p.ProcessReleaseQueue();  // must not take back the instance in use
             p.Release(again);
         }},
    };
    for (const Case& c : cases) {
        Pool pool(true);
        View v = pool.Get();
        View other = pool.Get();
        c.releaseTwice(pool, v);
        // In the release-all case `other` has gone back already, so this line is a second release
        // for it as well.
        pool.Release(other);
        View x = pool.Get();
        View y = pool.Get();
        EXPECT_NE(x, y) << c.name;
        EXPECT_EQ(pool.Items.Count(), 2) << c.name;
    }
}

TEST(ZEMTSyncPoolTest, QueuedReleaseWaitsForProcessing) {
    Pool pool(true);
    View v = pool.Get();
    pool.ReleaseWithQueue(v);
    EXPECT_FALSE(v->active);
    // Queuing hides the view at once but keeps it in Items, so it cannot be reused until the queue
    // is processed.
    EXPECT_EQ(pool.Items.Count(), 1);
    pool.ProcessReleaseQueue();
    EXPECT_EQ(pool.Items.Count(), 0);
    EXPECT_EQ(pool.IdleCount(), 1);
}

TEST(ObjectPoolTest, GeneratesOnlyWhenEmpty) {
    int generated = 0;
    // The factory counts its calls, so 100, 101 and 102 tell which request created the object.
    ZEMTFramework::Core::ObjectPool<int> pool([&] { return 100 + generated++; });
    EXPECT_EQ(pool.GetObject(), 100);
    EXPECT_EQ(pool.GetObject(), 101);
    pool.PutObject(7);
    pool.PutObject(8);
    EXPECT_EQ(pool.Count(), 2);
    EXPECT_EQ(pool.GetObject(), 7);
    int taken = 0;
    EXPECT_TRUE(pool.TryTake(taken));
    EXPECT_EQ(taken, 8);
    // The pool is empty here, yet TryTake succeeds by calling the factory a third time, which
    // gives 102. A true result therefore does not mean that an idle object was found.
    EXPECT_TRUE(pool.TryTake(taken));
    EXPECT_EQ(taken, 102);
    EXPECT_TRUE(pool.ToArrayAndClear().empty());
    pool.TryAdd(1);
    pool.TryAdd(2);
    EXPECT_EQ(pool.ToArrayAndClear(), (std::vector<int>{1, 2}));
    EXPECT_EQ(pool.Count(), 0);
    // A missing factory is rejected on construction, not later when the pool first runs empty.
    EXPECT_THROW(ZEMTFramework::Core::ObjectPool<int>(nullptr), ZEMTFramework::Core::ArgumentNullException);
}
