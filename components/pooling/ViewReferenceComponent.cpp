#include "components/pooling/ViewReferenceComponent.h"

#include "commands/records/WorldCommands.h"
#include "core/ActorExtentions.h"
#include "core/ActorProviderComponent.h"
#include "core/ComponentProvider.h"
#include "core/EntityManager.h"

namespace Components {

using namespace ZEMTFramework::Core;

void ViewReferenceComponent::BeforeDispose() {
    if (!EntityManager::IsAlive()) return;
    World* defaultWorld = EntityManager::Default();
    if (!defaultWorld || !defaultWorld->IsAlive()) return;
    OnApplicationQuitTagComponent* quitting = nullptr;
    if (defaultWorld->TryGetSingleComponent(quitting)) return;
    Entity* owner = GetOwner();
    if (!owner) return;
    ActorProviderComponent* provider = nullptr;
    if (!ComponentProvider<ActorProviderComponent>::Of(owner).TryGetComponent(owner->GetIndex(), provider) || !provider)
        return;
    if (!ActorExtentions::IsAlive(provider->Actor)) return;
    defaultWorld->Command(Commands::ActorViewDisposedCommand{.Actor = provider->Actor});
}

}  // namespace Components
