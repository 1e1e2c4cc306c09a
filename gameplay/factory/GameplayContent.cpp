/*
 * Gathers the course's registrations behind two calls, one for scene behaviours and one for
 * scriptable asset kinds. Both mostly hand over to the function each gameplay area keeps for its
 * own types, so a new type normally belongs in its area's function rather than here.
 */
#include "gameplay/factory/GameplayContent.h"

#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "engine/scene/Prefab.h"
#include "gameplay/boosters/Boosters.h"
#include "gameplay/boosters/BoostersContent.h"
#include "gameplay/cataclysm/CataclysmContent.h"
#include "gameplay/controls/TakeScreenshot.h"
#include "gameplay/course/CourseContent.h"
#include "gameplay/effects/EffectsContent.h"
#include "gameplay/modes/ModesContent.h"
#include "gameplay/player/character/PlayerContent.h"
#include "gameplay/player/items/ItemEquipment.h"
#include "gameplay/props/PropsContent.h"
#include "gameplay/props/SceneScriptsContent.h"

namespace Parkour {

void RegisterGameplayBehaviours() {
    // The string is the type name that scene and template files use, so changing it breaks the
    // files that name it.
    engine::ComponentRegistry::Register<TakeScreenshot>("TakeScreenshot");
    RegisterCourseContent();
    RegisterPlayerBehaviours();
    RegisterPropBehaviours();
    RegisterBoosterBehaviours();
    Gameplay::RegisterGameEffectBehaviours();
    RegisterCataclysmBehaviours();
    RegisterSceneScriptBehaviours();
    Gameplay::RegisterModeBehaviours();
}

void RegisterGameplayAssetTypes() {
    RegisterFxAssetTypes();
    RegisterBoosterAssetTypes();
    Gameplay::RegisterGameEffectAssetTypes();
    // Registered directly, beside the areas' own asset kinds.
    MorvaneFramework::ScriptableAssets::RegisterType<ItemEquipEvent>("ItemEquipEvent");
}

}  // namespace Parkour
