#include "core/bridge/FastActor.h"

#include "core/base/Exceptions.h"

namespace ZEMTFramework::Core {

void FastActor::Awake() {
    TransformCache = transform();
    fastComponentMonoProviders.clear();
    gameObject()->GetComponents(fastComponentMonoProviders);
}

void FastActor::AddEntity(const FastEntity& fastEntity) {
    world = fastEntity.World;
    fastEntityIndex = fastEntity.Index;
    FastEntityExtentions::GetOrAddComponent<FastActorProvider>(fastEntity).FastActor = this;
    for (FastComponentMonoProviderBase* provider : fastComponentMonoProviders)
        if (engine::Object::IsAlive(provider)) provider->AddComponent(fastEntity);
    // A FastActorProviderFastProvider on the object stores its own copy,
    // whose link was set in the editor (or copied from another object by a
    // clone): the slot names this actor whatever the providers held.
    FastEntityExtentions::GetComponent<FastActorProvider>(fastEntity).FastActor = this;
    OnEntityAdded();
}

FastEntity& FastActor::GetFastEntity() const {
    FastWorld* part = FastWorld::Find(world);
    if (!part) throw InvalidOperationException("the fast actor has no fast entity");
    return part->FastEntities[fastEntityIndex];
}

void FastActor::OnDestroy() {
    FastWorld* part = FastWorld::Find(world);
    if (!part || fastEntityIndex == 0) return;
    const FastEntity& slot = part->FastEntities[fastEntityIndex];
    if (!slot.IsReady || !FastEntityExtentions::HasComponent<FastActorProvider>(slot)) return;
    FastActorProvider& provider = FastEntityExtentions::GetComponent<FastActorProvider>(slot);
    if (provider.FastActor == this) provider.FastActor = nullptr;
}

}  // namespace ZEMTFramework::Core
