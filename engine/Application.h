#pragma once
// The application: where saves go (the persistent data folder), where the
// bundled content is read from, and the quit, focus and pause notifications.
// Focus and pause changes reach every enabled behaviour of the active scene
// and the listeners of the events below.
#include <string>

#include "engine/Event.h"

namespace engine {

class Application {
public:
    // The folder for save files. Unless set, $XDG_DATA_HOME/zemt, else
    // $HOME/.local/share/zemt, else "persistent" under the working folder.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // Creates the persistent data folder when missing; false when it cannot.
    static bool EnsurePersistentDataPath();
    static std::string DefaultPersistentDataPath();

    // The folder of the bundled content ("data" unless set).
    static const std::string& contentPath();
    static void SetContentPath(std::string path);

    // Asks the frame driver to stop after the current frame. The quit
    // notification (OnApplicationQuit, quitting) comes once, at that point.
    static void Quit();
    static bool isQuitRequested();

    static bool isFocused();
    static bool isPaused();
    static void SetFocused(bool focused);
    static void SetPaused(bool paused);

    static Event<bool>& focusChanged();
    static Event<bool>& pauseChanged();
    static Event<>& quitting();

    // Back to the defaults, for tests and a new engine run.
    static void Reset();
};

}  // namespace engine
