#pragma once
// Loads scenes by name with a loading screen and progress, announcing the
// start and the end on channels and to analytics ("SCENE_LOAD_STARTED_" /
// "SCENE_LOAD_ENDED_" + the name in upper case, blanks as "_"). At most one;
// reached through Instance, which makes one when the scenes hold none.
#include <cstdint>
#include <string>

#include "MorvaneFramework/channels/EventChannels.h"
#include "engine/Fwd.h"
#include "engine/app/SceneLoading.h"
#include "engine/base/NotCloned.h"
#include "engine/base/Task.h"
#include "engine/scene/GameObject.h"

namespace MorvaneFramework {

class SceneLoader : public engine::Behaviour {
public:
    static std::string CurrentSceneName;
    VoidEventChannel* OnSceneLoadStarted = nullptr;
    VoidEventChannel* OnSceneLoadFinished = nullptr;
    engine::Handle<engine::GameObject> loadingScreen;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::TextLabel> percentLoaded;
    engine::Handle<engine::Slider> slider;

    static SceneLoader* Instance();
    void LoadScene(const std::string& name) { StartLoad(name).Forget(); }
    // The loading routine; it outlives the loader's own object, which the
    // new scene replaces with the others.
    engine::Task<> StartLoad(std::string name);
    // A scene played beside the open one (a mini-game over the menu): the
    // same analytics, no loading screen, the current scene name unchanged;
    // the instance comes back so that its caller can unload it.
    static engine::Task<engine::SceneInstance> LoadAdditive(std::string name);

protected:
    void Awake() override;
    void OnDestroy() override;
};

// A click on the button of its object goes to the scene `sceneName`; each
// kind of scene button says how.
class UISceneButton : public engine::Behaviour {
public:
    std::string sceneName;

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void OnClicked() = 0;

private:
    engine::NotCloned<std::uint64_t> listener = 0;
};

// A click on the button of its object loads `sceneName`.
class UISceneLoadButton : public UISceneButton {
protected:
    void OnClicked() override;
};

}  // namespace MorvaneFramework
