/*
 * Instantiates the provider template's members for the tween sequencer type.
 */
#include "ui/tweens/TweenSequencerProvider.h"

#include "components/view/BaseProviderComponent-inl.h"

namespace Components {

template class BaseProviderComponent<ZEMTFramework::Engine::TweenSequencer>;

}  // namespace Components
