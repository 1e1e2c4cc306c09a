/*
 * Collects the poolable views below the actor and returns the run-time ones to the pool at
 * disposal.
 */
#include "components/view/PoolableViewsProviderComponent.h"

#include "components/view/ViewReadyTagComponent.h"
#include "core/bridge/Actor.h"
#include "core/bridge/ActorExtentions.h"
#include "core/bridge/ApplicationQuit.h"
#include "core/bridge/IViewPool.h"
#include "core/ecs/Entity.h"
#include "core/ecs/StandartEntitiesExtentions.h"

namespace Components {

using namespace ZEMTFramework::Core;

void PoolableViewsProviderComponent::AfterInit() {
    // Without the tag the list stays empty until InitAfterView fills it.
    if (GetOwner() && GetOwner()->HasComponent<ViewReadyTagComponent>()) FillViews();
}

void PoolableViewsProviderComponent::FillViews() {
    // Cleared first, so a second fill does not add to the first and a missing body leaves an empty
    // list.
    Views.clear();
    if (engine::GameObject* body = ActorExtentions::LiveGameObject(actor))
        body->GetComponentsInChildren<IPoolableView>(Views, true);
}

void PoolableViewsProviderComponent::Dispose() {
    Views.clear();
    World* world = GetOwner() ? GetOwner()->GetWorld() : nullptr;
    // The pool is reached through the world, so a null or dead world ends the work here.
    if (!world || !world->IsAlive() || IsApplicationQuitting(world)) return;
    auto* pooling = world->GetSingleSystem<ZEMTFramework::Core::IViewPool>();
    if (pooling)
        for (int i = 0; i < RunTimeViews.Count(); ++i) pooling->ReleaseView(RunTimeViews[i]);
    RunTimeViews.Clear();
}

}  // namespace Components
