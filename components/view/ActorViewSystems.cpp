/*
 * Each system starts from the actor's live scene object and passes it on: as the ready view, as
 * the root for child actors, or as the place to search for providers.
 */
#include "components/view/ActorViewSystems.h"

#include <vector>

#include "components/view/AfterViewService.h"
#include "core/bridge/Actor.h"
#include "core/bridge/ActorExtentions.h"

namespace Components {

using ZEMTFramework::Core::Actor;
using ZEMTFramework::Core::ActorExtentions;

void ActorAfterViewSystem::AfterEntityInit() {
    if (engine::GameObject* body = ActorExtentions::LiveGameObject(actor))
        ZEMTFramework::Core::AfterViewService::ProcessAfterView(GetOwner(), body);
}

void InitChildActorsSystem::InitSystem() {
    ActorExtentions::InitChildActorsOf(ActorExtentions::LiveGameObject(actor), actor);
}

void InjectComponentsFromActorSystem::InitSystem() {
    engine::GameObject* body = ActorExtentions::LiveGameObject(actor);
    if (!body) return;
    std::vector<IComponentsProvider*> providers;
    // The list is complete before the first Inject runs, so objects added by an Inject are not
    // visited in this pass.
    body->GetComponentsInChildren<IComponentsProvider>(providers, true);
    for (IComponentsProvider* provider : providers) provider->Inject(GetOwner());
}

}  // namespace Components
