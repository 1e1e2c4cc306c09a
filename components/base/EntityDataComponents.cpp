/*
 * Answers two reads without caching anything: the engine's current frame time, and the layer index
 * for an identifier.
 */
#include "components/base/EntityDataComponents.h"

#include <stdexcept>

#include "core/base/Exceptions.h"
#include "core/blueprints/EngineIdentifierKinds.h"
#include "engine/base/Time.h"

namespace Components {

float TimeProviderComponent::DeltaTime() const { return engine::Time::deltaTime(); }

int LayerProviderComponent::GetLayerIndex(int identifierId) const {
    // Null entries are skipped, and an empty list goes straight to the throw.
    for (const ZEMTFramework::Engine::LayerIdentifier* layer : Layers)
        if (layer && layer->Id() == identifierId) return layer->LayerID;
    throw ZEMTFramework::Core::KeyNotFoundException("we dont have such id in layers " + std::to_string(identifierId));
}

}  // namespace Components
