/*
 * Builds the canvas entity by hand: the actor gets a bare entity, the components are added under
 * its index, and initialisation follows.
 */
#include "components/presentation/AdditionalCanvasActor.h"

#include "components/presentation/UIWindowComponents.h"
#include "core/bridge/ActorProviderComponent.h"
#include "core/ecs/ComponentProvider.h"

namespace Components {

void AdditionalCanvasActor::Start() {
    using namespace ZEMTFramework::Core;
    InitActorWithoutEntity(nullptr);
    // The entity exists only after the call above, so its index cannot be read earlier.
    const int index = Entity->GetIndex();
    ComponentProvider<EngineTransformComponent>::Of(Entity).AddComponent(index,
                                                                         std::make_shared<EngineTransformComponent>());
    auto tag = std::make_shared<AdditionalCanvasTagComponent>();
    tag->AdditionalCanvasIdentifier = AdditionalCanvasIdentifier;
    ComponentProvider<AdditionalCanvasTagComponent>::Of(Entity).AddComponent(index, tag);
    // Comes last so that both components are already in place when the entity initialises.
    Entity->Init();
}

}  // namespace Components
