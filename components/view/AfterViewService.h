#pragma once
// Declaring an entity's view ready, and taking that back. Components and
// systems that need the view implement IInitAfterView and act at once when
// the entity has no separately spawned view (no
// ViewReferenceGameObjectComponent) or already has ViewReadyTagComponent;
// otherwise they wait for InitAfterView.

#include "core/Fwd.h"
#include "engine/Fwd.h"

namespace ZEMTFramework::Core {

struct AfterViewService {
    // Adds a fresh ViewReadyTagComponent (replacing a live one), sets its
    // View, then calls InitAfterView on every IInitAfterView component of the
    // entity, then on every such system, in the entity's orders.
    static void ProcessAfterView(Entity* entity, engine::GameObject* view);
    // Removes the entity's ViewReadyTagComponent, then calls Reset on the same
    // components and systems. The view is not used.
    static void ProcessReset(Entity* entity, engine::GameObject* view);
};

}  // namespace ZEMTFramework::Core
