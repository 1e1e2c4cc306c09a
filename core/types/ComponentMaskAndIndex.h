#pragma once
// The registry's record of one component type.
#include <string>

#include "core/types/ZEMTMask.h"

namespace ZEMTFramework::Core {

class ComponentMaskAndIndex {
public:
    ZEMTMask ComponentsMask;
    std::string ComponentName;
};

}  // namespace ZEMTFramework::Core
