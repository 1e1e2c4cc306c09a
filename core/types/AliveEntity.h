#pragma once
// A handle on an entity together with the generation it was taken at, so a
// holder can tell that the entity has since died or its slot was reused.
#include <cstddef>
#include <functional>

#include "core/Fwd.h"

namespace ZEMTFramework::Core {

struct AliveEntity {
    ZEMTFramework::Core::Entity* Entity = nullptr;
    int Generation = 0;

    AliveEntity() = default;
    // Generation is the entity's when it is live and not disposed, else 0
    // (a handle that never reports alive). Defined in Entity.h.
    AliveEntity(ZEMTFramework::Core::Entity* entity);

    // The entity is there, alive, and still in the use the handle was taken on.
    bool IsAlive() const;

    operator ZEMTFramework::Core::Entity*() const { return Entity; }

    // Same object and same generation: two uses of one slot are different
    // entities, and equality agrees with the hash.
    friend bool operator==(const AliveEntity& a, const AliveEntity& b) {
        return a.Entity == b.Entity && a.Generation == b.Generation;
    }
    bool Equals(const AliveEntity& other) const { return *this == other; }
    std::size_t GetHashCode() const {
        const std::size_t h = std::hash<const void*>{}(Entity);
        return h ^ (static_cast<std::size_t>(static_cast<unsigned>(Generation)) + 0x9e3779b97f4a7c15ull + (h << 6) +
                    (h >> 2));
    }
};

}  // namespace ZEMTFramework::Core

template <>
struct std::hash<ZEMTFramework::Core::AliveEntity> {
    std::size_t operator()(const ZEMTFramework::Core::AliveEntity& a) const noexcept { return a.GetHashCode(); }
};
