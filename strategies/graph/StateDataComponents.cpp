/*
 * Maintains lists of active and paused entities; joining and leaving wait in queues that
 * UpdateCollection drains, while pausing moves an entity at once.
 */
#include "strategies/graph/StateDataComponents.h"

#include <algorithm>

#include "core/ecs/Entity.h"

namespace Strategies {

namespace {
bool Erase(std::vector<Entity*>& list, Entity* entity) {
    auto it = std::find(list.begin(), list.end(), entity);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}
}  // namespace

void StateDataComponent::Init() { entitiesInCurrentState.clear(); }

std::string StateDataComponent::OwnerID() const { return GetOwner() ? GetOwner()->GetID() : std::string(); }

// An entity queued for both leaving and joining stays a member but moves to the end: [A, B] with A
// in both queues becomes [B, A].
void StateDataComponent::UpdateCollection() {
    while (!removeQueue.empty()) {
        Erase(entitiesInCurrentState, removeQueue.front());
        removeQueue.pop_front();
    }
    while (!addQueue.empty()) {
        Entity* entity = addQueue.front();
        addQueue.pop_front();
        if (std::find(entitiesInCurrentState.begin(), entitiesInCurrentState.end(), entity) ==
            entitiesInCurrentState.end())
            entitiesInCurrentState.push_back(entity);
    }
}

// An entity that is not an active member is ignored, not added to the paused list.
void StateDataComponent::Pause(Entity* entity) {
    if (Erase(entitiesInCurrentState, entity)) onPause.push_back(entity);
}

void StateDataComponent::UnPause(Entity* entity) {
    if (Erase(onPause, entity)) entitiesInCurrentState.push_back(entity);
}

}  // namespace Strategies
