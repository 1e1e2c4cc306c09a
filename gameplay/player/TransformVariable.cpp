/*
 * Explicitly instantiates the scriptable variable template for transform handles.
 */
#include "gameplay/player/TransformVariable.h"

#include "MorvaneFramework/ScriptableVariable-inl.h"

namespace MorvaneFramework {
template class ScriptableVariable<engine::Handle<engine::Transform>>;
}
