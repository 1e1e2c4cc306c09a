/*
 * Drives a world frame by frame to pin down when deferred work happens. Waits are sent as global
 * commands, stored by the world's waiting system, counted down by each frame's delta and fired
 * from inside the frame. Commands queued from any thread are held by CommandQueueManager until the
 * frame's PreFinishUpdate and then reach the ordinary global reactors. A WaitingCommand instead
 * sends its stored command whenever NowYourTime is called with a world index.
 */
#include <memory>
#include <thread>
#include <vector>

#include "commands/queue/CommandQueueManager.h"
#include "commands/queue/WaitingCommand.h"
#include "commands/queue/WaitingCommandsSystems.h"
#include "support/UpdateTestKit.h"

namespace UpdateTests {
namespace {

using Commands::WaitAndCallbackCommand;
using Commands::WaitAndEntityCallbackCommand;

class WaitingCommandsTest : public UpdateTest {
protected:
    // The world exposes the system through a more general type; the cast opens up its two lists,
    // plain waits and entity waits.
    WaitingCommandsSystems& Waits() { return static_cast<WaitingCommandsSystems&>(*world->waitingCommandsSystems); }
};

TEST_F(WaitingCommandsTest, PlainWaitFiresOnTheTickItsTimerReachesZero) {
    struct Case {
        float timer, delta;
        int expectedFrame;
    };
    // Timers at or below zero still wait for the first frame. 0.5 at 0.2 goes 0.3, 0.1, -0.1 and
    // fires on frame 3; 0.4 at 0.2 reaches exactly 0 on frame 2, which is enough.
    for (const Case c : {Case{0.f, 0.f, 1}, Case{-1.f, 0.02f, 1}, Case{0.5f, 0.2f, 3}, Case{0.4f, 0.2f, 2}}) {
        // Frame 0 stands for the moment of sending, so a wait that fired at once would record 0
        // and fail the case.
        int frame = 0, firedAt = 0, fired = 0;
        world->Command(WaitAndCallbackCommand(c.timer, [&] {
            firedAt = frame;
            ++fired;
        }));
        // Runs past the latest expected frame, so that a second firing would be counted.
        for (frame = 1; frame <= 5; ++frame) Frame(c.delta);
        EXPECT_EQ(firedAt, c.expectedFrame) << c.timer << " at " << c.delta;
        EXPECT_EQ(fired, 1);
        EXPECT_TRUE(Waits().Waits().empty());
    }
}

TEST_F(WaitingCommandsTest, WaitsSentFromCallbacksJoinBehindThePass) {
    std::vector<std::string> log;
    int frame = 0;
    auto at = [&](const char* what) { log.push_back(std::string(what) + "@" + std::to_string(frame)); };
    WaitAndCallbackCommand fromPlain(0.f, [&] {
        at("plain");
        world->Command(WaitAndCallbackCommand(0.f, [&] { at("after plain"); }));
    });
    world->Command(fromPlain);
    WaitAndEntityCallbackCommand fromEntity;
    fromEntity.IsOnRun = true;
    fromEntity.CallBack = [&](Entity*) {
        at("entity");
        world->Command(WaitAndCallbackCommand(0.f, [&] { at("after entity"); }));
    };
    world->Command(fromEntity);
    for (frame = 1; frame <= 3; ++frame) Frame();
    // Entity waits run before plain ones, although the plain wait was sent first. A plain wait
    // sent from the entity callback therefore joins in time for the same frame's plain pass, while
    // one sent during the plain pass is left for the next frame.
    EXPECT_EQ(log, (std::vector<std::string>{"entity@1", "plain@1", "after entity@1", "after plain@2"}));
}

TEST_F(WaitingCommandsTest, EqualEntityWaitsFireOnceEachAndLeaveTheNextTick) {
    Entity* waiter = NewEntity();
    int calls = 0;
    Entity* seen = nullptr;
    WaitAndEntityCallbackCommand wait;
    wait.IsOnRun = true;
    wait.CallBackWaiter = waiter;
    wait.CallBack = [&](Entity* e) {
        seen = e;
        ++calls;
    };
    // Equal waits are not merged: all three sends below end up as separate entries.
    WaitAndEntityCallbackCommand later = wait;  // equal to the first
    later.Timer = 0.05f;
    WaitAndEntityCallbackCommand idle = wait;
    idle.IsOnRun = false;
    world->Command(wait);
    world->Command(later);
    world->Command(idle);
    // The later wait goes 0.03, 0.01, -0.01 and so fires on the third frame; the fourth frame is
    // needed to take it off the list.
    Frame(0.02f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, waiter);
    EXPECT_EQ(Waits().EntityWaits().size(), 3u);  // the fired one stays a tick
    Frame(0.02f);
    EXPECT_EQ(Waits().EntityWaits().size(), 2u);
    Frame(0.02f);
    Frame(0.02f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Waits().EntityWaits().size(), 1u);  // the idle one never runs
}

TEST_F(WaitingCommandsTest, ThrowingCallbackDoesNotFireAgain) {
    int calls = 0;
    world->Command(WaitAndCallbackCommand(0.f, [&] {
        ++calls;
        throw std::runtime_error("callback failed");
    }));
    // The exception passes out of the frame. The wait must leave the list even though its callback
    // did not return normally, or the following frames would fire it again.
    EXPECT_THROW(Frame(), std::runtime_error);
    Frame();
    Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Waits().Waits().empty());
}

// Thread and Seq let the reader check order within each sender without expecting any order between
// senders.
struct Queued : IGlobalCommand {
    int Thread = 0;
    int Seq = 0;
};

struct QueueReader : BaseSystem, IReactGlobalCommand<Queued> {
    std::vector<Queued> got;
    void InitSystem() override {}
    void CommandGlobalReact(const Queued& command) override { got.push_back(command); }
};

TEST_F(WaitingCommandsTest, CommandsFromEightThreadsArriveAtPreFinishInOrderPerThread) {
    Entity* e = NewEntity();
    auto reader = std::make_shared<QueueReader>();
    e->AddZemtSystem(reader);
    world->AddGlobalReactCommand<Queued>(reader.get());
    constexpr int threads = 8, each = 500;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([this, t] {
            for (int i = 0; i < each; ++i)
                CommandQueueManager<Queued>::AddToQueue(world, Queued{.Thread = t, .Seq = i});
        });
    // All workers finish before the frame starts, so the full 4000 commands are queued by then and
    // the count below is exact.
    for (auto& w : workers) w.join();
    // The phases are called one by one instead of through Frame, to look at the reader just before
    // PreFinishUpdate.
    GlobalUpdateSystem* h = world->GetGlobalUpdateSystem();
    h->Update();  // the first use came from a worker: the manager joins here
    h->UpdateDelta(0.02f);
    h->LateUpdate();
    EXPECT_TRUE(reader->got.empty());
    h->PreFinishUpdate.Invoke();
    ASSERT_EQ(reader->got.size(), static_cast<std::size_t>(threads * each));
    std::vector<int> next(threads, 0);
    // next holds the number expected from each thread; a lost, repeated or swapped command breaks
    // that thread's run, while interleaving between threads is allowed.
    for (const Queued& q : reader->got) EXPECT_EQ(q.Seq, next[q.Thread]++) << "thread " << q.Thread;
    // Queued during the flush: the next frame.
    reader->got.clear();
    // Sent after this frame's PreFinishUpdate has run, so the following Frame delivers it.
    CommandQueueManager<Queued>::AddToQueue(world, Queued{.Thread = 0, .Seq = 0});
    Frame();
    EXPECT_EQ(reader->got.size(), 1u);
}

TEST_F(WaitingCommandsTest, DeadWorldIsLoggedAndAReusedIndexGetsAFreshQueue) {
    World* second = EntityManager::AddWorld();
    const int index = second->GetIndex();
    // Still waiting when its world is removed; it must not turn up in the world that takes over
    // the index.
    CommandQueueManager<Queued>::AddToQueue(second, Queued{.Seq = 1});
    EntityManager::RemoveWorld(second);
    CommandQueueManager<Queued>::AddToQueue(second, Queued{.Seq = 2});
    EXPECT_TRUE(debug->Has("E:[CommandQueueManager] we try send command to dead world"));

    World* reused = EntityManager::AddWorld();
    ASSERT_EQ(reused->GetIndex(), index);
    if (!reused->IsInited()) reused->Init();
    Entity* e = Entity::Get(reused, "Reader");
    auto reader = std::make_shared<QueueReader>();
    e->AddZemtSystem(reader);
    e->Init();
    reused->AddGlobalReactCommand<Queued>(reader.get());
    CommandQueueManager<Queued>::AddToQueue(reused, Queued{.Seq = 3});
    Frame(reused);
    // One command, numbered 3: neither the one left in the old queue nor the one sent to the dead
    // world came through.
    ASSERT_EQ(reader->got.size(), 1u);
    EXPECT_EQ(reader->got[0].Seq, 3);
}

TEST_F(WaitingCommandsTest, HeldCommandIsSentEachTimeItsTurnComes) {
    Entity* e = NewEntity();
    auto reader = std::make_shared<QueueReader>();
    e->AddZemtSystem(reader);
    world->AddGlobalReactCommand<Queued>(reader.get());
    WaitingCommand<Queued> held(Queued{.Seq = 9});
    // Sending does not use up the held command, so the second call delivers it again.
    held.NowYourTime(0);
    held.NowYourTime(0);
    // An index without a live world is logged, not thrown, and the count stays at two.
    held.NowYourTime(7);
    EXPECT_EQ(reader->got.size(), 2u);
    EXPECT_TRUE(debug->Has("E:[WaitingCommand] no live world at index 7"));
}

}  // namespace
}  // namespace UpdateTests
