/*
 * Gathers the registration calls of the UI, windows, course, leaderboards, effects, gameplay,
 * review, cosmetics and start-up code into one function. It keeps no state of its own: each call
 * adds its own types, and the boot runs the whole list before loading content, because the load
 * checks the behaviour names that scenes use.
 */
#include "DunroFramework/boot/GameContentTypes.h"

#include "DunroFramework/boot/StartUpContent.h"
#include "DunroFramework/course/CourseScreensContent.h"
#include "DunroFramework/course/MenuScreensContent.h"
#include "DunroFramework/course/UIControllerContent.h"
#include "DunroFramework/effects/GameEffectMenu.h"
#include "DunroFramework/leaderboards/LeaderboardsContent.h"
#include "DunroFramework/review/PlayerReviewPopup.h"
#include "DunroFramework/skins/CosmeticsContent.h"
#include "DunroFramework/windows/hud/InputUIContent.h"
#include "DunroFramework/windows/level/LevelWindowsContent.h"
#include "DunroFramework/windows/stack/Window.h"
#include "game/localization/LocalizedText.h"
#include "gameplay/factory/GameplayContent.h"
#include "ui/system/UIContentTypes.h"

namespace DunroFramework {

void RegisterGameContentTypes() {
    ZEMTFramework::Engine::RegisterUIContentTypes();
    Game::RegisterLocalizedTextContent();
    // Adds "Window" and "WindowOpener", the two types whose readers are in Window.cpp.
    RegisterWindowContent();
    RegisterCourseScreenContent();
    RegisterUIControllerContent();
    RegisterMenuScreensContent();
    RegisterLeaderboardsContent();
    RegisterLevelWindowContent();
    RegisterInputUIContent();
    RegisterGameEffectMenuContent();
    Parkour::RegisterGameplayBehaviours();
    Game::RegisterReviewContent();
    RegisterCosmeticsBehaviours();
    // Covers the components that set up services, ads and the environment; their asset fields are
    // resolved at wake, so the asset catalogue may still be empty here.
    RegisterStartUpContent();
}

}  // namespace DunroFramework
