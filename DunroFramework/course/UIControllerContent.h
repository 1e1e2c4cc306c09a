#pragma once
// The scriptable UI controller as content names it (fields: data/README.md,
// "The scene's UI controller"). The controller builds its screens from
// templates the moment it is created, and content names them by catalogue
// key, so the content form is a builder: when it wakes it loads the
// context's HUD and screen templates, and once they are in it creates the
// controller beside itself, configured, and keeps the templates loaded for
// as long as it lives.
#include <string>
#include <vector>

#include "MorvaneFramework/Fwd.h"
#include "engine/app/Addressables.h"
#include "engine/base/NotCloned.h"
#include "engine/scene/GameObject.h"

namespace DunroFramework {

class UIControllerBuilder : public engine::Behaviour {
public:
    bool singleton = false;
    MorvaneFramework::UISceneContext* context = nullptr;
    engine::Handle<engine::Transform> levelCanvas;
    engine::Handle<MorvaneFramework::UIScreen> infoPopup;
    MorvaneFramework::VoidEventChannel* onSceneLoadStarted = nullptr;
    MorvaneFramework::BoolVariable* isScreenShowed = nullptr;
    MorvaneFramework::UIVoidEventChannel* closeAllScreensEvent = nullptr;
    MorvaneFramework::BoolVariable* playerMoveLocked = nullptr;
    MorvaneFramework::BoolVariable* playerLookLocked = nullptr;

    UIControllerBuilder() = default;
    // A copy loads its own templates.
    UIControllerBuilder(const UIControllerBuilder&) = default;

    // The controller once it is created.
    MorvaneFramework::UIController* Controller() const { return controller.Get(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Build();
    void Release();

    engine::NotCloned<engine::Addressables*> loader = nullptr;
    engine::NotCloned<std::uint64_t> loaderGeneration = 0;
    engine::NotCloned<std::vector<std::pair<std::string, engine::AssetHandle<engine::GameObject>>>> loads;
    engine::NotCloned<engine::Handle<MorvaneFramework::UIController>> controller;
    engine::NotCloned<bool> built = false;
};

void RegisterUIControllerContent();

}  // namespace DunroFramework
