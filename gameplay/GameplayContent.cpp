#include "gameplay/GameplayContent.h"

#include "engine/Prefab.h"
#include "gameplay/TakeScreenshot.h"

namespace Parkour {

void RegisterGameplayBehaviours() { engine::ComponentRegistry::Register<TakeScreenshot>("TakeScreenshot"); }

}  // namespace Parkour
