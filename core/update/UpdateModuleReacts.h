#pragma once
// Two standalone modules; whoever creates one ticks it.
//
// UpdateModuleReacts (main thread only): delayed actions counted down by the
// tick's delta time, predicates called once per tick until they first
// return true, and one-shot actions run at the next tick.
//
// DispatchModule: predicates polled every tick until they succeed (main
// thread), and actions posted from any thread, run by the ticking thread.
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "concurrentqueue/concurrentqueue.h"
#include "core/base/SharedCallback.h"
#include "core/update/IUpdatable.h"

namespace ZEMTFramework::Core {

// Runs Action once TimeToRun seconds of ticks have passed (0 or less fires).
// Equal when both fields are: the same time and the same callback.
struct DelayedAction : IRegisterUpdatable {
    float TimeToRun = 0.f;
    Commands::SharedCallback<void()> Action;

    DelayedAction() = default;
    DelayedAction(float timeToRun, Commands::SharedCallback<void()> action)
        : TimeToRun(timeToRun), Action(std::move(action)) {}
    DelayedAction(const DelayedAction&) = default;
    DelayedAction& operator=(const DelayedAction&) = default;
    friend bool operator==(const DelayedAction& a, const DelayedAction& b) {
        return a.TimeToRun == b.TimeToRun && a.Action == b.Action;
    }
};

// A predicate called once per tick until it first returns true.
struct AddUpdateWithPredicate : IRegisterUpdatable {
    Commands::SharedCallback<bool()> Func;
    AddUpdateWithPredicate() = default;
    explicit AddUpdateWithPredicate(Commands::SharedCallback<bool()> func) : Func(std::move(func)) {}
    AddUpdateWithPredicate(const AddUpdateWithPredicate&) = default;
    AddUpdateWithPredicate& operator=(const AddUpdateWithPredicate&) = default;
};

// An action run once, at the next tick.
struct DispatchGlobalCommand : IRegisterUpdatable {
    std::function<void()> Action;
    DispatchGlobalCommand() = default;
    explicit DispatchGlobalCommand(std::function<void()> action) : Action(std::move(action)) {}
    DispatchGlobalCommand(const DispatchGlobalCommand&) = default;
    DispatchGlobalCommand& operator=(const DispatchGlobalCommand&) = default;
};

struct SharedCallbackHash {
    std::size_t operator()(const Commands::SharedCallback<bool()>& f) const { return f.Hash(); }
};

class UpdateModuleReacts final : public IRegisterUpdate<DelayedAction>,
                                 public IRegisterUpdate<AddUpdateWithPredicate>,
                                 public IRegisterUpdate<DispatchGlobalCommand> {
public:
    UpdateModuleReacts() { delayedActions.reserve(16); }

    // Delayed actions (those added by an action during the pass are visited
    // in the same pass), then the one-shot queue until empty, then every
    // predicate once; a predicate that returned true is dropped by the
    // next tick's queue step, before predicates run again. Nothing is
    // caught: an entry that throws stays as it was and is retried next tick.
    void UpdateLocal(float deltaTime);

    // Appended unless an equal entry is listed; add false removes the first
    // equal entry.
    void Register(DelayedAction* updatable, bool add) override;
    // Joins the predicate set whatever `add` says.
    void Register(AddUpdateWithPredicate* updatable, bool add) override;
    // Queues the action whatever `add` says.
    void Register(DispatchGlobalCommand* updatable, bool add) override;
    void Register(const DelayedAction& updatable, bool add) { Register(const_cast<DelayedAction*>(&updatable), add); }
    void Register(const AddUpdateWithPredicate& updatable, bool add) {
        Register(const_cast<AddUpdateWithPredicate*>(&updatable), add);
    }
    void Register(const DispatchGlobalCommand& updatable, bool add) {
        Register(const_cast<DispatchGlobalCommand*>(&updatable), add);
    }

    int DelayedCount() const { return static_cast<int>(delayedActions.size()); }
    int PredicatesCount() const { return static_cast<int>(updateFuncs.size()); }
    bool LastPredicateResult() const { return funcResult; }
    // The delta time of the tick in progress (shared by every instance).
    static float CurrentDeltaTime() { return currentDeltaTime; }

private:
    std::deque<std::function<void()>> queueFromAsync;
    std::unordered_set<Commands::SharedCallback<bool()>, SharedCallbackHash> updateFuncs;
    std::vector<DelayedAction> delayedActions;
    std::vector<Commands::SharedCallback<bool()>> succeeded;
    bool funcResult = false;
    static inline float currentDeltaTime = 0.f;
};

class DispatchModule final : public IUpdatable {
public:
    DispatchModule() {
        dispatchItems.reserve(4);
        remove.reserve(4);
    }

    // Main thread: called every tick until it returns true (first call at
    // the next tick).
    template <typename F>
        requires std::is_same_v < std::invoke_result_t<F&>,
    bool > void AddToDispatch(F&& func) {
        std::function<bool()> f(std::forward<F>(func));
        if (f) dispatchItems.push_back(std::make_shared<std::function<bool()>>(std::move(f)));
    }
    // Any thread: runs once, on the ticking thread, at its next tick.
    template <typename F>
        requires std::is_void_v<std::invoke_result_t<F&>>
    void AddToDispatch(F&& action) { actions.enqueue(std::function<void()>(std::forward<F>(action))); }

    void UpdateLocal() override;

    int PendingPredicates() const { return static_cast<int>(dispatchItems.size()); }

private:
    std::vector<std::shared_ptr<std::function<bool()>>> dispatchItems;
    std::vector<std::shared_ptr<std::function<bool()>>> remove;
    moodycamel::ConcurrentQueue<std::function<void()>> actions;
};

}  // namespace ZEMTFramework::Core
