#include "core/update/GlobalUpdateSystem.h"

#include "core/base/ZEMTDebug.h"

namespace ZEMTFramework::Core {

void GlobalUpdateSystem::RegisterCustom(Engine::ICustomUpdatable* updatable, bool add) {
    if (updateModuleCustom) {
        updateModuleCustom->Register(updatable, add);
        return;
    }
    // The controller gives every world its interval module when it learns
    // of the world; a registrant arriving earlier would silently never run.
    if (add) ZEMTDebug::LogError("[GlobalUpdateSystem] interval updatable registered before InitCustomUpdate");
}

}  // namespace ZEMTFramework::Core
