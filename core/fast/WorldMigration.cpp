// The live move of an entity between worlds. The same Entity object, and
// the same component and system objects, change world: the entity takes a
// free slot of the target world, every component is handed from the source
// store's cell to the target store's cell, and the systems leave the source
// world's registrations and join the target's.
//
// The source world keeps nothing of the moved entity: its old slot gets a
// fresh idle entity and is freed, its filters re-test the slot, and its
// GUID cache and single-system cache forget the entity. Otherwise the source
// world would still list the entity and dispose it with itself.
#include <memory>
#include <vector>

#include "core/ecs/Ecs.h"
#include "core/fast/WorldMigration.h"

namespace ZEMTFramework::Core {

namespace {

// Actors the world's registration hands out again only when the entity's
// actor provider says so; a move must not lose the actor an object had.
struct KeptActor {
    IHaveActor* Holder;
    Actor* Kept;
};

void KeepActor(std::vector<KeptActor>& kept, IHaveActor* holder) {
    if (holder && holder->GetActor()) kept.push_back({holder, holder->GetActor()});
}

}  // namespace

Entity* World::MirgrateEntity(Entity* entity, World* from, World* to) {
    (void)from;
    to->MigrateEntityToWorld(entity);
    return entity;
}

void World::MigrateEntityToWorld(Entity* entity) {
    if (!entity || entity->world == this) return;

    World* source = entity->world;
    const int oldIndex = entity->index;
    // Only the slot index is taken: the idle object of that slot stays
    // owned by this world and is no longer listed.
    const int newIndex = GetEntityFreeIndex();
    const bool inited = entity->isInited;

    std::vector<KeptActor> keptActors;
    if (inited) {
        for (const int typeIndex : entity->components) {
            IComponent* c = source->GetComponentProvider(typeIndex)->GetIComponent(oldIndex);
            if (!c) continue;
            if (auto* before = dynamic_cast<IBeforeMigrationToWorld*>(c)) before->BeforeMigration();
            KeepActor(keptActors, dynamic_cast<IHaveActor*>(c));
        }
        for (const auto& s : entity->GetSystems()) {
            if (auto* before = dynamic_cast<IBeforeMigrationToWorld*>(s.get())) before->BeforeMigration();
            KeepActor(keptActors, dynamic_cast<IHaveActor*>(s.get()));
            // Acts on the owner's world, still the source.
            source->systemRegisterService->UnRegisterSystem(s.get());
        }
    }

    entity->index = newIndex;
    PlaceEntity(entity, newIndex);
    entity->world = this;
    // The id leaves the source world's table, which need not outlive it.
    entity->ShareOrOwnId(entity->GetID());

    // The source slot still lists the entity until the cells are handed
    // over: the source store's removal reads its owner from that slot.
    for (const int typeIndex : entity->components) SwapComponents(typeIndex, oldIndex, source, newIndex, this);

    Entity* idle = source->NewEntity(oldIndex, "Empty");
    idle->isRegistered = true;
    source->entities[oldIndex] = idle;
    // The slot's dirty mark stays with it in the source world's list.
    if (source->MarkSlotDirty(oldIndex)) source->dirtyEntities.push_back(oldIndex);
    source->otherChanges = true;
    source->tofreeIndicesForStandartEntities.push_back(oldIndex);
    if (const Guid* guid = entity->KnownGuid()) source->cacheTryGetbyGuid.erase(*guid);
    for (auto it = source->singleSystems.begin(); it != source->singleSystems.end();) {
        const std::shared_ptr<ISystem> cached = it->second.lock();
        if (cached && cached->GetOwner() == entity) it = source->singleSystems.erase(it);
        else ++it;
    }

    if (inited) {
        for (const int typeIndex : entity->components) {
            IComponent* c = GetComponentProvider(typeIndex)->GetIComponent(newIndex);
            if (auto* after = dynamic_cast<IAfterMigrationToWorld*>(c)) after->AfterMigration();
        }
        for (const auto& s : entity->GetSystems()) {
            if (auto* after = dynamic_cast<IAfterMigrationToWorld*>(s.get())) after->AfterMigration();
            BindSystem(s.get());
            AdditionalProcessing(s.get(), entity, true);
            systemRegisterService->RegisterSystem(s.get());
        }
        for (const KeptActor& k : keptActors)
            if (!k.Holder->GetActor()) k.Holder->SetActor(k.Kept);
    }

    RegisterDirtyEntity(newIndex);
    registerEntity.push_back({entity, true});
}

void World::SwapComponents(int indexComponent, int indexFromEntity, World* fromWorld, int indexToEntity,
                           World* toWorld) {
    ComponentProviderBase* from = fromWorld->GetComponentProvider(indexComponent);
    ComponentProviderBase* to = toWorld->GetComponentProvider(indexComponent);
    std::shared_ptr<IComponent> previous = to->GetIComponentShared(indexToEntity);
    std::shared_ptr<IComponent> moved = from->GetIComponentShared(indexFromEntity);
    // A type hash without a component in the cell (never the case for a
    // consistent entity) has nothing to announce.
    if (!moved) return;
    from->RegisterComponent(indexFromEntity, false);
    to->SetIComponent(indexToEntity, moved);
    from->SetIComponent(indexFromEntity, previous);
    to->RegisterComponent(indexToEntity, true);
}

}  // namespace ZEMTFramework::Core
