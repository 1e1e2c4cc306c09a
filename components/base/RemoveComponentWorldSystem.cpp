/*
 * Collects component removals and additions as commands arrive and applies them in React. A
 * removal is checked when queued and again when applied, because the component or its owner may
 * have changed in between; an addition is checked only when applied. An addition queued while
 * removals run is still applied in the same React, whereas a removal queued while additions run
 * waits for the next one.
 */
#include "components/base/RemoveComponentWorldSystem.h"

#include "commands/CommandBus.h"
#include "core/base/ZEMTDebug.h"
#include "core/ecs/ComponentProvider.h"
#include "core/ecs/Entity.h"

namespace ZEMTFramework::Core {

// The world joins React to its update hub's pre-finish step, after the
// destruction drain (ui/pooling/WorldServiceAssembly.cpp).
void RemoveComponentWorldSystem::InitSystem() {}

void RemoveComponentWorldSystem::Dispose() {
    BaseSystem::Dispose();
    // Drops requests not yet applied and releases the components the queues share ownership of.
    componentsForRemove.clear();
    componentsToAdd.clear();
}

void RemoveComponentWorldSystem::CommandGlobalReact(const Commands::RemoveZemtComponentWorldCommand& command) {
    IComponent* component = command.Component;
    if (!component || !component->IsAlive()) return;
    Entity* owner = component->GetOwner();
    if (!owner || !owner->GetWorld()) return;
    const int typeHash = component->GetTypeHashCode();
    ComponentProviderBase* provider = nullptr;
    if (!owner->GetWorld()->TryGetComponentProvider(typeHash, provider)) return;
    // Only a component its owner actually holds can be removed from it.
    std::shared_ptr<IComponent> held = provider->GetIComponentShared(owner->GetIndex());
    // Compares identity, not type: another component of the same type in the owner's slot does not
    // count.
    if (held.get() != component) return;
    componentsForRemove.push_back({std::move(held), AliveEntity(owner), typeHash});
}

void RemoveComponentWorldSystem::CommandGlobalReact(const Commands::AddZemtComponentWorldCommand& command) {
    // Nothing is rejected here; a null component or entity is dealt with in React.
    componentsToAdd.push_back({command, AliveEntity(command.Entity)});
}

void RemoveComponentWorldSystem::React() {
    while (!componentsForRemove.empty()) {
        // Moved out and popped before any work, so a request pushed during the removal cannot
        // disturb this entry and is reached by the same loop.
        const Removal removal = std::move(componentsForRemove.front());
        componentsForRemove.pop_front();
        if (!removal.Component->IsAlive() || !removal.Owner.IsAlive()) continue;
        Entity* owner = removal.Owner.Entity;
        if (removal.Component->GetOwner() != owner) continue;
        ComponentProviderBase* provider = nullptr;
        if (!owner->GetWorld()->TryGetComponentProvider(removal.TypeHash, provider)) continue;
        // If the component was swapped for another of its type since the request, the slot gives a
        // different pointer and the newcomer stays.
        if (provider->GetIComponent(owner->GetIndex()) != removal.Component.get()) continue;
        provider->RemoveComponent(owner->GetIndex());
    }
    while (!componentsToAdd.empty()) {
        const Addition addition = std::move(componentsToAdd.front());
        componentsToAdd.pop_front();
        const auto& component = addition.Command.Component;
        if (!component) continue;
        if (!addition.Target.IsAlive()) {
            // Only a command that named no entity is logged; a target that died while waiting is
            // dropped silently.
            if (!addition.Command.Entity)
                ZEMTDebug::LogError("RemoveComponentWorldSystem: a component addition names no entity");
            continue;
        }
        Entity* target = addition.Target.Entity;
        const int typeHash = component->GetTypeHashCode();
        ComponentProviderBase* provider = nullptr;
        if (!target->GetWorld() || !target->GetWorld()->TryGetComponentProvider(typeHash, provider)) {
            ZEMTDebug::LogError("RemoveComponentWorldSystem: no component store for type hash " +
                                std::to_string(typeHash));
            continue;
        }
        provider->AddComponent(target->GetIndex(), component);
    }
}

}  // namespace ZEMTFramework::Core
