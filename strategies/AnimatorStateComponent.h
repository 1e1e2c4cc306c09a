#pragma once
#include "core/base/Markers.h"
#include "core/ecs/BaseComponent.h"
#include "core/ecs/INotCore.h"
#include "serialization/AnimatorState.h"

namespace Strategies {

// The animator parameters the game has set on the entity, with the animator
// they drive. Set-up from the view (finding the animator) belongs to the
// animation systems.
ZEMT_COMPONENT
class AnimatorStateComponent : public ZEMTFramework::Core::BaseComponent, public ZEMTFramework::Core::INotCore {
public:
    ZEMT_FIELD(0) ZEMTFramework::Core::AnimatorState State;
    engine::Handle<engine::Animator> Animator;
    bool Activated = false;
};

}  // namespace Strategies
