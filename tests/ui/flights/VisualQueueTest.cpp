// The visual queue: locks take turns in arrival order and move up as the
// ones ahead of them finish their work.
#include <gtest/gtest.h>

#include <memory>

#include "core/ecs/Ecs.h"
#include "core/ecs/EntityManager.h"
#include "core/ecs/World.h"
#include "core/types/StaticRegistries.h"
#include "engine/driver/Engine.h"
#include "ui/flights/VisualQueue.h"

namespace {

using namespace ZEMTFramework;
using Components::VisualQueueGlobalHolderComponent;
using Components::VisualQueueGlobalSystem;
using Components::VisualQueueLockComponent;

class VisualQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        Core::StaticRegistries::ResetAll();
        Core::EntityManager::RecreateInstance();
        world = Core::EntityManager::Default();
        Core::Entity* queueEntity = world->GetEntityFromPool("Queue");
        queueEntity->AddZemtSystem(std::make_shared<VisualQueueGlobalSystem>());
        queueEntity->Init();
        // The system's binding adds the holder it needs.
        holder = queueEntity->GetComponent<VisualQueueGlobalHolderComponent>();
        ASSERT_NE(holder, nullptr);
    }
    // One frame: the engine's, then the world's update, which runs its jobs.
    void Frame() {
        game.RunFrame(1.f / 60.f);
        world->GetGlobalUpdateSystem()->Update();
    }
    void TearDown() override {
        game.scene().Clear();
        Core::EntityManager::DestroyOwnedInstance();
        Core::StaticRegistries::ResetAll();
    }
    // A source entity holding a lock with one piece of work.
    VisualQueueLockComponent* Source(const std::string& name) {
        Core::Entity* e = world->GetEntityFromPool(name);
        e->Init();
        auto* lock = e->GetOrAddComponent<VisualQueueLockComponent>();
        lock->AddToWaitQueue();
        return lock;
    }

    engine::Engine game;
    Core::World* world = nullptr;
    VisualQueueGlobalHolderComponent* holder = nullptr;
};

TEST_F(VisualQueueTest, LocksMoveUpAsTheOnesAheadFinish) {
    VisualQueueLockComponent* a = Source("A");
    VisualQueueLockComponent* b = Source("B");
    VisualQueueLockComponent* c = Source("C");
    EXPECT_EQ(a->QueueIndex, 0);
    EXPECT_EQ(b->QueueIndex, 1);
    EXPECT_EQ(c->QueueIndex, 2);
    auto headTurn = a->GetWaitForQueue();
    EXPECT_TRUE(headTurn.IsCompleted());  // the head goes on at once
    a->Remove();                          // one of A's two pieces

    auto cTurn = c->GetWaitForQueue();
    b->Remove();
    EXPECT_EQ(holder->CurrentLockQueue.Count(), 2);
    EXPECT_EQ(a->QueueIndex, 0);
    EXPECT_EQ(c->QueueIndex, 1);
    Frame();
    EXPECT_FALSE(cTurn.IsCompleted());

    // Getting the lock again while held keeps its place.
    EXPECT_EQ(c->GetOwner()->GetOrAddComponent<VisualQueueLockComponent>(), c);
    EXPECT_EQ(c->QueueIndex, 1);

    auto allDone = holder->WaitQueueComplete();
    a->Remove();
    EXPECT_EQ(c->QueueIndex, 0);
    Frame();
    EXPECT_TRUE(cTurn.IsCompleted());
    EXPECT_FALSE(allDone.IsCompleted());
    c->Remove();
    c->Remove();
    Frame();
    EXPECT_TRUE(allDone.IsCompleted());
    EXPECT_EQ(holder->CurrentLockQueue.Count(), 0);
}

TEST_F(VisualQueueTest, WaitsOnAnEmptyQueueOrForTheHeadEndAtOnceAndTheQueueFollowsItsLocks) {
    EXPECT_TRUE(holder->WaitQueueComplete().IsCompleted()) << "an empty queue is complete without waiting";

    VisualQueueLockComponent* a = Source("A");
    VisualQueueLockComponent* b = Source("B");
    ASSERT_EQ(holder->CurrentLockQueue.Count(), 2);
    EXPECT_EQ(holder->CurrentLockQueue[0], a);
    EXPECT_EQ(holder->CurrentLockQueue[1], b);
    auto bTurn = b->GetWaitForQueue();
    EXPECT_FALSE(bTurn.IsCompleted());

    // A dies with its lock: the lock leaves the queue and B has its turn.
    a->GetOwner()->Dispose();
    Frame();
    EXPECT_EQ(holder->CurrentLockQueue.Count(), 1);
    EXPECT_EQ(b->QueueIndex, 0);
    EXPECT_TRUE(bTurn.IsCompleted());
}

TEST_F(VisualQueueTest, WithoutTheQueueSystemEveryLockHasItsTurnAtOnce) {
    Core::StaticRegistries::ResetAll();
    Core::EntityManager::RecreateInstance();
    world = Core::EntityManager::Default();
    VisualQueueLockComponent* a = Source("A");
    VisualQueueLockComponent* b = Source("B");
    EXPECT_EQ(a->QueueIndex, 0);
    EXPECT_EQ(b->QueueIndex, 0);
    EXPECT_TRUE(b->GetWaitForQueue().IsCompleted());
}

}  // namespace

namespace {

// The local lock has no queue: it counts its entity's locks and leaves with
// the last one.
TEST_F(VisualQueueTest, ALocalLockLeavesItsEntityWithItsLastLock) {
    Core::Entity* e = world->GetEntityFromPool("Local");
    e->Init();
    auto* lock = e->GetOrAddComponent<Components::VisualLocalLockComponent>();
    lock->AddLock();
    lock->AddLock();
    lock->Remove();
    ASSERT_TRUE(e->HasComponent<Components::VisualLocalLockComponent>());
    EXPECT_EQ(lock->LockCount, 1);
    lock->Remove();
    EXPECT_FALSE(e->HasComponent<Components::VisualLocalLockComponent>());
    EXPECT_EQ(holder->CurrentLockQueue.Count(), 0);  // nothing queued on its account

    // Released without a lock held, it leaves at once.
    auto* again = e->GetOrAddComponent<Components::VisualLocalLockComponent>();
    EXPECT_EQ(again->LockCount, 0);
    again->Remove();
    EXPECT_FALSE(e->HasComponent<Components::VisualLocalLockComponent>());
}

}  // namespace
