/*
 * Gathers the entity's systems that implement IUpdateOnAnimatorMove and hands them as plain
 * pointers to a provider component on the view, which calls them on every OnAnimatorMove. SetUp
 * runs once the view is initialised and again on reset, after Clear. The context component keeps a
 * handle to the provider, so Clear can reach it without going through the view. The list does not
 * own the systems, so Clear has to run before they are destroyed.
 */
#include "strategies/animation/AnimatorMoveUpdate.h"

#include "components/view/ViewReadyTagComponent.h"
#include "core/ecs/Entity.h"
#include "core/ecs/StandartEntitiesExtentions.h"

namespace Components {

void OnAnimatorMoveUpdateProviderMonoComponent::OnAnimatorMove() {
    // A copy: an updatable may change the list.
    const std::vector<IUpdateOnAnimatorMove*> updatables = OnAnimatorMoveUpdatables;
    for (IUpdateOnAnimatorMove* updatable : updatables) updatable->UpdateOnAnimatorMove();
}

void InjectAnimatorMoveUpdateSystem::SetUp() {
    ZEMTFramework::Core::Entity* owner = GetOwner();
    ViewReadyTagComponent* ready = nullptr;
    if (!owner || !owner->TryGetComponent(ready)) return;
    std::vector<IUpdateOnAnimatorMove*> gathered;
    for (const auto& system : owner->GetSystems())
        if (auto* updatable = dynamic_cast<IUpdateOnAnimatorMove*>(system.get())) gathered.push_back(updatable);
    // With no listener, SetUp ends here, before it adds a provider to the view or a context to the
    // entity.
    if (gathered.empty()) return;
    engine::GameObject* view = ready->View.Get();
    if (!view) return;
    auto* provider = view->GetComponent<OnAnimatorMoveUpdateProviderMonoComponent>();
    if (!provider) provider = view->AddComponent<OnAnimatorMoveUpdateProviderMonoComponent>();
    owner->GetOrAddComponent<InjectMoveAnimatorUpdateContextComponent>()->OnAnimatorMoveUpdateProviderMonoComponent =
        provider;
    // The assignment replaces the whole list, so a repeated SetUp does not register a system
    // twice.
    provider->OnAnimatorMoveUpdatables = std::move(gathered);
}

void InjectAnimatorMoveUpdateSystem::Clear() {
    ZEMTFramework::Core::Entity* owner = GetOwner();
    InjectMoveAnimatorUpdateContextComponent* context = nullptr;
    if (!owner || !owner->TryGetComponent(context)) return;
    if (auto* provider = context->OnAnimatorMoveUpdateProviderMonoComponent.Get())
        provider->OnAnimatorMoveUpdatables.clear();
}

void InjectAnimatorMoveUpdateSystem::Dispose() {
    Clear();
    BaseViewSystem::Dispose();
}

}  // namespace Components
