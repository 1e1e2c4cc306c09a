#include "gameplay/GameplayContent.h"

#include "engine/Prefab.h"
#include "gameplay/TakeScreenshot.h"
#include "gameplay/boosters/Boosters.h"
#include "gameplay/boosters/BoostersContent.h"
#include "gameplay/course/CourseContent.h"
#include "gameplay/effects/GameEffects.h"
#include "gameplay/player/PlayerContent.h"
#include "gameplay/props/PropsContent.h"

namespace Parkour {

void RegisterGameplayBehaviours() {
    engine::ComponentRegistry::Register<TakeScreenshot>("TakeScreenshot");
    RegisterCourseContent();
    RegisterPlayerBehaviours();
    RegisterPropBehaviours();
    RegisterBoosterBehaviours();
    Gameplay::RegisterGameEffectBehaviours();
}

void RegisterGameplayAssetTypes() {
    RegisterFxAssetTypes();
    RegisterBoosterAssetTypes();
    Gameplay::RegisterGameEffectAssetTypes();
}

}  // namespace Parkour
