#pragma once
// Hands systems and strategy nodes the tween sequencer of an entity's view.
#include "components/view/BaseProviderComponent.h"
#include "core/base/Markers.h"
#include "ui/tweens/TweenSequencer.h"

namespace Components {

ZEMT_DOC(Doc::UI, Doc::Provider, "the tween sequencer of the entity")
ZEMT_COMPONENT
class TweenSequencerProviderComponent : public BaseProviderComponent<ZEMTFramework::Engine::TweenSequencer> {};

}  // namespace Components
