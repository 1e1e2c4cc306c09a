#include "DunroFramework/GameContentTypes.h"

#include "DunroFramework/Window.h"
#include "DunroFramework/course/CourseScreensContent.h"
#include "DunroFramework/review/PlayerReviewPopup.h"
#include "gameplay/GameplayContent.h"
#include "ui/UIContentTypes.h"

namespace DunroFramework {

void RegisterGameContentTypes() {
    ZEMTFramework::Engine::RegisterUIContentTypes();
    RegisterWindowContent();
    RegisterCourseScreenContent();
    Parkour::RegisterGameplayBehaviours();
    Game::RegisterReviewContent();
}

}  // namespace DunroFramework
