/*
 * Exercises copying a component into a plain record across threads, and a collection base class
 * that forwards to a contained collection. A request for a live component stays pending until the
 * service's Update packs it on the calling thread; Get then delivers the record. The processor
 * behind the request returns to the pool on an Update that follows the read, so both steps are
 * needed before PooledCount rises.
 */
#include <thread>

#include "core/collections/ProducerConsumerCollectionBase.h"
#include "core/ecs/ComponentProvider-inl.h"
#include "core/types/BaseComponent.h"
#include "core/update/ThreadSafeCopy.h"
#include "support/HealthCopy.h"
#include "support/UpdateTestKit.h"

namespace UpdateTests {
namespace {

using namespace ZEMTFramework::Serialize;

using TestSupport::Health;
using TestSupport::HealthRecord;

TEST_F(UpdateTest, CopyFromAWorkerIsPackedOnTheMainThreadAndItsProcessorReusedAfterReading) {
    Entity* e = NewEntity();
    Health* health = e->GetOrAddComponent<Health>();
    health->Value = 7;
    ThreadSafeCopyService service;
    HealthRecord copied;
    // The worker waits in Get until the main thread has packed the record. Joining before the loop
    // below would leave nobody to call Update, and both threads would wait forever.
    std::thread worker([&] {
        auto copy = CopyExtention::GetThreadSafeCopy<HealthRecord>(health, &service);
        copied = copy.Get();
    });
    // A pooled processor implies that the record was already read, so the loop cannot end before
    // the worker has its value.
    while (service.PooledCount() == 0) {
        service.Update();
        std::this_thread::yield();
    }
    worker.join();
    EXPECT_EQ(copied.Value, 7);
    // One key for taking and giving back: the next request reuses it.
    health->Value = 9;
    auto again = CopyExtention::GetThreadSafeCopy<HealthRecord>(health, &service);
    EXPECT_EQ(service.PooledCount(), 0);
    service.Update();
    service.Update();  // not read yet: not handed to anyone else
    EXPECT_EQ(service.PooledCount(), 0);
    EXPECT_EQ(again.Get().Value, 9);
    service.Update();
    EXPECT_EQ(service.PooledCount(), 1);
}

TEST_F(UpdateTest, CopyOfAGoneComponentIsTheDefaultRecordAtOnce) {
    Entity* e = NewEntity();
    Health* health = e->GetOrAddComponent<Health>();
    health->Value = 3;
    ThreadSafeCopyService service;
    // Health is spelled out because a bare nullptr gives the compiler no component type to deduce.
    EXPECT_EQ((CopyExtention::GetThreadSafeCopy<HealthRecord, Health>(nullptr, &service).Get().Value), 0);
    e->Dispose();
    // No Update runs here: a disposed component completes at once, with 0 instead of the 3 set
    // earlier.
    auto copy = CopyExtention::GetThreadSafeCopy<HealthRecord>(health, &service);
    EXPECT_TRUE(copy.IsCompleted());
    EXPECT_EQ(copy.Get().Value, 0);

    ProcessCopy<HealthRecord, Health> processor;
    const Guid id = processor.InstanceGuid();
    processor.Init(health);
    try {
        processor.Result();
        FAIL() << "result before packing";
    } catch (const InvalidOperationException& ex) {
        EXPECT_STREQ(ex.what(), "You should await until is complete before taking result");
    }
    // The guid belongs to the processor, not to the request, so a second Init keeps it.
    processor.Init(health);
    EXPECT_EQ(processor.InstanceGuid(), id);
}

// Forwards to a vector-backed bag; the derived class doubles what it adds.
struct Bag : IProducerConsumerCollection<int> {
    std::vector<int> items;
    bool TryAdd(const int& item) override {
        items.push_back(item);
        return true;
    }
    bool TryTake(int& item) override {
        if (items.empty()) return false;
        item = items.back();
        items.pop_back();
        return true;
    }
    int Count() const override { return static_cast<int>(items.size()); }
    std::vector<int> ToArray() const override { return items; }
};
struct Doubling : ProducerConsumerCollectionBase<int> {
    explicit Doubling(std::shared_ptr<IProducerConsumerCollection<int>> c)
        : ProducerConsumerCollectionBase(std::move(c)) {}
    // Passes the doubled item on to the base, which stores it in the contained collection: 2 and 5
    // become 4 and 10, and Bag takes from the back, so 10 comes out first.
    bool TryAddCore(const int& item) override { return ProducerConsumerCollectionBase::TryAddCore(item * 2); }
};

TEST(ProducerConsumerTest, InterfaceCallsReachTheOverridesAndTheContainedItems) {
    auto bag = std::make_shared<Bag>();
    Doubling doubling(bag);
    IProducerConsumerCollection<int>& collection = doubling;
    collection.TryAdd(2);
    collection.TryAdd(5);
    EXPECT_EQ(collection.Count(), 2);
    EXPECT_EQ(collection.ToArray(), (std::vector<int>{4, 10}));
    int taken = 0;
    EXPECT_TRUE(collection.TryTake(taken));
    EXPECT_EQ(taken, 10);
    EXPECT_THROW(Doubling(nullptr), ArgumentNullException);
}

}  // namespace
}  // namespace UpdateTests
