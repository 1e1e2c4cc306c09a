/*
 * Registers the gameplay behaviours and asset types by handing over to the course, player, prop
 * and mode modules; only the screenshot behaviour is registered directly, under its own name.
 */
#include "gameplay/GameplayContent.h"

#include "engine/Prefab.h"
#include "gameplay/TakeScreenshot.h"
#include "gameplay/course/CourseContent.h"
#include "gameplay/modes/ModesContent.h"
#include "gameplay/player/PlayerContent.h"
#include "gameplay/props/PropsContent.h"

namespace Parkour {

void RegisterGameplayBehaviours() {
    engine::ComponentRegistry::Register<TakeScreenshot>("TakeScreenshot");
    RegisterCourseContent();
    RegisterPlayerBehaviours();
    RegisterPropBehaviours();
    Gameplay::RegisterModeBehaviours();
}

void RegisterGameplayAssetTypes() { RegisterFxAssetTypes(); }

}  // namespace Parkour
