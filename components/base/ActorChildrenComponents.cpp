/*
 * Links components to the engine body of their actor: child lists, layers, navigation and actor
 * injection. The gathered lists and the agent are snapshots, refreshed only when their gathering
 * or Init method runs again, so later uses test each engine reference first.
 */
#include "components/base/ActorChildrenComponents.h"

#include "core/bridge/Actor.h"
#include "core/bridge/ActorExtentions.h"
#include "engine/navigation/Navigation.h"

namespace Components {

using ZEMTFramework::Core::Actor;
using ZEMTFramework::Core::ActorExtentions;

void ChildActorsHolderComponent::Gather() {
    // Clearing before the body test leaves an empty list, not a stale one, when the body is gone.
    ChildActors.clear();
    if (engine::GameObject* body = ActorExtentions::LiveGameObject(actor))
        body->GetComponentsInChildren<Actor>(ChildActors, true);
}

void ActorChildsProviderComponent::GatherChildsGameObject() {
    GameObjects.clear();
    engine::GameObject* body = ActorExtentions::LiveGameObject(actor);
    if (!body) return;
    std::vector<engine::Transform*> transforms;
    body->GetComponentsInChildren<engine::Transform>(transforms, false);
    for (engine::Transform* t : transforms) GameObjects.emplace_back(t);
}

void GameObjectLayersSystem::CommandReact(const Commands::SetLayerCommand& command) {
    if (!actorChildsProvider) return;
    // Reaches only what GatherChildsGameObject last collected; transforms that no longer resolve
    // are skipped.
    for (const auto& t : actorChildsProvider->GameObjects)
        if (engine::Transform* transform = t.Get()) transform->gameObject()->SetLayer(command.LayerIndex);
}

void NavMeshAgentComponent::Init() {
    engine::GameObject* body = ActorExtentions::LiveGameObject(actor);
    navmeshAgent = body ? body->GetComponent<engine::NavMeshAgent>() : nullptr;
}

float NavMeshAgentComponent::Radius() const {
    engine::NavMeshAgent* agent = navmeshAgent.Get();
    engine::GameObject* body = ActorExtentions::LiveGameObject(actor);
    if (!agent || !body) return 0.f;
    // Scales by x alone: radius 0.5 at local x scale 2 gives 1. Parent scale is not included.
    return agent->radius * body->transform()->localScale().x;
}

void NavMeshAgentComponent::SetDestination(const glm::vec3& point) {
    if (engine::NavMeshAgent* agent = navmeshAgent.Get()) {
        // Lifts the flag Stop sets, so a new destination also resumes a stopped agent.
        agent->isStopped = false;
        agent->SetDestination(point);
    }
}

void NavMeshAgentComponent::Teleport(const glm::vec3& point) {
    // Leaves isStopped as it was.
    if (engine::NavMeshAgent* agent = navmeshAgent.Get()) agent->Warp(point);
}

void NavMeshAgentComponent::Stop() {
    if (engine::NavMeshAgent* agent = navmeshAgent.Get()) agent->isStopped = true;
}

void InjectActor::Awake() {
    // May be null when this object has no Actor; the users found then receive that null.
    Actor* own = gameObject()->GetComponent<Actor>();
    std::vector<ZEMTFramework::Core::IHaveActor*> users;
    gameObject()->GetComponentsInChildren<ZEMTFramework::Core::IHaveActor>(users, true);
    for (ZEMTFramework::Core::IHaveActor* user : users) user->SetActor(own);
}

}  // namespace Components
