/*
 * Moves one entity between states in two phases: ChangeState checks a target id and queues it, and
 * UpdateLocal later takes one id off the queue, runs Exit and Enter, and ticks the state that is
 * then current. Transitions and EndState all end in ChangeState, so they follow the same path. Id
 * 0 is the exception, as it stops the machine inside the request itself. States and transitions
 * sit in short vectors that are searched in the order they were filled.
 */
#include "core/update/StateMachine.h"

#include <string>

#include "core/base/Exceptions.h"
#include "core/base/ZEMTDebug.h"
#include "core/ecs/Ecs.h"
#include "core/ecs/Entity.h"
#include "core/update/GlobalUpdateSystem.h"

namespace ZEMTFramework::Core {

// The calling state stays current until a later update carries out the change, unless the target
// is 0.
void BaseFSMState::EndState() { stateMachine->NextState(); }

bool BaseFSMState::IsCurrentState() const { return stateMachine->CurrentState() == StateID(); }

StateMachine::StateMachine(Entity* owner, bool manualUpdate) : owner(owner) {
    states.reserve(8);
    transitions.reserve(2);
    commonTransitions.reserve(2);
    // The join is tried only here; with no owner or no live world the machine has to be ticked by
    // hand.
    if (!manualUpdate) JoinWorldUpdate(true);
}

void StateMachine::AddState(std::shared_ptr<BaseFSMState> state) {
    if (!state) return;
    // StateID must keep returning this value, since removal looks the state up by it and
    // CarryOutChange copies it into currentState.
    const int id = state->StateID();
    for (auto& [key, value] : states) {
        if (key == id) {
            value = std::move(state);
            return;
        }
    }
    states.emplace_back(id, std::move(state));
}

// Matches by id, not by object. Requests already queued for the id stay queued and are refused
// when their turn comes.
bool StateMachine::RemoveState(const BaseFSMState& state) {
    const int id = state.StateID();
    for (auto it = states.begin(); it != states.end(); ++it) {
        if (it->first != id) continue;
        states.erase(it);
        return true;
    }
    return false;
}

bool StateMachine::TryGetState(int id, std::shared_ptr<BaseFSMState>& state) const {
    for (const auto& [key, value] : states) {
        if (key == id) {
            state = value;
            return true;
        }
    }
    state = nullptr;
    return false;
}

// The state need not be registered yet. Transitions are tested in the order they were added, so
// earlier ones take precedence.
void StateMachine::AddTransition(int stateId, std::shared_ptr<ITransition> transition) {
    for (auto& [key, list] : transitions) {
        if (key == stateId) {
            list.push_back(std::move(transition));
            return;
        }
    }
    auto& list = transitions.emplace_back(stateId, std::vector<std::shared_ptr<ITransition>>{}).second;
    list.reserve(4);
    list.push_back(std::move(transition));
}

void StateMachine::AddCommonTransition(std::shared_ptr<ITransition> transition) {
    commonTransitions.push_back(std::move(transition));
}

bool StateMachine::ChangeState(int toState) {
    if (toState == 0) {
        previousState = currentState;
        currentState = 0;
        // The queued 0 uses up one update: on an empty queue, ChangeState(0) and then
        // ChangeState(2) give one update that does nothing and a second that enters 2.
        changeState.push_back(0);
        return true;
    }
    if (!FindState(toState)) {
        ZEMTDebug::LogError("StateMachine: no state with id " + std::to_string(toState) +
                            " is registered; the change is refused");
        return false;
    }
    // Requests are not merged: asking for 2 twice enters it, then on the next update exits and
    // enters it again.
    changeState.push_back(toState);
    return true;
}

bool StateMachine::TryToNextStateByTransition() {
    if (currentState == 0) return false;
    const auto* list = TransitionsOf(currentState);
    if (!list) return false;
    for (const auto& t : *list) {
        if (t && t->IsReady()) {
            ChangeState(t->ToState());
            return true;
        }
    }
    return false;
}

bool StateMachine::TryToNextStateByCommonTransition() {
    if (currentState == 0) return false;
    // NextState does not look at these; they are tested only through this method.
    for (const auto& t : commonTransitions) {
        if (t && t->IsReady()) {
            ChangeState(t->ToState());
            return true;
        }
    }
    return false;
}

void StateMachine::NextState() {
    if (currentState == 0) return;
    if (const auto* list = TransitionsOf(currentState)) {
        for (const auto& t : *list) {
            if (t && t->IsReady()) {
                ChangeState(t->ToState());
                return;
            }
        }
    }
    // No transition was ready, so the state's default successor is used; a default of 0 stops the
    // machine here.
    ChangeState(Current().NextStateID());
}

void StateMachine::UpdateLocal() {
    if (!changeState.empty()) {
        const int toState = changeState.front();
        // Removed before it is carried out, so a ChangeState made from Exit or Enter waits for a
        // later update. With 2 and 3 queued, this update enters and ticks 2, and the next one
        // moves on to 3.
        changeState.pop_front();
        CarryOutChange(toState);
    }
    // Tested after the change, because Enter may itself have stopped the machine.
    if (currentState != 0) Current().Update(owner);
}

void StateMachine::CarryOutChange(int toState) {
    // A queued 0 was carried out when it was requested.
    if (toState == 0) return;
    // Looked up before Exit, so a refused change leaves the current state untouched.
    BaseFSMState* next = FindState(toState);
    if (!next) {
        // Removed after the request was accepted: refuse it the same way.
        ZEMTDebug::LogError("StateMachine: no state with id " + std::to_string(toState) +
                            " is registered; the change is refused");
        return;
    }
    if (currentState != 0) Current().Exit(owner);
    previousState = currentState;
    // Set between Exit and Enter, so IsCurrentState is true for the old state during its Exit and
    // for the new one during its Enter.
    currentState = next->StateID();
    next->Enter(owner);
}

void StateMachine::Dispose() {
    for (auto& [id, state] : states) {
        if (state) state->Dispose();
    }
    for (auto& [id, list] : transitions) {
        for (auto& t : list) {
            if (auto* disposable = dynamic_cast<IDisposable*>(t.get())) disposable->Dispose();
        }
    }
    // Left whether or not the machine joined by itself.
    JoinWorldUpdate(false);
}

// The owner world's default module ticks the machine every frame. The
// world joined is remembered, so leaving reaches that world even after the
// owner entity has moved, and happens once.
void StateMachine::JoinWorldUpdate(bool add) {
    if (add) {
        if (joinedWorld || !owner) return;
        World* world = owner->GetWorld();
        if (!world || !world->IsAlive() || !world->GetGlobalUpdateSystem()) return;
        world->GetGlobalUpdateSystem()->Register(this, true);
        joinedWorld = world;
        return;
    }
    if (!joinedWorld) return;
    // A disposed world has emptied its modules and is driven no more.
    if (joinedWorld->IsAlive() && joinedWorld->GetGlobalUpdateSystem())
        joinedWorld->GetGlobalUpdateSystem()->Register(this, false);
    // Forgotten so that a second call, such as the destructor's after Dispose, returns early.
    joinedWorld = nullptr;
}

// The update module was given a plain pointer to this machine, so it has to be taken out before
// the object goes.
StateMachine::~StateMachine() { JoinWorldUpdate(false); }

BaseFSMState* StateMachine::FindState(int id) const {
    for (const auto& [key, value] : states) {
        if (key == id) return value.get();
    }
    return nullptr;
}

BaseFSMState& StateMachine::Current() const {
    BaseFSMState* state = FindState(currentState);
    if (!state) {
        throw KeyNotFoundException("The given key '" + std::to_string(currentState) +
                                   "' was not present in the dictionary.");
    }
    return *state;
}

// The result points into the transitions vector, so use it before AddTransition can add an entry
// for another state and move the storage.
const std::vector<std::shared_ptr<ITransition>>* StateMachine::TransitionsOf(int id) const {
    for (const auto& [key, list] : transitions) {
        if (key == id) return &list;
    }
    return nullptr;
}

}  // namespace ZEMTFramework::Core
