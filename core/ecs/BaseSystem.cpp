/*
 * Caches a system's type hash, and joins systems to their world or takes them out again. Both
 * directions reach the world through the system's owner, so the owner must be set and be in a
 * world.
 */
#include "core/ecs/BaseSystem.h"

#include "core/base/RuntimeTypeHash.h"
#include "core/ecs/Ecs.h"

namespace ZEMTFramework::Core {

int BaseSystem::GetTypeHashCode() const {
    // -1 marks a hash not computed yet; typeid on *this sees the run-time type, so a derived
    // system gets its own hash.
    if (typeHashCode == -1) typeHashCode = RuntimeTypeHash(typeid(*this));
    return typeHashCode;
}

void SystemRegisterService::RegisterSystem(ISystem* system) {
    World* world = system->GetOwner()->GetWorld();
    world->RegisterUpdatable(system, true);
    if (auto* listener = dynamic_cast<IReactEntity*>(system)) world->AddEntityListener(listener, true);
    RegisterAdditionalSystems(system);
}

void SystemRegisterService::UnRegisterSystem(ISystem* system) {
    Entity* owner = system->GetOwner();
    World* world = owner->GetWorld();
    world->RegisterUpdatable(system, false);
    if (auto* listener = dynamic_cast<IReactEntity*>(system)) world->AddEntityListener(listener, false);
    UnRegisterAdditionalSystems(system);
    world->AdditionalProcessing(system, owner, false);
    World::UnBindSystem(system);
}

}  // namespace ZEMTFramework::Core
