// The lock services fold their holders into one setting per tick, applying
// the requests in the order they were made.
#include <gtest/gtest.h>

#include "game/services/LockService-inl.h"
#include "game/services/LockServices.h"

namespace {

using namespace Game;

class LockServicesTest : public ::testing::Test {
protected:
    std::shared_ptr<SettingValue<bool>> locked = std::make_shared<SettingValue<bool>>(false);
    MoveLockService service{locked};
    int changes = 0;
    void SetUp() override {
        locked->SubscribeValueChanged([this] { ++changes; });
    }
};

TEST_F(LockServicesTest, TwoLockersKeepTheVariableTrueUntilBothRelease) {
    service.AddLocker(1);
    service.AddLocker(2);
    EXPECT_FALSE(locked->GetValue());  // nothing before the tick
    service.UpdateLocal();
    EXPECT_TRUE(locked->GetValue());
    service.RemoveLocker(1);
    service.UpdateLocal();
    EXPECT_TRUE(locked->GetValue());
    service.RemoveLocker(2);
    EXPECT_TRUE(locked->GetValue());
    service.UpdateLocal();
    EXPECT_FALSE(locked->GetValue());
    EXPECT_EQ(changes, 2);
}

TEST_F(LockServicesTest, AHolderCountsOnceHoweverOftenItAdds) {
    service.AddLocker(1);
    service.AddLocker(1);
    service.UpdateLocal();
    service.RemoveLocker(1);
    service.UpdateLocal();
    EXPECT_FALSE(locked->GetValue());
}

// A screen closed and reopened within one frame stays locked.
TEST_F(LockServicesTest, RequestsBetweenTicksApplyInTheOrderMade) {
    service.AddLocker(1);
    service.UpdateLocal();
    service.RemoveLocker(1);
    service.AddLocker(1);
    service.UpdateLocal();
    EXPECT_TRUE(locked->GetValue());
    EXPECT_TRUE(service.HoldsLocker(1));
    // Opened and closed within a frame: never shows, raises nothing.
    service.RemoveLocker(1);
    service.UpdateLocal();
    changes = 0;
    service.AddLocker(2);
    service.RemoveLocker(2);
    service.UpdateLocal();
    EXPECT_FALSE(locked->GetValue());
    EXPECT_EQ(changes, 0);
}

TEST_F(LockServicesTest, AValueWrittenElsewhereLastsOnlyUntilTheNextTick) {
    locked->SetValue(true);
    service.UpdateLocal();
    EXPECT_FALSE(locked->GetValue());
    service.RemoveLocker(42);  // unknown: ignored
    EXPECT_NO_THROW(service.UpdateLocal());
}

}  // namespace

namespace {

struct Holder {
    int id = 0;
};

// Locked while any holder object is in the list.
struct ObjectLock final : Game::LockService<Holder> {
    bool IsLocked() const override { return !Lockers.empty(); }
    bool IsAlive() const override { return true; }
};

TEST(LockServiceTest, ObjectHoldersApplyAdditionsBeforeRemovalsEachTakingOneOccurrence) {
    ObjectLock lock;
    auto a = std::make_shared<Holder>(Holder{1});
    lock.RegisterObject(a);
    lock.RegisterObject(a);
    lock.UnRegisterObject(a);
    EXPECT_FALSE(lock.IsLocked());
    lock.UpdateLocal();
    EXPECT_TRUE(lock.IsLocked());
    EXPECT_EQ(lock.GetObjectsByPredicate([](const Holder& h) { return h.id == 1; }).size(), 1u);
    lock.UnRegisterObject(a);
    lock.UpdateLocal();
    EXPECT_FALSE(lock.IsLocked());
}

}  // namespace
