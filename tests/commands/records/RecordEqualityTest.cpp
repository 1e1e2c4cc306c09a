// Equality, hashing and constructor rules of the records that define them:
// the waits (identity by guid; by callback and entity) and the animation
// check-outs (by event; by owner and event), and the constructor orders.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "commands/records/AnimationCommands.h"
#include "commands/records/GameFlowCommands.h"
#include "commands/records/WaitCommands.h"
#include "core/ecs/Entity.h"

namespace {

using namespace Commands;
using ZEMTFramework::Core::Entity;
using ZEMTFramework::Core::Guid;

TEST(WaitAndCallbackCommand, IsIdentifiedByItsGuidAlone) {
    int calls = 0;
    // The callback captures calls by reference, so the count of 1 below shows that the stored
    // callback is the lambda passed in.
    const WaitAndCallbackCommand made(0.5f, [&] { ++calls; });
    EXPECT_EQ(made.Timer, 0.5f);
    ASSERT_TRUE(made.CallBack);
    made.CallBack();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(made.Commandguid.IsEmpty());

    // Same timer, same callback, new guid: another wait.
    const WaitAndCallbackCommand twin(0.5f, made.CallBack);
    // The constructor that takes a timer and a callback gives each record its own guid, so two
    // waits with equal arguments can be pending side by side and told apart.
    EXPECT_NE(made.Commandguid, twin.Commandguid);
    EXPECT_FALSE(made == twin);

    // Same guid, anything else different: the same wait.
    WaitAndCallbackCommand edited = made;
    edited.Timer = 9.f;
    edited.CallBack = nullptr;
    EXPECT_TRUE(made == edited);
    // Records that compare equal must hash alike, or an unordered container could hold the same
    // wait twice. The edited timer and the cleared callback must therefore stay out of the hash
    // too.
    EXPECT_EQ(std::hash<WaitAndCallbackCommand>{}(made), std::hash<WaitAndCallbackCommand>{}(edited));
    EXPECT_EQ(made.GetHashCode(), edited.GetHashCode());

    // The default record carries the empty guid for the receiver to fill.
    const WaitAndCallbackCommand plain;
    EXPECT_TRUE(plain.Commandguid.IsEmpty());
    EXPECT_EQ(plain.Timer, 0.f);
    EXPECT_FALSE(plain.CallBack);
}

TEST(WaitAndEntityCallbackCommand, EqualByCallbackAndEntityGuid) {
    Entity a(0, nullptr, "A");
    Entity b(1, nullptr, "B");
    Entity aTwin(2, nullptr, "A twin");  // another object with A's GUID
    // aTwin is a separate object at another address. Sharing the guid makes the table below tell
    // comparison by guid from comparison by pointer.
    aTwin.SetGuid(a.GetGUID());

    // f and g have the same empty body but come from separate lambdas. The table expects f to
    // equal its copy and to differ from g, so equality follows the shared callable and not what it
    // does.
    const SharedCallback<void(Entity*)> f = [](Entity*) {};
    const SharedCallback<void(Entity*)> fCopy = f;
    const SharedCallback<void(Entity*)> g = [](Entity*) {};
    const SharedCallback<void(Entity*)> none;

    struct Case {
        const char* name;
        SharedCallback<void(Entity*)> leftCallback;
        Entity* leftWaiter;
        SharedCallback<void(Entity*)> rightCallback;
        Entity* rightWaiter;
        bool equal;
    };
    const std::vector<Case> cases = {
        {"same callback, same entity", f, &a, f, &a, true},
        {"copied callback, same entity", f, &a, fCopy, &a, true},
        {"same callback, entity with the same GUID", f, &a, f, &aTwin, true},
        {"same callback, other entity", f, &a, f, &b, false},
        {"other callback, same entity", f, &a, g, &a, false},
        {"both empty", none, nullptr, none, nullptr, true},
        {"empty callback, same entity", none, &a, none, &a, true},
        {"one empty callback", f, &a, none, &a, false},
        {"one empty entity", f, &a, f, nullptr, false},
        {"one empty entity, other side", f, nullptr, f, &a, false},
    };
    // Each row is compared in both directions, because a null waiter can stand on either side and
    // the result must not depend on which record is asked.
    for (const Case& c : cases) {
        WaitAndEntityCallbackCommand left;
        left.CallBack = c.leftCallback;
        left.CallBackWaiter = c.leftWaiter;
        left.Timer = 1.f;
        left.IsOnRun = true;
        WaitAndEntityCallbackCommand right;
        right.CallBack = c.rightCallback;
        right.CallBackWaiter = c.rightWaiter;
        // The timers are 1 and 7 and the run flags are opposite in each row, so a row that expects
        // equality also proves that these fields are ignored.
        right.Timer = 7.f;  // Timer and IsOnRun take no part
        right.IsOnRun = false;
        EXPECT_EQ(left == right, c.equal) << c.name;
        EXPECT_EQ(right == left, c.equal) << c.name;
        // Hashes are compared just for equal pairs: unequal records may collide, so a difference
        // can't be demanded.
        if (c.equal) {
            EXPECT_EQ(left.GetHashCode(), right.GetHashCode()) << c.name;
        }
    }
}

TEST(SharedCallback, CallsThroughAndIgnoresEmpty) {
    int seen = 0;
    // The capture is by reference, so the original and its copy add to the same total: 2 from the
    // first call and 3 from the copy give 5.
    SharedCallback<void(int)> add = [&](int v) { seen += v; };
    add(2);
    SharedCallback<void(int)> copy = add;
    copy(3);
    EXPECT_EQ(seen, 5);

    // Wrapping an empty std::function must yield an empty callback, equal to a default one.
    // Calling an empty std::function directly would throw std::bad_function_call, whereas this
    // call leaves the total at 5.
    SharedCallback<void(int)> fromEmptyFunction = std::function<void(int)>{};
    EXPECT_FALSE(fromEmptyFunction);
    EXPECT_TRUE(fromEmptyFunction == SharedCallback<void(int)>{});
    fromEmptyFunction(1);  // does nothing
    EXPECT_EQ(seen, 5);
}

TEST(AnimationDoneCheckOut, EqualByEventAlone) {
    struct Case {
        int leftEvent;
        float leftTiming;
        int rightEvent;
        float rightTiming;
        bool equal;
    };
    // The second row varies the timing alone (0.1 against 3.0) and stays equal; the third varies
    // the event alone (5 against 6) and does not.
    const std::vector<Case> cases = {
        {5, 0.1f, 5, 0.1f, true},
        {5, 0.1f, 5, 3.0f, true},
        {5, 0.1f, 6, 0.1f, false},
        {0, 0.f, 0, 0.f, true},
    };
    for (const Case& c : cases) {
        // The left record has a callback and the right has none, so the callback is shown to take
        // no part in equality or in the hash.
        AnimationDoneCheckOut left{.AnimationEventID = c.leftEvent, .Timing = c.leftTiming, .CallBack = [] {}};
        AnimationDoneCheckOut right{.AnimationEventID = c.rightEvent, .Timing = c.rightTiming};
        EXPECT_EQ(left == right, c.equal) << c.leftEvent << " vs " << c.rightEvent;
        if (c.equal) {
            EXPECT_EQ(std::hash<AnimationDoneCheckOut>{}(left), std::hash<AnimationDoneCheckOut>{}(right));
        }
    }
}

TEST(AnimationCycleCheckout, ConstructorOrderAndEquality) {
    std::string log;
    const Guid owner = Guid::NewGuid();
    // Parameters: owner, event, actionTime, clipTime, cycleCount, action,
    // complete, cycleComplete.
    AnimationCycleCheckout made(
        owner, 42, 0.25f, 1.5f, 3, [&] { log += "action "; }, [&] { log += "complete "; }, [&] { log += "cycle "; });
    // The event and the cycle count are both ints and the two times are both floats, so swapped
    // arguments would still compile. Distinct values (42 and 3, 0.25 and 1.5) expose a swap.
    EXPECT_EQ(made.Owner, owner);
    EXPECT_EQ(made.AnimationEventID, 42);
    EXPECT_EQ(made.ActionTime, 0.25f);
    EXPECT_EQ(made.ClipTime, 1.5f);
    EXPECT_EQ(made.CycleCount, 3);
    EXPECT_EQ(made.CurrentProgress, 0.f);
    EXPECT_FALSE(made.ActionPassed);
    // Complete is passed before CycleComplete but called after it here. The log reads "action
    // cycle complete " only if each lambda landed in its own field.
    made.Action();
    made.CycleComplete();
    made.Complete();
    EXPECT_EQ(log, "action cycle complete ");

    // Both fields are moved off their starting values first; otherwise a reset that did nothing
    // would pass.
    made.CurrentProgress = 1.f;
    made.ActionPassed = true;
    made.ResetProgress();
    EXPECT_EQ(made.CurrentProgress, 0.f);
    EXPECT_FALSE(made.ActionPassed);

    struct Case {
        const char* name;
        Guid rightOwner;
        int rightEvent;
        bool equal;
    };
    const std::vector<Case> cases = {
        {"same owner and event", owner, 42, true},
        {"other event", owner, 43, false},
        {"other owner", Guid::NewGuid(), 42, false},
    };
    for (const Case& c : cases) {
        // Times, cycle count, callbacks and progress all differ from those in made, yet the first
        // row expects equality, so owner and event alone decide it.
        AnimationCycleCheckout right(c.rightOwner, c.rightEvent, 9.f, 9.f, 1, nullptr, nullptr, nullptr);
        right.CurrentProgress = 0.7f;
        EXPECT_EQ(made == right, c.equal) << c.name;
        if (c.equal) {
            EXPECT_EQ(std::hash<AnimationCycleCheckout>{}(made), std::hash<AnimationCycleCheckout>{}(right));
        }
    }
}

TEST(GameStateRecords, ConstructorsStoreTheState) {
    EXPECT_EQ(EndGameStateCommand(GameStateIdentifierMap::WinState).GameState, GameStateIdentifierMap::WinState);
    EXPECT_EQ(StopGameStateGlobalCommand(GameStateIdentifierMap::ResetState).GameState,
              GameStateIdentifierMap::ResetState);
    // A default record carries state 0, which receivers can meet when the sender names no state.
    EXPECT_EQ(EndGameStateCommand().GameState, 0);
}

}  // namespace
