#include "gameplay/GameplayContent.h"

#include "engine/Prefab.h"
#include "gameplay/TakeScreenshot.h"
#include "gameplay/course/CourseContent.h"

namespace Parkour {

void RegisterGameplayBehaviours() {
    engine::ComponentRegistry::Register<TakeScreenshot>("TakeScreenshot");
    RegisterCourseContent();
}

}  // namespace Parkour
