/*
 * Holds the application's paths, quit request, focus and pause flags and frame rate in one
 * process-wide state that the static methods read and write. Quit only records a request and
 * raises nothing here. A focus or pause change is stored first, then sent to the active scene,
 * then to the event's listeners.
 */
#include "engine/app/Application.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct AppState {
    std::string persistentDataPath;
    // False means the path is still to be worked out on first read; an empty path that was set
    // explicitly stays empty.
    bool persistentSet = false;
    std::string contentPath = "data";
    bool quitRequested = false;
    bool focused = true;
    bool paused = false;
    int targetFrameRate = -1;
    Event<bool> focusChanged;
    Event<bool> pauseChanged;
    Event<> quitting;
};

AppState& AppGlobals() {
    static AppState s;
    return s;
}

}  // namespace

// A variable that is set but empty counts as unset. With XDG_DATA_HOME=/srv/data the result is
// /srv/data/zemt.
std::string Application::DefaultPersistentDataPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return (std::filesystem::path(xdg) / "zemt").string();
    const char* home = std::getenv("HOME");
    if (home && *home) return (std::filesystem::path(home) / ".local" / "share" / "zemt").string();
    return "persistent";
}

const std::string& Application::persistentDataPath() {
    AppState& s = AppGlobals();
    // The environment is read once and the result kept, so later changes to it go unnoticed until
    // Reset.
    if (!s.persistentSet) {
        s.persistentDataPath = DefaultPersistentDataPath();
        s.persistentSet = true;
    }
    return s.persistentDataPath;
}

void Application::SetPersistentDataPath(std::string path) {
    AppGlobals().persistentDataPath = std::move(path);
    AppGlobals().persistentSet = true;
}

bool Application::EnsurePersistentDataPath() {
    std::error_code ec;
    std::filesystem::create_directories(persistentDataPath(), ec);
    // create_directories returns false for a folder that already exists, so the answer comes from
    // this check. The error_code overloads report failure without throwing.
    return std::filesystem::is_directory(persistentDataPath(), ec);
}

const std::string& Application::contentPath() { return AppGlobals().contentPath; }
void Application::SetContentPath(std::string path) { AppGlobals().contentPath = std::move(path); }

void Application::Quit() { AppGlobals().quitRequested = true; }
bool Application::isQuitRequested() { return AppGlobals().quitRequested; }

bool Application::isFocused() { return AppGlobals().focused; }
bool Application::isPaused() { return AppGlobals().paused; }

void Application::SetFocused(bool focused) {
    // A repeated value notifies nobody. The flag is stored before the calls below, so a handler
    // that reads isFocused sees the new value.
    if (AppGlobals().focused == focused) return;
    AppGlobals().focused = focused;
    if (Scene* scene = Scene::Active()) scene->BroadcastFocus(focused);
    AppGlobals().focusChanged.Raise(focused);
}

void Application::SetPaused(bool paused) {
    if (AppGlobals().paused == paused) return;
    AppGlobals().paused = paused;
    if (Scene* scene = Scene::Active()) scene->BroadcastPause(paused);
    AppGlobals().pauseChanged.Raise(paused);
}

Event<bool>& Application::focusChanged() { return AppGlobals().focusChanged; }
Event<bool>& Application::pauseChanged() { return AppGlobals().pauseChanged; }
Event<>& Application::quitting() { return AppGlobals().quitting; }

int Application::targetFrameRate() { return AppGlobals().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { AppGlobals().targetFrameRate = fps; }

void Application::Reset() {
    AppState& s = AppGlobals();
    s.persistentSet = false;
    s.persistentDataPath.clear();
    s.contentPath = "data";
    s.quitRequested = false;
    s.focused = true;
    s.paused = false;
    s.targetFrameRate = -1;
    // Listeners are dropped, but the event objects live on, so references to them stay usable.
    s.focusChanged.Clear();
    s.pauseChanged.Clear();
    s.quitting.Clear();
    ResetServices();
}

}  // namespace engine
