/*
 * Runs a trip from the menu into another scene and undoes it afterwards. Enter records the current
 * roots and UI children, switches the menu's things off, then starts LoadTrip, which fills in the
 * same Trip object when the scene arrives. Leave compares the present roots and UI children with
 * those records, destroys what is new and switches the hidden objects back on. The Trip is held by
 * shared pointer because the load may finish after the launcher has let go of it. The records have
 * to be taken before the home button or the scene exists.
 */
#include "DunroFramework/windows/menu/MiniGameLauncher.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "DunroFramework/windows/hud/UIFactory.h"
#include "DunroFramework/windows/menu/MainMenuWindow.h"
#include "DunroFramework/windows/stack/Window.h"
#include "MorvaneFramework/channels/SceneLoader.h"
#include "core/base/ZEMTDebug.h"
#include "engine/app/SceneLoading.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Colliders.h"
#include "engine/render-state/RenderSettings.h"
#include "engine/render-state/Rendering.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Selectable.h"
#include "game/input/WebInputService.h"
#include "game/services/ServiceLocator.h"
#include "gameplay/modes/LevelEndScreen.h"

namespace DunroFramework {

struct MiniGameLauncher::Trip {
    std::string scene;
    engine::SceneInstance instance;
    bool loaded = false;
    // Set by Leave and read by LoadTrip after its wait. Together with loaded it settles who
    // unloads: Leave when the scene is already there, LoadTrip when the trip ended first.
    bool left = false;
    // What the trip put away, to be shown again.
    std::vector<engine::Handle<engine::GameObject>> hidden;
    // The scene's roots and the UI root's children before the trip: what
    // is not among them when it ends came with it.
    std::vector<engine::Handle<engine::GameObject>> rootsBefore, uiBefore;
    engine::Handle<engine::GameObject> uiRoot;
    // The game's own end buttons, led back to the menu for the trip.
    std::vector<std::pair<engine::Handle<engine::Button>, engine::UIEvent<>::Id>> ends;
};

namespace {

void LauncherLog(const std::string& text) { ZEMTFramework::Core::ZEMTDebug::Log("[MiniGameLauncher] " + text); }

// A root the player would see or bump into over the mini-game.
bool ShowsOrCollides(const engine::GameObject& root) {
    // Children count as well, so an empty parent over a mesh is put away. A root with none of
    // these four component kinds stays active during the trip.
    std::vector<engine::Camera*> cameras;
    std::vector<engine::Light*> lights;
    std::vector<engine::Collider*> colliders;
    std::vector<engine::Renderer*> renderers;
    root.GetComponentsInChildren(cameras);
    root.GetComponentsInChildren(lights);
    root.GetComponentsInChildren(colliders);
    root.GetComponentsInChildren(renderers);
    return !cameras.empty() || !lights.empty() || !colliders.empty() || !renderers.empty();
}

std::vector<engine::Handle<engine::GameObject>> ChildrenOf(engine::Transform& parent) {
    std::vector<engine::Handle<engine::GameObject>> children;
    for (engine::Transform* child : parent.children()) children.emplace_back(child->gameObject());
    return children;
}

// Compares object identity, not names: a new root that shares its name with an old one still
// counts as added.
bool Among(const std::vector<engine::Handle<engine::GameObject>>& objects, const engine::GameObject* go) {
    return std::any_of(objects.begin(), objects.end(), [go](const auto& h) { return h.Get() == go; });
}

// A mini-game's end that, played alone, only closes its popup: on a trip it
// is also the way back to the menu.
void BindTripEnds(MiniGameLauncher::Trip& trip) {
    for (engine::GameObject* root : trip.instance.GetRootGameObjects()) {
        std::vector<Gameplay::UI_LevelEndScreen*> screens;
        root->GetComponentsInChildren(screens, true);
        for (Gameplay::UI_LevelEndScreen* screen : screens) {
            engine::GameObject* continueObject = screen->continueButton.Get();
            auto* button = continueObject ? continueObject->GetComponent<engine::Button>() : nullptr;
            // A screen with no continue object, or with one that has no Button, is passed over.
            if (!button) continue;
            // The listener captures nothing and looks the launcher up at the click, so it cannot
            // keep a stale pointer. Its id is kept for Leave to remove.
            trip.ends.emplace_back(button, button->onClick.AddListener([] {
                if (MiniGameLauncher* launcher = MiniGameLauncher::Current(); launcher && launcher->InTrip())
                    launcher->Leave();
            }));
        }
    }
}

// The routine holds the trip, never the launcher: a trip left before its
// scene has loaded unloads it as soon as it is there.
engine::Task<> LoadTrip(std::shared_ptr<MiniGameLauncher::Trip> trip) {
    try {
        engine::SceneInstance instance = co_await MorvaneFramework::SceneLoader::LoadAdditive(trip->scene);
        // If Enter is followed by Leave while the load is pending, Leave finds loaded false and
        // unloads nothing, so the unload has to happen here.
        if (trip->left) {
            engine::SceneLoader::UnloadScene(instance);
            co_return;
        }
        // The instance is stored before loaded is set, since Roots and Leave use the instance once
        // the flag is true.
        trip->instance = std::move(instance);
        trip->loaded = true;
        BindTripEnds(*trip);
        LauncherLog("\"" + trip->scene + "\" is loaded");
    } catch (const std::exception& e) {
        // Nobody awaits this task, so the error ends here. loaded stays false and the trip remains
        // on until Leave.
        ZEMTFramework::Core::ZEMTDebug::LogError("[MiniGameLauncher] \"" + trip->scene +
                                                 "\" does not load: " + e.what());
    }
}

}  // namespace

MiniGameLauncher::MiniGameLauncher() = default;

// A trip still on at the end goes with the scene that holds it.
MiniGameLauncher::~MiniGameLauncher() = default;

MiniGameLauncher* MiniGameLauncher::Current() { return Game::ServiceLocator::TryGet<MiniGameLauncher>(); }

bool MiniGameLauncher::Enter(const std::string& sceneName) {
    engine::Scene* scene = engine::Scene::Active();
    // These refusals come before any change, so a false result leaves the menu as it was.
    if (trip || !scene || sceneName.empty()) return false;
    auto next = std::make_shared<Trip>();
    next->scene = sceneName;
    for (engine::Transform* root : scene->roots()) next->rootsBefore.emplace_back(root->gameObject());
    if (auto* factory = Game::ServiceLocator::TryGet<UIFactory>())
        if (engine::GameObject* ui = factory->UIRoot()) {
            // Without a factory or a UI root this handle stays empty, and Leave then skips the UI
            // clean-up.
            next->uiRoot = ui;
            next->uiBefore = ChildrenOf(*ui->transform());
        }
    std::vector<MainMenuWindow*> menus;
    scene->FindObjectsOfType(menus);
    for (MainMenuWindow* menu : menus) {
        next->hidden.emplace_back(menu->gameObject());
        menu->gameObject()->SetActive(false);
    }
    const std::vector<engine::Transform*> roots = scene->roots();
    for (engine::Transform* root : roots) {
        engine::GameObject* go = root->gameObject();
        // A root that was already inactive is not recorded, so Leave does not switch it on. This
        // also keeps a menu that is itself a root from being listed twice.
        if (!go->activeSelf() || !ShowsOrCollides(*go)) continue;
        next->hidden.emplace_back(go);
        go->SetActive(false);
    }
    // Set before the home button is made and the load starts, so InTrip already answers true for
    // both.
    trip = next;
    ++trips;
    std::string away;
    for (auto& hidden : next->hidden) away += (away.empty() ? "" : ", ") + hidden.Get()->name();
    LauncherLog("entering \"" + sceneName + "\"; put away: " + (away.empty() ? "nothing" : away));
    // Over the mini-game, the way out: its confirmation leaves the trip.
    if (auto* factory = Game::ServiceLocator::TryGet<UIFactory>(); factory && factory->UIRoot())
        factory->CreateHomeButton();
    // True means the trip has started; the scene may still be loading, which Loaded reports.
    LoadTrip(next).Forget();
    return true;
}

bool MiniGameLauncher::Leave() {
    if (!trip) return false;
    // Moving the trip out first makes InTrip false during the clean-up, so a nested call to Leave
    // returns at once.
    const std::shared_ptr<Trip> done = std::move(trip);
    done->left = true;
    for (auto& [button, id] : done->ends)
        if (engine::Button* b = button.Get()) b->onClick.RemoveListener(id);
    done->ends.clear();
    if (done->loaded) engine::SceneLoader::UnloadScene(done->instance);
    std::string removed;
    const auto removeAdded = [&removed](engine::GameObject* go) {
        removed += (removed.empty() ? "" : ", ") + go->name();
        engine::Object::Destroy(go);
    };
    // The child list is copied because destroying objects may change it. With A and B recorded and
    // A, B and C present now, only C is destroyed.
    if (engine::GameObject* ui = done->uiRoot.Get())
        for (engine::Transform* child : std::vector<engine::Transform*>(ui->transform()->children()))
            if (!Among(done->uiBefore, child->gameObject())) removeAdded(child->gameObject());
    if (engine::Scene* scene = engine::Scene::Active())
        for (engine::Transform* root : std::vector<engine::Transform*>(scene->roots()))
            if (!Among(done->rootsBefore, root->gameObject())) removeAdded(root->gameObject());
    // An object destroyed during the trip gives null here and is skipped.
    for (auto& hidden : done->hidden)
        if (engine::GameObject* go = hidden.Get()) go->SetActive(true);
    // A mini-game that stopped the player (red light's kill) does not stop the next level.
    if (auto* input = Game::ServiceLocator::TryGet<Game::WebInputService>()) input->SetPlayerMoveEnabled(true);
    LauncherLog("left \"" + done->scene + "\"; removed: " + (removed.empty() ? "nothing" : removed));
    return true;
}

bool MiniGameLauncher::Restart() {
    if (!trip) return false;
    // The name is copied because Leave drops the trip that holds it. Entering again counts as one
    // more trip.
    const std::string scene = trip->scene;
    Leave();
    return Enter(scene);
}

std::string MiniGameLauncher::SceneName() const { return trip ? trip->scene : std::string(); }

bool MiniGameLauncher::Loaded() const { return trip && trip->loaded; }

std::vector<engine::GameObject*> MiniGameLauncher::Roots() const {
    return trip && trip->loaded ? trip->instance.GetRootGameObjects() : std::vector<engine::GameObject*>();
}

void UIMiniGameButton::OnClicked() {
    MiniGameLauncher* launcher = MiniGameLauncher::Current();
    if (!launcher) return;
    // Closing the window may destroy this button with it, so the name is copied first and no
    // member is used after Close.
    const std::string scene = sceneName;
    if (Window* pick = gameObject()->GetComponentInParent<Window>()) pick->Close();
    launcher->Enter(scene);
}

}  // namespace DunroFramework
