#pragma once
// Per-entity data of the state model that debugging views read: which
// entities take part in a state (applied in batches), and a trace of the
// nodes a state run went through.
#include <deque>
#include <string>
#include <vector>

#include "core/base/IDisposable.h"
#include "core/base/Markers.h"
#include "core/types/BaseComponent.h"
#include "strategies/graph/StateContextComponent.h"

namespace Strategies {

ZEMT_DOC(Doc::Strategy, Doc::State, "the data of the states")
ZEMT_COMPONENT
class StateDataComponent : public ZEMTFramework::Core::BaseComponent {
public:
    StateDataComponent() { onPause.reserve(256); }

    void Init() override;
    // Members in the order they joined.
    const std::vector<Entity*>& EntitiesInCurrentState() const { return entitiesInCurrentState; }
    const std::vector<Entity*>& OnPause() const { return onPause; }
    ::Strategies::StrategyState State() const { return state; }
    std::string OwnerID() const;

    // Queued until UpdateCollection.
    void AddToState(Entity* entity) { addQueue.push_back(entity); }
    void RemoveFromState(Entity* entity) { removeQueue.push_back(entity); }
    // Removals first, then additions; an entity already a member is not added twice.
    void UpdateCollection();
    // A member moves to the paused list; a paused one moves back to the end.
    void Pause(Entity* entity);
    void UnPause(Entity* entity);
    void ChangeState(::Strategies::StrategyState value) { state = value; }

private:
    std::vector<Entity*> entitiesInCurrentState;
    std::deque<Entity*> addQueue;
    std::deque<Entity*> removeQueue;
    std::vector<Entity*> onPause;
    ::Strategies::StrategyState state = StrategyState::Stop;
};

ZEMT_DOC(Doc::Strategy, Doc::State, "the running state")
ZEMT_COMPONENT
class StateInfoComponent : public ZEMTFramework::Core::BaseComponent, public ZEMTFramework::Core::IDisposable {
public:
    bool NeedInfo = false;
    bool NeedClean = false;
    int MaxCycles = 3;
    int CurrentCycle = 0;
    std::vector<LogNode*> StateStack;

    void Dispose() override { StateStack.clear(); }
};

}  // namespace Strategies
