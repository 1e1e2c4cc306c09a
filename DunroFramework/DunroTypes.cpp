#include "DunroFramework/DunroTypes.h"

#include "DunroFramework/JsonSaver.h"
#include "DunroFramework/TimerSaver.h"
#include "MorvaneFramework/GlobalData.h"
#include "MorvaneFramework/ScriptableAssets.h"

namespace DunroFramework {

void RegisterDunroTypes() {
    MorvaneFramework::ScriptableAssets::RegisterType<JsonSaver>("JsonSaver");
    MorvaneFramework::GlobalData::SetTimerSaverFactory([] { return std::make_unique<TimerSaver>(); });
}

}  // namespace DunroFramework
