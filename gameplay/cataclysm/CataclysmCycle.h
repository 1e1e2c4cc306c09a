#pragma once
// A scene's cataclysm cycle where no game factory runs (the course scene on
// its own): a stand-in factory and the behaviour that starts the cycle of a
// level. It reads the cataclysm data, loads the four templates and makes the
// manager; the cataclysms are built as the game factory builds them. Where
// the game factory is registered, it makes the cataclysms and the cycle
// stands down.
#include <map>
#include <memory>
#include <string>

#include "engine/app/Addressables.h"
#include "engine/base/NotCloned.h"
#include "engine/scene/GameObject.h"
#include "game/data/GameModes.h"
#include "game/data/GameStaticData.h"
#include "gameplay/cataclysm/Cataclysms.h"
#include "gameplay/player/movement/ICourseFactory.h"

namespace Parkour {

struct CataclysmTemplates {
    engine::Handle<engine::GameObject> tornado, mrBlack, tsunami, lava;
};

// Makes the manager and the cataclysms (MakeCataclysm); the player
// is the one the named player-transform variable holds, unless one is set.
// It may outlive a scene and its assets, so it keeps the variable's name and
// handles only.
class CourseFactory final : public ICourseFactory, public ICataclysmFactory {
public:
    explicit CourseFactory(std::string playerTransform = {}) : _playerTransform(std::move(playerTransform)) {}

    void SetStaticData(Game::CataclysmStaticData data) { _data = std::move(data); }
    const Game::CataclysmStaticData& StaticData() const { return _data; }
    void SetTemplates(const CataclysmTemplates& templates) { _templates = templates; }
    void SetPlayer(engine::GameObject* player) { _player = player; }
    void SetPlayerTransform(std::string variable) { _playerTransform = std::move(variable); }
    const std::string& PlayerTransform() const { return _playerTransform; }
    void SetScreenEffects(Gameplay::UIEffects* effects) { _screenEffects = effects; }
    // The one set, else the effects image of the active scene (the level's
    // UI is made after its cataclysm cycle).
    Gameplay::UIEffects* ScreenEffects() const;
    void SetCameraController(Game::CinemachineCameraController* controller);

    engine::GameObject* Player() const override;
    Body* PlayerBody() const override;
    Game::CinemachineCameraController* CameraController() const override;
    CataclysmManager* GetCataclysmManager() const override { return _manager.Get(); }

    // A new manager object, constructed with the mode's kinds and the interval.
    CataclysmManager* CreateCataclysmManager(Game::ModeId mode);
    ICataclysm* CreateCataclysm(Cataclysm kind) override;
    // Destroys the manager (and with it its newest cataclysm).
    void CleanUp();

private:
    Game::CataclysmStaticData _data;
    CataclysmTemplates _templates;
    std::string _playerTransform;
    engine::Handle<engine::GameObject> _player;
    mutable engine::Handle<Game::CinemachineCameraController> _cameraController;
    mutable engine::Handle<Gameplay::UIEffects> _screenEffects;
    engine::Handle<CataclysmManager> _manager;
};

// On its object in a level scene: starts the cycle when the level starts.
class CataclysmCycle : public engine::Behaviour {
public:
    // Catalogue keys of the templates, and the data's resource path.
    std::string tornadoPrefab, mrBlackPrefab, tsunamiPrefab, lavaPrefab;
    std::string staticData = Game::CataclysmStaticData::Path;
    std::string playerTransform = "PlayerTransform";

    CourseFactory* Factory() const { return _factory.get(); }
    CataclysmManager* Manager() const { return _factory ? _factory->GetCataclysmManager() : nullptr; }

    CataclysmCycle() = default;
    CataclysmCycle(const CataclysmCycle&) = default;
    ~CataclysmCycle() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ReleaseTemplates();
    engine::NotCloned<std::shared_ptr<CourseFactory>> _factory;
    engine::NotCloned<std::map<Cataclysm, engine::AssetHandle<engine::GameObject>>> _loads;
    engine::NotCloned<engine::Addressables*> _loader = nullptr;
    engine::NotCloned<std::uint64_t> _loaderGeneration = 0;
    engine::NotCloned<bool> _templatesSet = false;
};

}  // namespace Parkour
