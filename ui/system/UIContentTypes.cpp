/*
 * Passes the engine-side registration call on to the UI access types.
 */
#include "ui/system/UIContentTypes.h"

#include "ui/system/UIAccess.h"

namespace ZEMTFramework::Engine {

void RegisterUIContentTypes() { Components::RegisterUIAccessContent(); }

}  // namespace ZEMTFramework::Engine
