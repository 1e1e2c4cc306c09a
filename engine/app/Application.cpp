#include "engine/app/Application.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct AppState {
    std::string persistentDataPath;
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

AppState& State() {
    static AppState s;
    return s;
}

}  // namespace

std::string Application::DefaultPersistentDataPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return (std::filesystem::path(xdg) / "zemt").string();
    const char* home = std::getenv("HOME");
    if (home && *home) return (std::filesystem::path(home) / ".local" / "share" / "zemt").string();
    return "persistent";
}

const std::string& Application::persistentDataPath() {
    AppState& s = State();
    if (!s.persistentSet) {
        s.persistentDataPath = DefaultPersistentDataPath();
        s.persistentSet = true;
    }
    return s.persistentDataPath;
}

void Application::SetPersistentDataPath(std::string path) {
    State().persistentDataPath = std::move(path);
    State().persistentSet = true;
}

bool Application::EnsurePersistentDataPath() {
    std::error_code ec;
    std::filesystem::create_directories(persistentDataPath(), ec);
    return std::filesystem::is_directory(persistentDataPath(), ec);
}

const std::string& Application::contentPath() { return State().contentPath; }
void Application::SetContentPath(std::string path) { State().contentPath = std::move(path); }

void Application::Quit() { State().quitRequested = true; }
bool Application::isQuitRequested() { return State().quitRequested; }

bool Application::isFocused() { return State().focused; }
bool Application::isPaused() { return State().paused; }

void Application::SetFocused(bool focused) {
    if (State().focused == focused) return;
    State().focused = focused;
    if (Scene* scene = Scene::Active()) scene->BroadcastFocus(focused);
    State().focusChanged.Raise(focused);
}

void Application::SetPaused(bool paused) {
    if (State().paused == paused) return;
    State().paused = paused;
    if (Scene* scene = Scene::Active()) scene->BroadcastPause(paused);
    State().pauseChanged.Raise(paused);
}

Event<bool>& Application::focusChanged() { return State().focusChanged; }
Event<bool>& Application::pauseChanged() { return State().pauseChanged; }
Event<>& Application::quitting() { return State().quitting; }

int Application::targetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }

void Application::Reset() {
    AppState& s = State();
    s.persistentSet = false;
    s.persistentDataPath.clear();
    s.contentPath = "data";
    s.quitRequested = false;
    s.focused = true;
    s.paused = false;
    s.targetFrameRate = -1;
    s.focusChanged.Clear();
    s.pauseChanged.Clear();
    s.quitting.Clear();
    ResetServices();
}

}  // namespace engine
