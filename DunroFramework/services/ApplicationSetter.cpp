/*
 * Passes engine callbacks on: Start applies the frame rate and sleep settings, and each focus or
 * pause callback writes its log line before it tries to send a command.
 */
#include "DunroFramework/services/ApplicationSetter.h"

#include "commands/CommandBus.h"
#include "commands/records/ApplicationCommands.h"
#include "core/base/ZEMTDebug.h"
#include "core/ecs/EntityManager.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"

namespace DunroFramework {

using ZEMTFramework::Core::EntityManager;
using ZEMTFramework::Core::ZEMTDebug;

void ApplicationSetter::Start() {
    engine::Application::SetTargetFrameRate(TargetFrameRate);
    engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
}

void ApplicationSetter::OnApplicationFocus(bool focused) {
    ZEMTDebug::Log(std::string("Focus status: ") + (focused ? "True" : "False"));
    // The callback can come while no entity manager is alive. The change is then logged but its
    // command is dropped, not queued for later.
    if (EntityManager::IsAlive())
        EntityManager::Command(Commands::ApplicationFocusChangedCommand{.HasFocus = focused}, 0);
}

void ApplicationSetter::OnApplicationPause(bool paused) {
    ZEMTDebug::Log(std::string("Pause status: ") + (paused ? "True" : "False"));
    if (EntityManager::IsAlive())
        EntityManager::Command(Commands::ApplicationPauseChangedCommand{.IsPaused = paused}, 0);
}

}  // namespace DunroFramework
