/*
 * Caches the part that LookUp finds through the actor and decides at initialisation whether that
 * search can run yet or must wait for InitAfterView.
 */
#pragma once
#include "components/view/BaseProviderComponent.h"

#include "components/pooling/ViewReferenceComponent.h"
#include "components/view/ViewReadyTagComponent.h"
#include "core/bridge/Actor.h"
#include "core/ecs/Entity.h"

namespace Components {

template <class T>
void BaseProviderComponent<T>::AfterInit() {
    // A view spawned on its own comes later: InitAfterView looks then.
    ZEMTFramework::Core::Entity* owner = GetOwner();
    // With a view reference but no ready tag, the search is left to InitAfterView.
    if (!owner || !owner->template HasComponent<ViewReferenceGameObjectComponent>() ||
        owner->template HasComponent<ViewReadyTagComponent>())
        LookUp();
}

template <class T>
void BaseProviderComponent<T>::Dispose() {
    actor = nullptr;
    Get = nullptr;
}

template <class T>
void BaseProviderComponent<T>::LookUp() {
    // Stays null without a live actor object, so a repeated lookup also clears an older handle.
    T* part = nullptr;
    if (actor && actor->gameObject()) actor->TryGetComponent(part, true);
    Get = part;
}

}  // namespace Components
