#pragma once
// Every registered component type's mask as a constant, behind a
// by-reference accessor named like the type, plus the sentinel Dummy.
// The members are generated (ZEMTGenerated/ZMasks.inc).
#include "core/types/TypesMap.h"
#include "core/types/ZEMTMask.h"

namespace ZEMTFramework::Core {

class ZMasks {
public:
    // The registered mask of T (a copy); KeyNotFoundException for a type
    // outside the registry.
    template <typename T>
    static ZEMTMask GetMask() {
        const int hash = TypesMap::GetHashOfComponentByType<T>();
        ComponentMaskAndIndex record;
        if (TypesMap::GetComponentInfo(hash, record)) return record.ComponentsMask;
        return Dummy();
    }

#include "ZEMTGenerated/ZMasks.inc"
};

}  // namespace ZEMTFramework::Core
