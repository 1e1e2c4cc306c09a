#pragma once

#include <cstdint>

#include "core/Fwd.h"

namespace ZEMTFramework::Core {

// An entity initialised (IsAdded) or removed during the frame, told to the
// world's entity listeners at the end of the frame. Whether it was added
// rides in the low bit of the entity's address (entity objects are at least
// 8-aligned), so a burst of a million records fills 8 MB rather than 16.
class RegisterEntity {
public:
    RegisterEntity(ZEMTFramework::Core::Entity* entity, bool isAdded)
        : bits(reinterpret_cast<std::uintptr_t>(entity) | (isAdded ? 1U : 0U)) {}
    ZEMTFramework::Core::Entity* Entity() const {
        return reinterpret_cast<ZEMTFramework::Core::Entity*>(bits & ~std::uintptr_t{1});
    }
    bool IsAdded() const { return (bits & 1U) != 0; }

private:
    std::uintptr_t bits;
};

}  // namespace ZEMTFramework::Core
