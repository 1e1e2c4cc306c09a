#include "DunroFramework/GameContentTypes.h"

#include "DunroFramework/Window.h"
#include "gameplay/GameplayContent.h"
#include "ui/UIContentTypes.h"

namespace DunroFramework {

void RegisterGameContentTypes() {
    ZEMTFramework::Engine::RegisterUIContentTypes();
    RegisterWindowContent();
    Parkour::RegisterGameplayBehaviours();
}

}  // namespace DunroFramework
