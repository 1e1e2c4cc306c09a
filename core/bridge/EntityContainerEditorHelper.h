#pragma once
// Marking container assets as changed is the editor's work; in the running
// game both operations do nothing.

#include "core/Fwd.h"

namespace ZEMTFramework::Engine::Helpers {

class EntityContainerEditorHelper {
public:
    template <class T>
    static void MarkDirtyContainersWithComponent() {}
    static void MarkDirtyAllInContainer(EntityContainer*) {}
};

}  // namespace ZEMTFramework::Engine::Helpers
