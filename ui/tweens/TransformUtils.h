#pragma once
// Clearing a UI list: its children are destroyed (at the end of the frame,
// so they are still listed until then).

#include "engine/Fwd.h"

namespace ZEMTFramework::Engine {

struct TransformUtils {
    static void ClearChildrens(engine::Transform* transform);
    // Kills each child's running tweens without completing them first.
    static void ClearChildrensAndTweens(engine::Transform* transform);
};

}  // namespace ZEMTFramework::Engine
