/*
 * Announces the main canvas and collects the additional canvases among the actors found through
 * its own.
 */
#include "ui/system/UIComponents.h"

#include "commands/CommandBus.h"
#include "commands/records/UICommands.h"
#include "components/presentation/UIWindowComponents.h"
#include "core/bridge/Actor.h"
#include "core/bridge/ActorExtentions.h"

namespace Components {

using ZEMTFramework::Core::Actor;

void MainCanvasTagComponent::GatherAdditionalCanvases() {
    // Sent before the actor check, so the world hears of the canvas even when there is no actor to
    // search.
    if (GetOwner() && GetOwner()->GetWorld()) GetOwner()->GetWorld()->Command(Commands::CanvasReadyCommand{});
    if (!actor) return;
    std::vector<Actor*> found;
    if (!actor->TryGetComponents<Actor>(found)) return;
    for (Actor* a : found) {
        if (!ZEMTFramework::Core::ActorExtentions::IsAlive(a)) continue;
        if (a->Entity->ContainsMask<AdditionalCanvasTagComponent>()) AdditionalCanvases.push_back(a);
    }
}

}  // namespace Components
