/*
 * Registers the app's asset classes under the type names that asset data uses, then adds the
 * gameplay, course and cosmetics types and supplies the timer saver's factory.
 */
#include "DunroFramework/DunroTypes.h"

#include "DunroFramework/JsonSaver.h"
#include "DunroFramework/LocalLeaderboards.h"
#include "DunroFramework/TimerSaver.h"
#include "DunroFramework/cases/InfoPopupCommand.h"
#include "DunroFramework/skins/CosmeticsContent.h"
#include "MorvaneFramework/GlobalData.h"
#include "MorvaneFramework/ScriptableAssets.h"
#include "gameplay/GameplayContent.h"
#include "gameplay/course/CourseContent.h"

namespace DunroFramework {

void RegisterDunroTypes() {
    // The string is the lookup name and is separate from the class name, so renaming the class
    // must leave it alone.
    MorvaneFramework::ScriptableAssets::RegisterType<JsonSaver>("JsonSaver");
    MorvaneFramework::ScriptableAssets::RegisterType<EditorLeaderboard>("EditorLeaderboard");
    MorvaneFramework::ScriptableAssets::RegisterType<ComingSoonLeaderboard>("ComingSoonLeaderboard");

    Parkour::RegisterGameplayAssetTypes();
    // Each call of the factory hands its caller a new TimerSaver to own.
    MorvaneFramework::GlobalData::SetTimerSaverFactory([] { return std::make_unique<TimerSaver>(); });
    // The bundled assets include the course's channels and variables.
    Parkour::RegisterCourseAssetTypes();
    RegisterCosmeticsAssetTypes();
}

}  // namespace DunroFramework
