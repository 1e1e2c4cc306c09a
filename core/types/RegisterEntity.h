#pragma once

#include "core/Fwd.h"

namespace ZEMTFramework::Core {

// An entity initialised (IsAdded) or removed during the frame, told to the
// world's entity listeners at the end of the frame.
struct RegisterEntity {
    ZEMTFramework::Core::Entity* Entity = nullptr;
    bool IsAdded = false;
};

}  // namespace ZEMTFramework::Core
