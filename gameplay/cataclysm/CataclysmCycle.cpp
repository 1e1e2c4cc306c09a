#include "gameplay/cataclysm/CataclysmCycle.h"

#include <exception>
#include <vector>

#include "MorvaneFramework/ScriptableAssets.h"
#include "core/base/ZEMTDebug.h"
#include "engine/Scene.h"
#include "game/camera/CinemachineCameraController.h"
#include "game/services/ServiceContent.h"
#include "gameplay/course/TransformVariable.h"
#include "gameplay/player/Body.h"
#include "gameplay/player/PlayerDeath.h"

namespace Parkour {

using ZEMTFramework::Core::ZEMTDebug;

// --- factory ---

void CourseFactory::SetCameraController(Game::CinemachineCameraController* controller) {
    _cameraController = controller;
}

engine::GameObject* CourseFactory::Player() const {
    if (engine::GameObject* player = _player.Get()) return player;
    const auto* variable =
        _playerTransform.empty()
            ? nullptr
            : MorvaneFramework::ScriptableAssets::Current().Get<MorvaneFramework::TransformVariable>(_playerTransform);
    engine::Transform* t = variable ? variable->Value() : nullptr;
    return t ? t->gameObject() : nullptr;
}

engine::GameObject* CourseFactory::PlayerBody() const {
    Body* body = PlayerComponent<Body>();
    return body ? body->gameObject() : nullptr;
}

Game::CinemachineCameraController* CourseFactory::CameraController() const {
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
    if (!_screenEffects) {
        if (engine::Scene* scene = engine::Scene::Active()) {
            std::vector<Gameplay::UIEffects*> found;
            scene->FindObjectsOfType(found, true);
            if (!found.empty()) _screenEffects = found.front();
        }
    }
    return _screenEffects.Get();
}

CataclysmManager* CourseFactory::CreateCataclysmManager(Game::ModeId mode) {
    engine::GameObject* object = engine::GameObject::Create("CataclysmManager");
    CataclysmManager* manager = object->AddComponent<CataclysmManager>();
    manager->Construct(this, mode == Game::ModeId::MainMode ? _data.Phase1Cataclysms : _data.Phase2Cataclysms,
                       _data.CataclysmInterval);
    _manager = manager;
    return manager;
}

ICataclysm* CourseFactory::CreateCataclysm(Cataclysm kind) {
    PlayerDeath* death = PlayerComponent<PlayerDeath>();
    CataclysmManager* manager = _manager.Get();
    auto make = [&](const engine::Handle<engine::GameObject>& prefab, const glm::vec3& position,
                    bool ownRotation) -> engine::GameObject* {
        const engine::GameObject* original = prefab.Get();
        if (!original) {
            ZEMTDebug::LogError("[GameFactory] no template for the cataclysm " + std::string(CataclysmName(kind)));
            return nullptr;
        }
        const glm::quat rotation = ownRotation ? original->transform()->rotation() : glm::quat(1, 0, 0, 0);
        return engine::Instantiate(*original, position, rotation);
    };
    auto lacking = [kind]() -> ICataclysm* {
        ZEMTDebug::LogError("[GameFactory] the template of " + std::string(CataclysmName(kind)) +
                            " lacks its cataclysm behaviour");
        return nullptr;
    };
    switch (kind) {
        case Cataclysm::Tornado:
        case Cataclysm::MrBlack: {
            const bool wanderer = kind == Cataclysm::MrBlack;
            engine::GameObject* object =
                make(wanderer ? _templates.mrBlack : _templates.tornado, glm::vec3(0.f), false);
            if (!object) return nullptr;
            Tornado* tornado = object->GetComponent<Tornado>();
            if (!tornado) return lacking();
            tornado->Construct(manager, _data.TornadoWayPoints, wanderer ? _data.MrBlackSpeed : _data.TornadoSpeed,
                               wanderer ? _data.MrBlackLifetime : _data.TornadoLifetime, death);
            return tornado;
        }
        case Cataclysm::Tsunami:
        case Cataclysm::Lava: {
            const bool lava = kind == Cataclysm::Lava;
            engine::GameObject* object = make(lava ? _templates.lava : _templates.tsunami,
                                              lava ? _data.LavaStartingPos : _data.TsunamiStartingPos, true);
            if (!object) return nullptr;
            StraightCataclysm* made = nullptr;
            if (lava) {
                if (Lava* l = object->GetComponent<Lava>())
                    l->Construct(manager, death, _data.LavaSpeed, _data.LavaEndPos), made = l;
            } else if (Tsunami* t = object->GetComponent<Tsunami>()) {
                t->Construct(manager, _data.TsunamiEndPos, _data.TsunamiSpeed, death);
                made = t;
            }
            if (!made) return lacking();
            std::vector<EffectZone*> zones;
            object->GetComponentsInChildren(zones, true);
            for (EffectZone* zone : zones) {
                zone->Construct(ScreenEffects());
                zone->SetPlayerBody(PlayerBody());
            }
            return made;
        }
    }
    return nullptr;
}

void CourseFactory::CleanUp() {
    if (CataclysmManager* manager = _manager.Get()) engine::Object::Destroy(manager->gameObject());
    _manager = nullptr;
}

// --- the scene's cycle ---

CataclysmCycle::CataclysmCycle(const CataclysmCycle& o)
    : Behaviour(o),
      tornadoPrefab(o.tornadoPrefab),
      mrBlackPrefab(o.mrBlackPrefab),
      tsunamiPrefab(o.tsunamiPrefab),
      lavaPrefab(o.lavaPrefab),
      staticData(o.staticData),
      playerTransform(o.playerTransform) {}

CataclysmCycle::~CataclysmCycle() { ReleaseTemplates(); }

void CataclysmCycle::Awake() {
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
        return;
    }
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
    if (auto earlier = std::dynamic_pointer_cast<CourseFactory>(Game::ServiceLocator::GetShared<ICourseFactory>());
        earlier && earlier != _factory) {
        earlier->SetStaticData(_factory->StaticData());
        earlier->SetPlayerTransform(_factory->PlayerTransform());
        earlier->SetPlayer(nullptr);
        earlier->SetCameraController(nullptr);
        earlier->SetScreenEffects(nullptr);
        _factory = earlier;
    } else if (ICourseFactory::Current() != _factory.get()) {
        ZEMTDebug::LogWarning(
            "[CataclysmCycle] another game factory is registered; bots hear this level's "
            "cataclysms only through it");
    }
    const auto* modes = Game::ServiceLocator::TryGet<Game::GameModeInfoService>();
    const Game::ModeId mode =
        modes && modes->GetModeId() != Game::ModeId::Unknown ? modes->GetModeId() : Game::ModeId::MainMode;
    CataclysmManager* manager = _factory->CreateCataclysmManager(mode);
    // The kinds in the data's order: the manager's copy is shuffled.
    std::string kinds;
    const auto& data = _factory->StaticData();
    for (Cataclysm kind : mode == Game::ModeId::MainMode ? data.Phase1Cataclysms : data.Phase2Cataclysms)
        kinds += " " + std::string(CataclysmName(kind));
    if (manager->Cataclysms().empty()) kinds = " nothing";
    ZEMTDebug::Log("[CataclysmCycle] one cataclysm every " +
                   std::to_string(int(_factory->StaticData().CataclysmInterval)) + " s from" + kinds);
}

void CataclysmCycle::Update() {
    if (_templatesSet) return;
    for (const auto& [kind, handle] : _loads)
        if (!handle.IsDone()) return;
    CataclysmTemplates templates;
    for (const auto& [kind, handle] : _loads) {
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
    if (_factory) _factory->CleanUp();
}

void CataclysmCycle::ReleaseTemplates() {
    // The loader may have been cleared or replaced since.
    if (_loader && engine::Addressables::Current() == _loader && _loader->Generation() == _loaderGeneration)
        for (auto& [kind, handle] : _loads) _loader->Release(handle);
    _loads.clear();
}

}  // namespace Parkour
