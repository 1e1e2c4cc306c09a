#pragma once
// Small parts the screens and scenes are assembled from: two panel hiders,
// a billboard, the loading screen view, the main canvas, an event relay, the
// game-ready handler and an action that raises a channel.
#include <vector>

#include "MorvaneFramework/Fwd.h"
#include "MorvaneFramework/channels/GameInitializer.h"
#include "MorvaneFramework/channels/ScriptableActions.h"
#include "MorvaneFramework/ui/UISaveViews.h"
#include "core/base/Event.h"
#include "engine/Fwd.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIEvent.h"
#include "game/states/ILoadingScreenView.h"

namespace DunroFramework {

// What the panel hiders share: the button that toggles, the panel that
// slides, the arrow that turns over, and how long a slide takes.
class UIPanelHider : public engine::Behaviour {
public:
    engine::Handle<engine::Button> hideButton;
    engine::Handle<engine::RectTransform> objectToHide;
    engine::Handle<engine::Image> arrowImage;
    float duration = 1.f;

    void RemapReferences(const engine::CloneMap& map) override;
};

// Slides a panel out to the left (minus its width) and back. A new slide
// leaves a running one running; the button is bound while the hider lives.
class BodyPartsUIHider : public UIPanelHider {
public:
    float hidehorizontalOffset = 0.f;
    float _originalXAnchorPos = 0.f;
    bool _isHidden = false;

    void Toggle();
    void Show();
    void Hide();

protected:
    void Awake() override;
    void OnDestroy() override;
};

// Slides a panel down (offset minus its height) and back. A new slide kills
// the running one; the button is bound while the hider is enabled.
ZEMT_DOC(Doc::UI, Doc::Visual, "hides a UI panel by moving it up or down")
class VerticalUIHider : public UIPanelHider {
public:
    float offset = 0.f;
    float originalXAnchorPos = 0.f;  // the shown y
    bool isHidden = false;
    float distance = 0.f;
    engine::Tween tween;

    void Toggle();
    void Show();
    void Hide();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::UIEvent<>::Id listener = 0;
};

// Keeps the main camera's orientation.
class LookToCamera : public engine::Behaviour {
protected:
    void Start() override;
    void Update() override;

private:
    engine::Handle<engine::Camera> cameraToLook;
};

// The loading screen's view: the loading-screen system drives its bar.
class LoadingScreenMonoComponent : public Game::ILoadingScreenView {
public:
    engine::Handle<engine::Slider> progressBar;
    engine::Handle<engine::TextLabel> progressText;
    std::vector<engine::Handle<engine::Image>> images;

    // 0..1; the text shows the whole percent below the value ("99%" for 0.999).
    void SetProgress(float progress) override;
    void SetRaycastBlock(bool block);
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
};

// The first main canvas stays; a later one destroys its own object.
class MainCanvas : public engine::Behaviour {
public:
    static MainCanvas* Instance() { return instance.Get(); }

protected:
    void Awake() override;

private:
    static inline engine::Handle<MainCanvas> instance;
};

class SaveCallback : public engine::Behaviour {
public:
    ZEMTFramework::Core::Event<> OnSaveCallback;
    void OnCallback() { OnSaveCallback.Invoke(); }
};

// Waits for the scene-load-finished channel once, then removes itself.
class GameReadyHandler : public engine::Behaviour, public MorvaneFramework::IInitializable {
public:
    MorvaneFramework::VoidEventChannel* OnSceneLoadFinished = nullptr;
    bool gameReady = false;

    void Init() override;
    bool IsInitialized() const override { return initialized; }

protected:
    void OnDestroy() override;

private:
    void OnReady();
    bool initialized = false;
    bool subscribed = false;
    ZEMTFramework::Core::EventSubscription subscription;
};

class RewardedAction : public MorvaneFramework::ScriptableAction {
public:
    MorvaneFramework::VoidEventChannel* eventChannel = nullptr;
    void Invoke() override;
};

namespace Core::Scripts::Save::UI {
// The framework's save button: one accepted click every 6 s across buttons.
using UISaveButton = MorvaneFramework::UISaveButton;
}  // namespace Core::Scripts::Save::UI

}  // namespace DunroFramework
