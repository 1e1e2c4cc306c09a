#include "components/view/SetupAfterViewTagComponent.h"
#include "core/bridge/Actor.h"
#include "core/bridge/ActorExtentions.h"
#include "core/bridge/ActorProviderComponent.h"
#include "core/ecs/Entity.h"
#include "core/ecs/StandartEntitiesExtentions.h"

namespace ZEMTFramework::Core {

namespace {

template <class Hook, class Out>
void Collect(engine::GameObject* root, Out& out) {
    std::vector<Hook*> hooks;
    root->GetComponentsInChildren<Hook>(hooks, true);
    out.clear();
    for (Hook* hook : hooks) out.push_back({hook, engine::Handle<engine::Object>(dynamic_cast<engine::Object*>(hook))});
}

}  // namespace

void PoolableTagComponent::AfterInit() {
    Entity* owner = GetOwner();
    if (owner && !owner->HasComponent<Components::SetupAfterViewTagComponent>()) Gather();
}

void PoolableTagComponent::Reset() {
    startOnPoolings.clear();
    stopOnPoolings.clear();
}

void PoolableTagComponent::Gather() {
    Entity* owner = GetOwner();
    ActorProviderComponent* provider = nullptr;
    if (!owner || !owner->TryGetComponent<ActorProviderComponent>(provider) || !provider) return;
    engine::GameObject* root = ActorExtentions::LiveGameObject(provider->Actor);
    if (!root) return;
    Collect<Components::IStartOnPooling>(root, startOnPoolings);
    Collect<Components::IStopOnPooling>(root, stopOnPoolings);
}

void PoolableTagComponent::StartOnPooling() {
    const auto hooks = startOnPoolings;  // a hook may change the entity
    for (const auto& h : hooks)
        if (h.alive) h.hook->StartOnPooling();
}

void PoolableTagComponent::StopOnPooling() {
    const auto hooks = stopOnPoolings;
    for (const auto& h : hooks)
        if (h.alive) h.hook->Stop();
}

}  // namespace ZEMTFramework::Core
