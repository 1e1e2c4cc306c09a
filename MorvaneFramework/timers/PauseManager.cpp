/*
 * Wires the scene's references into the pause core and turns focus changes into pause and resume
 * requests.
 */
#include "MorvaneFramework/timers/PauseManager.h"

#include "core/base/ZEMTDebug.h"

namespace MorvaneFramework {

// Rewires at each call, so a changed reference or logging switch takes effect at the next request.
PauseCore& PauseManager::Core() {
    // Editor references may change until the first use.
    core.isGamePaused = IsGamePaused;
    core.playerLookLocked = PlayerLookLocked;
    core.onPaused = OnPaused;
    core.onResumed = OnResumed;
    if (logging) core.log = [](const std::string& line) { ZEMTFramework::Core::ZEMTDebug::Log(line); };
    else core.log = nullptr;
    return core;
}

void PauseManager::Init() {
    instance = this;
    initialized = true;
}

void PauseManager::OnApplicationFocus(bool focused) {
    if (focused) FocusResume();
    else FocusPause();
}

void PauseManager::OnDestroy() {
    // Another manager's Init may have taken the slot; its pointer must stay.
    if (instance == this) instance = nullptr;
}

}  // namespace MorvaneFramework
