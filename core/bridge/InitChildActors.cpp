#include "core/bridge/InitChildActors.h"

#include "core/bridge/ActorExtentions.h"

namespace ZEMTFramework::Core {

void InitChildActors::Awake() { ActorExtentions::InitChildActorsOf(gameObject(), gameObject()->GetComponent<Actor>()); }

}  // namespace ZEMTFramework::Core
