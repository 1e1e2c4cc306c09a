#pragma once
// One serialized component or system of an entity.
#include <cstdint>
#include <optional>
#include <tuple>

#include "core/base/Guid.h"
#include "serialization/wire/IResolver.h"
#include "serialization/wire/MessagePackFormatters.h"
#include "serialization/wire/RecordBytes.h"

namespace ZEMTFramework::Core {

struct ResolverDataContainer : IData {
    static constexpr int ComponentType = 0;
    static constexpr int SystemType = 1;

    // 0 component, 1 system.
    int Type = 0;
    // The type hash of the component or system type.
    int TypeHashCode = 0;
    // The MessagePack bytes of the component's resolver record; absent for a system.
    std::optional<Serialize::RecordBytes> Data;
    // The owning entity; empty for a component without owner.
    Guid EntityGuid;
    bool IsSyncSelf = false;

    static constexpr auto MessagePackFields() {
        return std::tuple{&ResolverDataContainer::Type, &ResolverDataContainer::TypeHashCode,
                          &ResolverDataContainer::Data, &ResolverDataContainer::EntityGuid,
                          &ResolverDataContainer::IsSyncSelf};
    }

    static std::size_t EncodedSizeBound(const ResolverDataContainer& c) {
        using namespace Serialize;
        return kMaxHeaderSize + 2 * kMaxInt32Size + (c.Data ? kMaxHeaderSize + c.Data->size() : 1) + kGuidSize + 1;
    }

    friend bool operator==(const ResolverDataContainer&, const ResolverDataContainer&) = default;
};

}  // namespace ZEMTFramework::Core
