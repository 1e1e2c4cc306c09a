/*
 * Looks up the container's index lazily, with -1 in the cache meaning not yet computed.
 */
#include "core/types/ActorContainerID.h"

#include "core/base/IndexGenerator.h"

namespace ZEMTFramework::Core {

int ActorContainerID::GetContainerIndex() const {
    if (containerIndex == -1) containerIndex = IndexGenerator::GetIndexForType(id);
    return containerIndex;
}

}  // namespace ZEMTFramework::Core
