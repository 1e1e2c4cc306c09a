/*
 * Loads scenes by name, either replacing the open one behind a loading screen or adding one beside
 * it, and reports the start and end of each load to analytics. The replacing load is a free
 * coroutine that is given copies of the loader's handles and channels, since the loader can be
 * destroyed while it runs. One static pointer tracks the living loader: Awake claims it, OnDestroy
 * releases it and Instance creates a loader when there is none. The button behaviours turn a click
 * into such a load.
 */
#include "MorvaneFramework/channels/SceneLoader.h"

#include <algorithm>
#include <cmath>

#include "commands/CommandBus.h"
#include "commands/records/AnalyticsCommands.h"
#include "core/ecs/EntityManager.h"
#include "core/helpers/StringExtensions.h"
#include "engine/app/SceneLoading.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace MorvaneFramework {

// Written after a replacing load has succeeded, so during a load it still holds the previous name.
std::string SceneLoader::CurrentSceneName;

namespace {

SceneLoader*& Current() {
    static SceneLoader* instance = nullptr;
    return instance;
}

void SendAnalytics(const std::string& eventName) {
    // Skipped quietly when there is no entity manager to take the command, so a load does not
    // depend on analytics.
    if (ZEMTFramework::Core::EntityManager::IsAlive() && ZEMTFramework::Core::EntityManager::Default())
        ZEMTFramework::Core::EntityManager::Default()->Command(Commands::AnalyticsEventCommand{.EventName = eventName});
}

// The routine holds handles and channels, never the loader itself.
engine::Task<> Load(std::string name, VoidEventChannel* started, VoidEventChannel* finished,
                    engine::Handle<engine::GameObject> screen, engine::Handle<engine::CanvasGroup> group,
                    engine::Handle<engine::TextLabel> percent, engine::Handle<engine::Slider> slider) {
    SendAnalytics("SCENE_LOAD_STARTED_" + Helpers::StringExtensions::ToEventName(name));
    if (started) started->Invoke();
    if (screen) screen.Get()->SetActive(true);
    if (group) group.Get()->alpha = 1.f;
    engine::Task<engine::SceneInstance> load = engine::SceneLoader::LoadSceneAsync(name, engine::LoadSceneMode::Single);
    while (!load.IsCompleted()) {
        const float progress = 0.f;  // the engine's scene loads report no fraction
        // The handles are tested again on each frame, as the screen's objects may be destroyed
        // while the scene loads.
        if (percent) percent.Get()->SetText(std::to_string(static_cast<int>(std::nearbyint(progress * 100.f))) + "%");
        if (slider) slider.Get()->SetValue(progress);
        co_await engine::NextFrame();
    }
    // The end analytics, the new scene name and the finished channel below are therefore reached
    // only after a successful load.
    load.Result();  // a scene that cannot load fails the routine
    SendAnalytics("SCENE_LOAD_ENDED_" + Helpers::StringExtensions::ToEventName(name));
    SceneLoader::CurrentSceneName = name;
    if (finished) finished->Invoke();
    if (screen) screen.Get()->SetActive(false);
}

}  // namespace

SceneLoader* SceneLoader::Instance() {
    // The pointer may still lead to a loader already marked destroyed, hence the liveness test.
    if (SceneLoader* s = Current(); s && engine::Object::IsAlive(s)) return s;
    engine::GameObject* go = engine::GameObject::Create("MorvaneFramework.SceneLoader (Singleton)");
    return go->AddComponent<SceneLoader>();
}

void SceneLoader::Awake() {
    // The first living loader keeps the place; a later one does not displace it.
    if (!Current() || !engine::Object::IsAlive(Current())) Current() = this;
}

void SceneLoader::OnDestroy() {
    // A loader that never held the place must not clear it for the one that does.
    if (Current() == this) Current() = nullptr;
}

engine::Task<engine::SceneInstance> SceneLoader::LoadAdditive(std::string name) {
    SendAnalytics("SCENE_LOAD_STARTED_" + Helpers::StringExtensions::ToEventName(name));
    // A failed load throws here to the awaiting caller, and no end event is sent.
    engine::SceneInstance instance =
        co_await engine::SceneLoader::LoadSceneAsync(name, engine::LoadSceneMode::Additive);
    SendAnalytics("SCENE_LOAD_ENDED_" + Helpers::StringExtensions::ToEventName(name));
    co_return instance;
}

engine::Task<> SceneLoader::StartLoad(std::string name) {
    return Load(std::move(name), OnSceneLoadStarted, OnSceneLoadFinished, loadingScreen, canvasGroup, percentLoaded,
                slider);
}

void UISceneButton::Awake() {
    auto* button = GetComponent<engine::Button>();
    if (!button) return;
    // The listener captures a handle instead of `this`, so a click that arrives after this
    // behaviour is destroyed does nothing.
    engine::Handle<UISceneButton> self = this;
    listener = button->onClick.AddListener([self] {
        if (UISceneButton* b = self.Get()) b->OnClicked();
    });
}

void UISceneButton::OnDestroy() {
    // The button may be missing; 0 means that no listener was added.
    if (auto* button = GetComponent<engine::Button>(); button && listener) button->onClick.RemoveListener(listener);
    listener = 0;
}

// Nobody awaits the routine, so it is released to run by itself.
void UISceneLoadButton::OnClicked() { SceneLoader::Instance()->StartLoad(sceneName).Forget(); }

}  // namespace MorvaneFramework
