/*
 * Runs the registration of each group of content types, starting with the general UI ones, so it
 * has to be called before content that names them is loaded.
 */
#include "DunroFramework/GameContentTypes.h"

#include "DunroFramework/Window.h"
#include "DunroFramework/effects/GameEffectMenu.h"
#include "DunroFramework/review/PlayerReviewPopup.h"
#include "gameplay/GameplayContent.h"
#include "ui/UIContentTypes.h"

namespace DunroFramework {

void RegisterGameContentTypes() {
    ZEMTFramework::Engine::RegisterUIContentTypes();
    RegisterWindowContent();
    RegisterGameEffectMenuContent();
    Parkour::RegisterGameplayBehaviours();
    Game::RegisterReviewContent();
}

}  // namespace DunroFramework
