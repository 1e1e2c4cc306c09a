#pragma once
// A serialized entity: the containers of its systems and components and its
// guid. A list may be absent (nil on the wire): the player save carries no
// systems.
#include <cstddef>
#include <optional>
#include <tuple>
#include <vector>

#include "core/Fwd.h"
#include "core/base/Guid.h"
#include "serialization/containers/ResolverDataContainer.h"

namespace ZEMTFramework::Core {

struct EntityResolver : IData {
    std::optional<std::vector<ResolverDataContainer>> Systems;
    std::optional<std::vector<ResolverDataContainer>> Components;
    ::ZEMTFramework::Core::Guid Guid;

    // Fills this record from the entity (components then systems, leaving out
    // the ones that are not part of its saved data) and returns a copy.
    EntityResolver GetEntityResolver(Entity& entity);

    static constexpr auto MessagePackFields() {
        return std::tuple{&EntityResolver::Systems, &EntityResolver::Components, &EntityResolver::Guid};
    }

    static std::size_t EncodedSizeBound(const EntityResolver& e) {
        const auto list = [](const std::optional<std::vector<ResolverDataContainer>>& l) {
            if (!l) return std::size_t{1};
            std::size_t size = Serialize::kMaxHeaderSize;
            for (const auto& c : *l) size += ResolverDataContainer::EncodedSizeBound(c);
            return size;
        };
        return Serialize::kMaxHeaderSize + list(e.Systems) + list(e.Components) + Serialize::kGuidSize;
    }

    friend bool operator==(const EntityResolver&, const EntityResolver&) = default;
};

}  // namespace ZEMTFramework::Core
