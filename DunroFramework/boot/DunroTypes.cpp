/*
 * Fills the asset catalogue with the type names that scriptable assets are loaded by, and sets the
 * factory for the timer store. The boot calls it before it loads the catalogue, since an asset's
 * type has to be known by then.
 */
#include "DunroFramework/boot/DunroTypes.h"

#include "DunroFramework/cases/InfoPopupCommand.h"
#include "DunroFramework/leaderboards/LocalLeaderboards.h"
#include "DunroFramework/services/JsonSaver.h"
#include "DunroFramework/services/TimerSaver.h"
#include "DunroFramework/services/TimerSaverTool.h"
#include "DunroFramework/skins/CosmeticsContent.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/boot/FrameworkTypes.h"
#include "MorvaneFramework/variables/GlobalData.h"
#include "gameplay/course/CourseContent.h"
#include "gameplay/factory/GameplayContent.h"

namespace DunroFramework {

void RegisterDunroTypes() {
    // The framework's own types, then the app's.
    MorvaneFramework::RegisterFrameworkTypes();
    // The template argument picks the class and the string is the name it is found by; the two are
    // matched only here, so a new asset class of the app needs its own line.
    MorvaneFramework::ScriptableAssets::RegisterType<JsonSaver>("JsonSaver");
    MorvaneFramework::ScriptableAssets::RegisterType<TimerSaverTool>("TimerSaverTool");
    MorvaneFramework::ScriptableAssets::RegisterType<EditorLeaderboard>("EditorLeaderboard");
    MorvaneFramework::ScriptableAssets::RegisterType<ComingSoonLeaderboard>("ComingSoonLeaderboard");
    MorvaneFramework::ScriptableAssets::RegisterType<ShowInfoPopupEventChannel>("ShowInfoPopupEventChannel");

    Parkour::RegisterGameplayAssetTypes();
    // Set during registration so that it is in place before the boot first asks for the global
    // data, which reads the timers store.
    MorvaneFramework::GlobalData::SetTimerSaverFactory([] { return std::make_unique<TimerSaver>(); });
    // The bundled assets include the course's channels and variables.
    Parkour::RegisterCourseAssetTypes();
    RegisterCosmeticsAssetTypes();
}

}  // namespace DunroFramework
