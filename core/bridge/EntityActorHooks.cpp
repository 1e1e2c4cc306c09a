// The members of Entity and World that reach an entity's engine-side body
// (ActorProviderComponent, Actor): defined with the bridge, which owns it.
#include "commands/CommandBus.h"
#include "commands/records/WorldCommands.h"
#include "core/bridge/Actor.h"
#include "core/bridge/ActorProviderComponent.h"

namespace ZEMTFramework::Core {

void Entity::EnginePart() {
    // An entity without an engine-side body has nothing to tear down.
    ActorProviderComponent* provider = nullptr;
    if (TryGetComponent(provider) && provider && provider->Actor)
        Command(Commands::DeleteActorCommand{.Actor = provider->Actor});
    ActorEnginePart(this);
}

Actor* World::ActorOf(const Entity* owner) {
    // An entity without the component has no actor to hand over.
    if (!owner) return nullptr;
    ActorProviderComponent* provider = nullptr;
    if (!ComponentProvider<ActorProviderComponent>::Of(this).TryGetComponent(owner->GetIndex(), provider))
        return nullptr;
    return provider && provider->IsAlive() ? provider->Actor : nullptr;
}

}  // namespace ZEMTFramework::Core
