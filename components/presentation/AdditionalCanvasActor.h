#pragma once
// The actor of an additional canvas. On its first frame it takes an entity
// of the default world without a container, gives it a fresh engine
// transform component and an AdditionalCanvasTagComponent naming its canvas,
// and initialises it; the UI system finds the canvas by that tag.
#include <memory>

#include "core/blueprints/EngineIdentifierKinds.h"
#include "core/bridge/Actor.h"

namespace Components {

class AdditionalCanvasActor : public ZEMTFramework::Core::Actor {
public:
    std::shared_ptr<ZEMTFramework::Engine::AdditionalCanvasIdentifier> AdditionalCanvasIdentifier;

protected:
    // Replaces the actor's own first-frame initialisation.
    void Start() override;
};

}  // namespace Components
