#pragma once
// The tests a modifier container runs before adding a modifier as a unique
// one. Each takes the entries of the new modifier's calculation kind and two
// projections: one giving an entry's owner guid, one giving the guid of the
// entry's modifier. The container adds nothing when the test finds a match.
#include <functional>
#include <ranges>

#include "core/base/Guid.h"

namespace ZEMTFramework::Core::Helpers {

// Plain containers: the same modifier (by ModifierGuid) is already there,
// whoever owns it.
template <std::ranges::input_range Entries, typename ModifierGuidOf>
bool HasModifierWithGuid(const Entries& entries, const Guid& modifierGuid, ModifierGuidOf&& modifierGuidOf) {
    for (const auto& entry : entries) {
        if (std::invoke(modifierGuidOf, entry) == modifierGuid) return true;
    }
    return false;
}

// Out-containers also allow one modifier per owner in a calculation kind.
template <std::ranges::input_range Entries, typename OwnerGuidOf, typename ModifierGuidOf>
bool HasModifierOfOwnerOrGuid(const Entries& entries, const Guid& ownerGuid, const Guid& modifierGuid,
                              OwnerGuidOf&& ownerGuidOf, ModifierGuidOf&& modifierGuidOf) {
    for (const auto& entry : entries) {
        if (std::invoke(ownerGuidOf, entry) == ownerGuid) return true;
        if (std::invoke(modifierGuidOf, entry) == modifierGuid) return true;
    }
    return false;
}

}  // namespace ZEMTFramework::Core::Helpers
