/*
 * Tracks the actor behind an entity so that, on disposal, the default world can be told its view
 * is going. The actor is noted at initialisation and looked up again at disposal, with the noted
 * one as fallback.
 */
#include "components/pooling/ViewReferenceComponent.h"

#include "commands/CommandBus.h"
#include "commands/records/WorldCommands.h"
#include "core/bridge/ActorExtentions.h"
#include "core/bridge/ActorProviderComponent.h"
#include "core/bridge/ApplicationQuit.h"
#include "core/ecs/ComponentProvider.h"

namespace Components {

using namespace ZEMTFramework::Core;

namespace {
Actor* ProviderActor(Entity* owner) {
    ActorProviderComponent* provider = nullptr;
    if (!owner || !ComponentProvider<ActorProviderComponent>::Of(owner).TryGetComponent(owner->GetIndex(), provider) ||
        !provider)
        return nullptr;
    return provider->Actor;
}
}  // namespace

void ViewReferenceComponent::RememberActor() {
    // A failed lookup leaves the handle as it is, so AfterInit cannot erase what Init found.
    if (Actor* a = ProviderActor(GetOwner())) actor = engine::Handle<engine::Object>(a);
}

void ViewReferenceComponent::BeforeDispose() {
    if (!EntityManager::IsAlive()) return;
    World* defaultWorld = EntityManager::Default();
    if (!defaultWorld || !defaultWorld->IsAlive() || IsApplicationQuitting(defaultWorld)) return;
    Entity* owner = GetOwner();
    Actor* current = ProviderActor(owner);
    if (!current) current = static_cast<Actor*>(actor.Get());
    // The remembered actor is used up here, before the last checks, so a repeated call cannot fall
    // back on it.
    actor = {};
    // Alive: the actor still carries this entity, which is not disposed yet.
    if (!current || !ActorExtentions::IsAlive(current) || current->Entity != owner) return;
    defaultWorld->Command(Commands::ActorViewDisposedCommand{.Actor = current});
}

}  // namespace Components
