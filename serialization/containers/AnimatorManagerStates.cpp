// The animator registry's recorded states: built here, beside the state and
// its record, so the bridge's header needs neither.
#include <memory>

#include "core/bridge/AnimationEventProvider.h"
#include "serialization/containers/AnimatorState.h"

namespace ZEMTFramework::Engine {

std::unique_ptr<Core::AnimatorState> AnimatorManager::GetAnimatorState(const std::string& animatorName) {
    // A copy: loading must not change the registered record.
    Core::AnimatorStateResolver resolver = GetAnimatorStateResolver(animatorName);
    auto state = std::make_unique<Core::AnimatorState>();
    state->Load(resolver);
    return state;
}

}  // namespace ZEMTFramework::Engine
