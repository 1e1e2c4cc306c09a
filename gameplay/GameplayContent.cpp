#include "gameplay/GameplayContent.h"

#include "engine/Prefab.h"
#include "gameplay/TakeScreenshot.h"
#include "gameplay/player/PlayerContent.h"
#include "gameplay/props/PropsContent.h"

namespace Parkour {

void RegisterGameplayBehaviours() {
    engine::ComponentRegistry::Register<TakeScreenshot>("TakeScreenshot");
    RegisterPlayerBehaviours();
    RegisterPropBehaviours();
}

void RegisterGameplayAssetTypes() {
    RegisterPlayerAssetTypes();
    RegisterFxAssetTypes();
}

}  // namespace Parkour
