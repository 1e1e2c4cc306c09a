/*
 * Resolves the rect transform once, in Init, and keeps a handle to it, so a later SetActor has no
 * effect on the handle until Init runs again.
 */
#include "components/transform/EngineRectTransformComponent.h"

#include "commands/CommandBus.h"
#include "commands/records/WorldCommands.h"
#include "core/bridge/Actor.h"
#include "core/bridge/ActorExtentions.h"
#include "core/ecs/Entity.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "core/ecs/World.h"
#include "engine/ui/RectTransform.h"

namespace Components {

void EngineRectTransformComponent::Init() {
    engine::GameObject* body = ZEMTFramework::Core::ActorExtentions::LiveGameObject(actor);
    if (!body) {
        rectTransform = nullptr;
        // The removal is sent as a world command; without an owner or world only the handle is
        // cleared.
        if (ZEMTFramework::Core::Entity* owner = GetOwner(); owner && owner->GetWorld())
            owner->GetWorld()->Command(Commands::RemoveZemtComponentWorldCommand{.Component = this});
        return;
    }
    rectTransform = engine::RectTransform::Of(body);
}

void EngineRectTransformComponent::Dispose() {
    actor = nullptr;
    rectTransform = nullptr;
}

}  // namespace Components
