#include "serialization/resolvers/MaskResolvers.h"

#include <string>

#include "core/base/ZEMTDebug.h"
#include "core/types/ComponentMaskAndIndex.h"
#include "core/types/TypesMap.h"

namespace ZEMTFramework::Core {

void ZEMTMaskResolver::Out(ZEMTMask& data) {
    ComponentMaskAndIndex info;
    if (TypesMap::GetComponentInfo(TypeHashCode, info)) {
        data = info.ComponentsMask;
        return;
    }
    ZEMTDebug::LogError("zemt mask resolver contains wrong mask " + std::to_string(TypeHashCode));
}

}  // namespace ZEMTFramework::Core
