#pragma once
// The application: where saves go (the persistent data folder), where the
// bundled content is read from, and the quit, focus and pause notifications.
// Focus and pause changes reach every enabled behaviour of the active scene
// and the listeners of the events below.
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"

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

    // The frame rate asked for (-1: the platform's own pace). Kept for the
    // real-time driver and the code that shows it.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    static Event<bool>& focusChanged();
    static Event<bool>& pauseChanged();
    static Event<>& quitting();

    // ---- services (ApplicationServices.cpp) ----
    // Opens `url` with the desktop's default handler: starts the opener
    // program ("xdg-open" unless set) with the URL as its only argument, no
    // shell in between. False (logged) when the URL is refused (empty,
    // starting with '-', holding control characters) or the program cannot
    // be started. Finished openers are reaped on the next call.
    static bool OpenURL(std::string_view url);
    static void SetUrlOpener(std::string program);
    // Waits for every opener started so far; their exit statuses, in order.
    static std::vector<int> WaitForUrlOpeners();

    // The operating system's name ("Linux").
    static std::string platformName();
    // The game's version text ("1.0" unless set).
    static const std::string& version();
    static void SetVersion(std::string version);
    // The wall clock; tests may set a source (an empty one restores the real clock).
    static std::chrono::system_clock::time_point systemTime();
    static void SetSystemTimeSource(std::function<std::chrono::system_clock::time_point()> source);
    // Seconds the local time zone is ahead of UTC at `when`.
    static long localUtcOffset(std::chrono::system_clock::time_point when);

    // Back to the defaults, for tests and a new engine run.
    static void Reset();

private:
    static void ResetServices();
};

}  // namespace engine
