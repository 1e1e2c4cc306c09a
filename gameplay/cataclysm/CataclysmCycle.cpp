/*
 * Runs the cataclysms of a level from data and asynchronously loaded templates. Awake makes a
 * factory and begins the loads, Start settles which factory is registered and creates one manager,
 * and Update hands over the templates once every load is done. From then on the manager calls back
 * into the factory, which gathers the templates, player and screen effects and leaves the building
 * to MakeCataclysm. The factory is shared through the service locator and can outlive the scene,
 * so scene objects are held by handle and looked up again when they are gone.
 */
#include "gameplay/cataclysm/CataclysmCycle.h"

#include <exception>
#include <vector>

#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "core/base/ZEMTDebug.h"
#include "engine/scene/Scene.h"
#include "game/camera/CinemachineCameraController.h"
#include "game/services/ServiceContent.h"
#include "gameplay/course/TransformVariable.h"
#include "gameplay/player/body/Body.h"
#include "gameplay/player/character/PlayerDeath.h"

namespace Parkour {

using ZEMTFramework::Core::ZEMTDebug;

// --- factory ---

void CourseFactory::SetCameraController(Game::CinemachineCameraController* controller) {
    _cameraController = controller;
}

// A player set explicitly wins while it exists. Otherwise the variable is looked up by name on
// each call, so a player made after the factory, or replaced later, is still found. An empty name,
// an unknown variable or an empty variable gives null.
engine::GameObject* CourseFactory::Player() const {
    if (engine::GameObject* player = _player.Get()) return player;
    const auto* variable =
        _playerTransform.empty()
            ? nullptr
            : MorvaneFramework::ScriptableAssets::Current().Get<MorvaneFramework::TransformVariable>(_playerTransform);
    engine::Transform* t = variable ? variable->Value() : nullptr;
    return t ? t->gameObject() : nullptr;
}

Body* CourseFactory::PlayerBody() const { return PlayerComponent<Body>(); }

Game::CinemachineCameraController* CourseFactory::CameraController() const {
    // The scene is searched only while the handle is empty, so a camera that went with its scene
    // is replaced at the next call. A search that finds nothing is repeated next time.
    if (!_cameraController) {
        if (engine::Scene* scene = engine::Scene::Active()) {
            std::vector<Game::CinemachineCameraController*> found;
            scene->FindObjectsOfType(found);
            if (!found.empty()) _cameraController = found.front();
        }
    }
    return _cameraController.Get();
}

Gameplay::UIEffects* CourseFactory::ScreenEffects() const {
    if (!_screenEffects) _screenEffects = FindSceneUIEffects();
    return _screenEffects.Get();
}

CataclysmManager* CourseFactory::CreateCataclysmManager(Game::ModeId mode) {
    engine::GameObject* object = engine::GameObject::Create("CataclysmManager");
    CataclysmManager* manager = object->AddComponent<CataclysmManager>();
    // Only MainMode draws from the first list; any other mode gets the second. The manager
    // receives this factory as a raw pointer, so the factory has to live as long as the manager
    // spawns.
    manager->Construct(this, mode == Game::ModeId::MainMode ? _data.Phase1Cataclysms : _data.Phase2Cataclysms,
                       _data.CataclysmInterval);
    _manager = manager;
    return manager;
}

// Before SetTemplates has run, or after a failed load, the chosen handle is empty. MakeCataclysm
// then logs the kind and returns null, which the manager accepts as a spawn that made nothing.
ICataclysm* CourseFactory::CreateCataclysm(Cataclysm kind) {
    engine::Handle<engine::GameObject> prefab;
    switch (kind) {
        case Cataclysm::Tornado: prefab = _templates.tornado; break;
        case Cataclysm::MrBlack: prefab = _templates.mrBlack; break;
        case Cataclysm::Tsunami: prefab = _templates.tsunami; break;
        case Cataclysm::Lava: prefab = _templates.lava; break;
        default: return nullptr;
    }
    // Missing player parts are passed on as null: the cataclysm still moves and ends, but without
    // a PlayerDeath it kills nobody and without a body its zones react to nobody.
    Body* body = PlayerBody();
    return MakeCataclysm(kind, prefab.Get(),
                         {.data = _data,
                          .manager = _manager.Get(),
                          .playerDeath = PlayerComponent<PlayerDeath>(),
                          .screenEffects = ScreenEffects(),
                          .playerBody = body ? body->gameObject() : nullptr});
}

void CourseFactory::CleanUp() {
    if (CataclysmManager* manager = _manager.Get()) engine::Object::Destroy(manager->gameObject());
    // The handle is cleared at once because the destruction itself waits for the end of the frame;
    // GetCataclysmManager must not return the dying manager until then.
    _manager = nullptr;
}

// --- the scene's cycle ---

CataclysmCycle::~CataclysmCycle() { ReleaseTemplates(); }

void CataclysmCycle::Awake() {
    // An unknown variable is reported but does not stop the cycle, since Player looks the name up
    // again whenever it is needed.
    if (!playerTransform.empty() &&
        !MorvaneFramework::ScriptableAssets::Current().Get<MorvaneFramework::TransformVariable>(playerTransform))
        ZEMTDebug::LogError("[CataclysmCycle] no transform variable \"" + playerTransform + "\"");
    _factory = std::make_shared<CourseFactory>(playerTransform);
    try {
        _factory->SetStaticData(
            Game::CataclysmStaticData::FromJson(Game::ServiceContent::LoadObject(staticData), staticData));
    } catch (const std::exception& e) {
        // The defaults hold no kinds, so no cataclysm comes.
        ZEMTDebug::LogError(std::string("[CataclysmCycle] ") + e.what());
    }
    _loader = engine::Addressables::Current();
    if (!_loader) {
        ZEMTDebug::LogError("[CataclysmCycle] no asset loader for the cataclysm templates");
        // With no loads recorded, Update finds nothing to wait for and sets empty templates; the
        // timer still runs, but each spawn makes nothing.
        return;
    }
    // The generation is remembered so that ReleaseTemplates can tell whether the loader was
    // cleared in the meantime.
    _loaderGeneration = _loader->Generation();
    const std::pair<Cataclysm, const std::string*> keys[] = {{Cataclysm::Tornado, &tornadoPrefab},
                                                             {Cataclysm::MrBlack, &mrBlackPrefab},
                                                             {Cataclysm::Tsunami, &tsunamiPrefab},
                                                             {Cataclysm::Lava, &lavaPrefab}};
    for (const auto& [kind, key] : keys)
        if (!key->empty()) _loads.emplace(kind, _loader->LoadAsync<engine::GameObject>(*key));
}

void CataclysmCycle::Start() {
    // The first registration stays: the course factory of an earlier level
    // takes this level's data; another game factory keeps its place.
    Game::ServiceLocator::SetService<ICourseFactory>(_factory);
    // Three outcomes follow. In the first level the locator returns the factory just registered,
    // so neither branch runs. In a later level it still holds the first level's factory, which is
    // refilled and used in place of the new one. If the cast fails, a different kind of factory is
    // registered and this cycle stands down.
    if (auto earlier = std::dynamic_pointer_cast<CourseFactory>(Game::ServiceLocator::GetShared<ICourseFactory>());
        earlier && earlier != _factory) {
        earlier->SetStaticData(_factory->StaticData());
        earlier->SetPlayerTransform(_factory->PlayerTransform());
        // Clearing the cached player, camera and effects makes the reused factory look them up in
        // the new level instead of holding on to those of the old one.
        earlier->SetPlayer(nullptr);
        earlier->SetCameraController(nullptr);
        earlier->SetScreenEffects(nullptr);
        _factory = earlier;
    } else if (ICourseFactory::Current() != _factory.get()) {
        // The game's own factory makes the level's cataclysms: one manager.
        ZEMTDebug::LogWarning("[CataclysmCycle] the game factory makes this level's cataclysms");
        // Without a factory, Update and OnDestroy have nothing to do and Manager returns null. The
        // loads already begun are still released by the destructor.
        _factory.reset();
        return;
    }
    const auto* modes = Game::ServiceLocator::TryGet<Game::GameModeInfoService>();
    // A missing mode service and an Unknown mode both count as MainMode.
    const Game::ModeId mode =
        modes && modes->GetModeId() != Game::ModeId::Unknown ? modes->GetModeId() : Game::ModeId::MainMode;
    // This must follow the branches above, because the manager copies its kinds and interval from
    // whichever factory was kept, and that one needs this level's data first.
    CataclysmManager* manager = _factory->CreateCataclysmManager(mode);
    // The kinds in the data's order: the manager's copy is shuffled.
    std::string kinds;
    const auto& data = _factory->StaticData();
    for (Cataclysm kind : mode == Game::ModeId::MainMode ? data.Phase1Cataclysms : data.Phase2Cataclysms)
        kinds += " " + std::string(CataclysmName(kind));
    if (manager->Cataclysms().empty()) kinds = " nothing";
    // The cast shortens only the log text: an interval of 12.5 is printed as 12 while the manager
    // still uses 12.5.
    ZEMTDebug::Log("[CataclysmCycle] one cataclysm every " +
                   std::to_string(int(_factory->StaticData().CataclysmInterval)) + " s from" + kinds);
}

void CataclysmCycle::Update() {
    if (_templatesSet || !_factory) return;
    // One unfinished load holds back all the templates, so the factory receives them in a single
    // step and _templatesSet ends the polling.
    for (const auto& [kind, handle] : _loads)
        if (!handle.IsDone()) return;
    CataclysmTemplates templates;
    for (const auto& [kind, handle] : _loads) {
        // A failed load also counts as done. Its result is null, which is logged, and only that
        // kind stays without a template.
        engine::GameObject* root = handle.Result();
        if (!root)
            ZEMTDebug::LogError("[CataclysmCycle] no template for " + std::string(CataclysmName(kind)) + ": " +
                                handle.Error());
        switch (kind) {
            case Cataclysm::Tornado: templates.tornado = root; break;
            case Cataclysm::MrBlack: templates.mrBlack = root; break;
            case Cataclysm::Tsunami: templates.tsunami = root; break;
            case Cataclysm::Lava: templates.lava = root; break;
        }
    }
    _factory->SetTemplates(templates);
    _templatesSet = true;
}

void CataclysmCycle::OnDestroy() {
    // Only the manager goes here. The factory stays registered with the locator, ready for the
    // next level's Start to refill.
    if (_factory) _factory->CleanUp();
}

void CataclysmCycle::ReleaseTemplates() {
    // The loader may have been cleared or replaced since.
    if (_loader && engine::Addressables::Current() == _loader && _loader->Generation() == _loaderGeneration)
        for (auto& [kind, handle] : _loads) _loader->Release(handle);
    _loads.clear();
}

}  // namespace Parkour
