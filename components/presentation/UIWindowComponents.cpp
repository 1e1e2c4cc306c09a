/*
 * Finds a window's group by id, passing over null entries in the list.
 */
#include "components/presentation/UIWindowComponents.h"

namespace Components {

bool UIGroupTagComponent::IsHaveGroupIndex(int index) const {
    for (const auto& group : Groups)
        if (group && group->Id() == index) return true;
    return false;
}

}  // namespace Components
