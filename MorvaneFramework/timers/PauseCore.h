#pragma once
// The one pause state machine behind the pause manager and the pause
// service: three independent reasons (focus loss, the web-platform host, an
// explicit request); the game pauses at the first and resumes only when the
// last is withdrawn. A withdrawal while running is ignored.
#include <functional>
#include <string>

#include "MorvaneFramework/Fwd.h"

namespace MorvaneFramework {

class PauseCore {
public:
    enum class Reason { Focus, GP, Manual };

    BoolVariable* isGamePaused = nullptr;
    BoolVariable* playerLookLocked = nullptr;  // optional
    VoidEventChannel* onPaused = nullptr;
    VoidEventChannel* onResumed = nullptr;
    // Receives the "[PAUSE] ..." lines when set.
    std::function<void(const std::string&)> log;

    bool paused = false;
    bool pausedByFocus = false;
    bool pausedByGP = false;
    bool pausedManually = false;

    void Pause(Reason reason, bool pauseAudio);
    void Resume(Reason reason);
    void InvokeOnPause();
    void InvokeOnResume();
    void MakePause(bool pauseAudio);
    void MakeResume();

private:
    bool& Flag(Reason reason);
    void Log(const char* what);
};

}  // namespace MorvaneFramework
