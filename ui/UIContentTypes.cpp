/*
 * Registers the UI content types by forwarding to the Components registration.
 */
#include "ui/UIContentTypes.h"

#include "ui/UIAccess.h"

namespace ZEMTFramework::Engine {

void RegisterUIContentTypes() { Components::RegisterUIAccessContent(); }

}  // namespace ZEMTFramework::Engine
