#pragma once
// A small finite-state machine driven for one entity. States are keyed by a
// non-zero id (0 means "no state"); each state may have its own transitions,
// and common transitions apply whatever the current state is. A change is
// requested with ChangeState and carried out by a later UpdateLocal, which
// exits the old state, enters the new one and then ticks it. Transitions are
// evaluated only when asked (NextState and the TryToNext... operations).
//
// A request for an id that is not registered is refused where it is made,
// with a logged error: the current state is neither exited nor left.
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "core/Fwd.h"
#include "core/base/Attributes.h"
#include "core/base/IDisposable.h"
#include "core/update/IUpdatable.h"

namespace ZEMTFramework::Core {

class ITransition {
public:
    virtual ~ITransition() = default;
    virtual int ToState() const = 0;
    virtual bool IsReady() = 0;
};

ZEMT_DOC(Doc::ZEMT, Doc::FSM, "base of the states of a state machine")
class BaseFSMState : public IDisposable {
public:
    BaseFSMState(StateMachine* stateMachine, int nextDefaultState)
        : nextStateID(nextDefaultState), stateMachine(stateMachine) {}
    ~BaseFSMState() override = default;

    virtual int StateID() const = 0;
    virtual void Enter(Entity* owner) = 0;
    virtual void Exit(Entity* owner) = 0;
    virtual void Update(Entity* owner) = 0;
    void Dispose() override {}

    // Where the state goes when it ends without a ready transition.
    int NextStateID() const { return nextStateID; }

protected:
    // Asks the machine for the next state (NextState).
    void EndState();
    bool IsCurrentState() const;

private:
    int nextStateID;

protected:
    StateMachine* stateMachine;
};

ZEMT_DOC(Doc::ZEMT, Doc::FSM, "a finite state machine")
class StateMachine : public IUpdatable, public IDisposable {
public:
    // With manualUpdate false the machine ticks itself through the owner
    // world's update loop; with true the owner calls UpdateLocal.
    StateMachine(Entity* owner, bool manualUpdate);
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;
    // Leaves the update loop when Dispose has not.
    ~StateMachine() override;

    int CurrentState() const { return currentState; }
    int PreviousState() const { return previousState; }

    // Stores the state under its StateID, replacing one stored there.
    void AddState(std::shared_ptr<BaseFSMState> state);
    // Must not be used on the current state.
    bool RemoveState(const BaseFSMState& state);
    bool TryGetState(int id, std::shared_ptr<BaseFSMState>& state) const;
    void AddTransition(int stateId, std::shared_ptr<ITransition> transition);
    void AddCommonTransition(std::shared_ptr<ITransition> transition);

    // Requests a change to `toState`. 0 stops the machine at once (no Exit);
    // a registered id is queued for the next update; an unknown id is
    // refused with a logged error and returns false.
    bool ChangeState(int toState);
    bool TryToNextStateByTransition();
    bool TryToNextStateByCommonTransition();
    // The first ready transition of the current state, else its NextStateID.
    void NextState();

    // One step: carry out at most one queued change, then tick the current
    // state.
    void UpdateLocal() override;

    // Disposes the states and their transitions and leaves the update loop.
    void Dispose() override;

private:
    BaseFSMState* FindState(int id) const;
    // The current state; throws when it was removed while current.
    BaseFSMState& Current() const;
    const std::vector<std::shared_ptr<ITransition>>* TransitionsOf(int id) const;
    void CarryOutChange(int toState);
    // Joins (add) or leaves the owner world's default update module.
    void JoinWorldUpdate(bool add);

    // Insertion-ordered: disposal walks them in the order they were added.
    std::vector<std::pair<int, std::shared_ptr<BaseFSMState>>> states;
    std::vector<std::pair<int, std::vector<std::shared_ptr<ITransition>>>> transitions;
    std::vector<std::shared_ptr<ITransition>> commonTransitions;
    std::deque<int> changeState;
    Entity* owner;
    // The world whose update loop lists the machine, while it does.
    World* joinedWorld = nullptr;
    int currentState = 0;
    int previousState = 0;
};

}  // namespace ZEMTFramework::Core
