/*
 * Builds the objects of a play session from templates and tears them down again. Init requests the
 * templates by key, and the Create methods instantiate them, logging a warning and building
 * nothing if one is not loaded. The player should come before body parts and cataclysms, which
 * receive whatever player handles are current when they are made. Single handles remember only the
 * newest object, so Cleanup belongs between sessions. Events from the player's Body return here
 * and leave as analytics, numbered by session.
 */
#include "gameplay/factory/GameFactory.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "MorvaneFramework/timers/PauseManager.h"
#include "commands/CommandBus.h"
#include "commands/records/AnalyticsCommands.h"
#include "commands/records/AnalyticsEventNames.h"
#include "core/base/Random.h"
#include "core/base/ZEMTDebug.h"
#include "core/helpers/RandomHelpers.h"
#include "engine/camera/Camera.h"
#include "engine/physics/CharacterStates.h"
#include "game/camera/CinemachineCameraController.h"
#include "game/data/ConfigService.h"
#include "game/data/GameModes.h"
#include "game/data/InventoryService.h"
#include "game/input/WebInputService.h"
#include "game/services/ServiceLocator.h"
#include "gameplay/player/body/Body.h"
#include "gameplay/player/body/BodyPartOnGround.h"
#include "gameplay/player/character/PlayerDeath.h"
#include "gameplay/player/items/ItemEquipment.h"
#include "gameplay/player/movement/PlayerAnimator.h"
#include "gameplay/player/movement/PlayerController.h"
#include "gameplay/player/movement/PlayerWin.h"

namespace Gameplay {

using ZEMTFramework::Core::ZEMTDebug;

namespace {

void Analytics(std::string name) {
    ZEMTFramework::Core::EntityManager::Command(Commands::AnalyticsEventCommand{.EventName = std::move(name)}, 0);
}

// Destroys only what still counts as alive, so Cleanup can pass objects that something else has
// already destroyed.
void DestroyIfExist(engine::GameObject* object) {
    if (engine::Object::IsAlive(object)) engine::Object::Destroy(object);
}

// glm::quat takes w first, so this is the identity rotation.
constexpr glm::quat kNoRotation{1.f, 0.f, 0.f, 0.f};

}  // namespace

GameFactory::GameFactory() = default;

GameFactory::~GameFactory() {
    // The Body's callbacks capture this and must not outlive the factory.
    Unsubscribe();
    // Handles are released only to the loader that issued them. Comparing with Current() first
    // means a replaced loader is never dereferenced, and the generation check skips handles from
    // an earlier generation of the same loader.
    if (loader && loader == engine::Addressables::Current() && loader->Generation() == loaderGeneration)
        for (auto& [key, handle] : templates) loader->Release(handle);
}

// Needs ConfigService to be registered. It only starts the loads, so a Create call made before
// they finish finds no template.
void GameFactory::Init() {
    _inputService = Game::ServiceLocator::GetShared<Game::WebInputService>();
    auto& config = Game::ServiceLocator::Get<Game::ConfigService>();
    _factoryStaticData = config.GetFactoryStaticData();
    _colorStaticData = config.GetColorStaticData();
    _bodyTypesStaticData = config.GetBodyTypesPerLevelStaticData();
    _cataclysmStaticData = config.GetCataclysmStaticData();
    _babyPhaseStaticData = config.GetBabyPhaseStaticData();
    // The raw pointers go before the materials they point to. Materials handed out before a
    // repeated Init end here, so nothing may still use them.
    bodyPartMaterials.clear();
    ownedMaterials.clear();
    loader = engine::Addressables::Current();
    loaderGeneration = loader ? loader->Generation() : 0;
    if (loader && _factoryStaticData) {
        const Game::GameFactoryStaticData& d = *_factoryStaticData;
        for (const std::string* key :
             {&d.PauseManagerPrefab, &d.PartOnGroundPrefab, &d.PlayerPrefab, &d.CinemachineCameraPrefab,
              &d.Phase1Prefab, &d.Phase2Prefab, &d.CataclysmManagerPrefab, &d.TornadoPrefab, &d.LavaPrefab,
              &d.TsunamiPrefab, &d.MrBlackPrefab})
            if (!key->empty() && !templates.count(*key))
                templates.emplace(*key, loader->LoadAsync<engine::GameObject>(*key));
    }
    if (!_factoryStaticData) ZEMTDebug::LogError(std::string("[GameFactory] no factory static data"));
    // The lock succeeds only when a shared_ptr owns the factory. Otherwise the three interfaces
    // are not registered, though Init still completes.
    if (std::shared_ptr<GameFactory> self = weak_from_this().lock()) {
        Game::ServiceLocator::SetService<Parkour::ICourseFactory>(self);
        Game::ServiceLocator::SetService<IGameEffectScene>(self);
        Game::ServiceLocator::SetService<IGrabHookProvider>(self);
    }
    isInitialized = true;
}

// An empty key means the template is not configured and gives null without a warning. A key that
// was not requested, or whose load has no result yet, gives null with one.
const engine::GameObject* GameFactory::Template(const std::string& key, const char* what) const {
    if (key.empty()) return nullptr;
    auto it = templates.find(key);
    const engine::GameObject* t = it == templates.end() ? nullptr : it->second.Result();
    if (!t) ZEMTDebug::LogWarning("[GameFactory] " + std::string(what) + " template \"" + key + "\" is not loaded");
    return t;
}

// Without the info service the mode is Unknown, which makes CreateBodyPartsOnMap throw and
// CreateCataclysmManager choose the phase 2 list.
Game::ModeId GameFactory::ModeId() const {
    auto* info = Game::ServiceLocator::TryGet<Game::GameModeInfoService>();
    return info ? info->GetModeId() : Game::ModeId::Unknown;
}

void GameFactory::CreatePauseManager() {
    if (!_factoryStaticData) return;
    const engine::GameObject* t = Template(_factoryStaticData->PauseManagerPrefab, "pause manager");
    if (!t) return;
    _pauseManager = engine::Instantiate(*t);
    if (auto* manager = _pauseManager->GetComponent<MorvaneFramework::PauseManager>()) manager->Init();
}

void GameFactory::CreatePhase1Level() {
    if (_factoryStaticData) CreateLevel(_factoryStaticData->Phase1Prefab);
}

void GameFactory::CreatePhase2Level() {
    if (_factoryStaticData) CreateLevel(_factoryStaticData->Phase2Prefab);
}

void GameFactory::CreateLevel(const std::string& templateKey) {
    const engine::GameObject* t = Template(templateKey, "level");
    if (!t) return;
    _level = engine::Instantiate(*t);
    ZEMTDebug::Log("[GameFactory] level \"" + templateKey + "\" built");
}

// One type serves for both body and head, at the configured spawn point.
void GameFactory::CreatePlayer(Game::BodyType bodyType) {
    if (!_factoryStaticData) return;
    CreatePlayer(_factoryStaticData->PlayerPrefab, bodyType, bodyType, _factoryStaticData->PlayerSpawnPoint);
}

void GameFactory::CreatePlayer(Game::BodyType bodyType, Game::BodyType headType, const glm::vec3& position) {
    if (!_factoryStaticData) return;
    CreatePlayer(_factoryStaticData->PlayerPrefab, bodyType, headType, position);
}

void GameFactory::CreatePlayer(const std::string& templateKey, Game::BodyType bodyType, const glm::vec3& position) {
    CreatePlayer(templateKey, bodyType, bodyType, position);
}

// The other overloads end here. The order matters: the old Body is released first, the new one is
// constructed before its events are hooked up, and the camera comes after the controller whose
// follow points it needs.
void GameFactory::CreatePlayer(const std::string& templateKey, Game::BodyType bodyType, Game::BodyType headType,
                               const glm::vec3& position) {
    const engine::GameObject* t = Template(templateKey, "player");
    if (!t) return;
    // Must run while playerBody still names the old Body, because the stored ids belong to it. It
    // follows the template check, so a failed build leaves the existing player connected.
    Unsubscribe();
    engine::GameObject* player = engine::Instantiate(*t, position, kNoRotation);
    _player = player;

    Parkour::Body* body = player->GetComponent<Parkour::Body>();
    // Stored even when null, so that a player without a Body does not leave the previous one in
    // use.
    playerBody = body;
    if (body) body->Construct(this, bodyType);
    playerController = player->GetComponent<Parkour::PlayerController>();
    _playerItemEquipment = player->GetComponentInChildren<Parkour::PlayerItemEquipment>(true);
    if (body) {
        // The ids are kept because Unsubscribe needs them to remove exactly these callbacks.
        droppedId = body->BodyPartDropped.Add([this](bool fits) { OnPlayerDropBodyPart(fits); });
        attachedId = body->BodyPartAttached.Add([this](bool fits) { OnPlayerAttachBodyPart(fits); });
        progressId = body->CollectProgressChanged.Add(
            [this](int places, int correct) { OnCollectProgressChanged(places, correct); });
    }
    _playerDeath = player->GetComponent<Parkour::PlayerDeath>();
    // Death handling gets the configured spawn point even if this player was placed elsewhere;
    // position is used only when there is no static data.
    if (Parkour::PlayerDeath* death = _playerDeath.Get())
        death->Construct(_factoryStaticData ? _factoryStaticData->PlayerSpawnPoint : position,
                         _factoryStaticData ? _factoryStaticData->PlayerLavaSafeSpawnPoints : std::vector<glm::vec3>{});
    if (auto* head = player->GetComponentInChildren<Parkour::HeadApplier>(true)) head->TurnOnHead(headType);
    // The main camera's transform becomes the external reference of the character states; without
    // a main camera the reference is left as it is.
    if (auto* states = player->GetComponentInChildren<engine::CharacterStateController>(true))
        if (engine::Camera* camera = engine::Camera::main()) states->externalReference = camera->transform();

    if (_factoryStaticData) {
        if (const engine::GameObject* cam = Template(_factoryStaticData->CinemachineCameraPrefab, "camera")) {
            _cinemachineCamera = engine::Instantiate(*cam);
            cameraController = _cinemachineCamera->GetComponent<Game::CinemachineCameraController>();
            // The controller is constructed only when both sides exist, since the follow points
            // belong to the player.
            if (auto* controller = cameraController.Get(); controller && playerController)
                controller->Construct(_inputService.get(), playerController->FirstPersonCamFollow.Get(),
                                      playerController->ThirdPersonCamFollow.Get());
        }
    }
    if (auto* hints = player->GetComponent<Parkour::PlayerHints>())
        hints->Construct(this, _factoryStaticData ? _factoryStaticData->FinishGamePoint : glm::vec3(0.f));
    playerWin = player->GetComponent<Parkour::PlayerWin>();
    if (auto* trails = player->GetComponent<Parkour::Trails>())
        trails->Construct(Game::ServiceLocator::TryGet<Game::ConfigService>(),
                          Game::ServiceLocator::TryGet<Game::InventoryService>());
    ZEMTDebug::Log(std::string("[GameFactory] player \"") + player->name() + "\" built as " + Game::ToString(bodyType));
}

// Does nothing once the Body is gone, as its events went with it. The ids left over are replaced
// when the next Body is hooked up.
void GameFactory::Unsubscribe() {
    Parkour::Body* body = playerBody.Get();
    if (!body) return;
    body->BodyPartDropped.Remove(droppedId);
    body->BodyPartAttached.Remove(attachedId);
    body->CollectProgressChanged.Remove(progressId);
    droppedId = attachedId = progressId = 0;
}

// Works in MainMode only and throws in any other, even before it checks the static data.
void GameFactory::CreateBodyPartsOnMap(Game::BodyType playerBodyType) {
    if (ModeId() != Game::ModeId::MainMode)
        throw std::out_of_range("GameFactory.CreateBodyPartsOnMap: the mode is not MainMode");
    if (!_factoryStaticData) return;
    // A copy, so the shuffle leaves the order in the shared static data alone.
    std::vector<glm::vec3> points = _factoryStaticData->SpawnPoints;
    Helpers::CollectionsExtensions::Shuffle(points);
    CreateBodyParts(playerBodyType, points, nullptr);
}

// The first points receive one part of each type in the player's body type, and the remaining
// points receive filler of other types. Passing null for bodyTypes uses the types configured for
// the current mode.
void GameFactory::CreateBodyParts(Game::BodyType playerBodyType, const std::vector<glm::vec3>& spawnPoints,
                                  const std::vector<Game::BodyType>* bodyTypes) {
    std::vector<Game::BodyType> available;
    if (bodyTypes) {
        available = *bodyTypes;
    } else {
        if (!_bodyTypesStaticData) throw std::out_of_range("GameFactory: no body types per level");
        for (Game::BodyType t : _bodyTypesStaticData->GetTypesForLevel(ModeId())) available.push_back(t);
    }
    constexpr int partCount = Parkour::PartTypeCount;
    // Checked before anything is spawned, so that the player's set is not left incomplete for lack
    // of points.
    if (static_cast<int>(spawnPoints.size()) < partCount)
        throw std::out_of_range("GameFactory: fewer than five body-part spawn points");
    for (int i = 0; i < partCount; ++i)
        CreateBodyPart({static_cast<Parkour::PartType>(i), playerBodyType}, spawnPoints[static_cast<std::size_t>(i)],
                       true, ModeId());
    ZEMTDebug::Log("Spawned " + std::to_string(partCount));

    // Filler should not match the player, so that type is taken out. A list with a single type is
    // kept whole, even if it is the player's, because the modulo below needs at least one entry.
    if (available.size() > 1)
        if (auto it = std::find(available.begin(), available.end(), playerBodyType); it != available.end())
            available.erase(it);
    if (available.empty()) throw std::out_of_range("GameFactory: no body types for the other parts");
    for (std::size_t i = partCount; i < spawnPoints.size(); ++i) {
        // Part and body types cycle separately. With five part types and three body types, point
        // 12 gives step 7, hence part type 2 and body type 1.
        const std::size_t step = i - partCount;
        CreateBodyPart({static_cast<Parkour::PartType>(step % partCount), available[step % available.size()]},
                       spawnPoints[i], false, ModeId());
    }
}

void GameFactory::CreateBodyPart(const Parkour::BodyPart& part, const glm::vec3& position, bool isPlayerPart,
                                 Game::ModeId) {
    if (!_factoryStaticData || _factoryStaticData->PartOnGroundPrefab.empty()) return;
    const engine::GameObject* t = Template(_factoryStaticData->PartOnGroundPrefab, "body part");
    if (!t) return;
    // The component can be looked up only on the finished copy, so a template without it costs one
    // instance, destroyed at once.
    engine::GameObject* made = engine::Instantiate(*t, position, kNoRotation);
    auto* onGround = made->GetComponent<Parkour::BodyPartOnGround>();
    if (!onGround) {
        ZEMTDebug::LogWarning("[GameFactory] the body-part template has no BodyPartOnGround");
        engine::Object::Destroy(made);
        return;
    }
    // Binds the part to the player and Body that exist now; a player created later is not passed
    // to parts already on the ground.
    onGround->Construct(_inputService, part, _player.Get(), playerBody.Get());
    (isPlayerPart ? playerBodyParts : _fillingBodyParts).emplace_back(onGround);
}

void GameFactory::CreateBodyPartInRandomDir(const Parkour::BodyPart& part, const glm::vec3& centre, bool isPlayerPart) {
    const float x = ZEMTFramework::Core::Random::Range(0.f, 1.f);
    const float z = ZEMTFramework::Core::Random::Range(0.f, 1.f);
    glm::vec3 direction(x, 0.f, z);
    const float length = glm::length(direction);
    // Scaling to length 1 makes the drop distance equal to the range. For x 0.3 and z 0.4 the
    // length is 0.5 and the direction (0.6, 0, 0.8), so a range of 2 moves the part by (1.2, 0,
    // 1.6). A length near zero would spoil the division, so the part then lands on the centre.
    direction = length > 0.00001f ? direction / length : glm::vec3(0.f);
    const float range = _factoryStaticData ? _factoryStaticData->DropSpawnRange : 1.f;
    CreateBodyPart(part, centre + direction * range, isPlayerPart, ModeId());
}

// Returns null when data, template or component is missing, so callers have to check.
Parkour::CataclysmManager* GameFactory::CreateCataclysmManager() {
    if (!_factoryStaticData || !_cataclysmStaticData) return nullptr;
    const engine::GameObject* t = Template(_factoryStaticData->CataclysmManagerPrefab, "cataclysm manager");
    if (!t) return nullptr;
    engine::GameObject* made = engine::Instantiate(*t);
    auto* manager = made->GetComponent<Parkour::CataclysmManager>();
    if (!manager) {
        ZEMTDebug::LogError(std::string("[GameFactory] the cataclysm manager template has no CataclysmManager"));
        engine::Object::Destroy(made);
        return nullptr;
    }
    // Stored before Construct receives the factory, so a CreateCataclysm call made from there
    // would already find its manager.
    cataclysmManager = manager;
    const bool mainMode = ModeId() == Game::ModeId::MainMode;
    // Every mode except MainMode, Unknown included, takes the phase 2 list.
    const auto& kinds = mainMode ? _cataclysmStaticData->Phase1Cataclysms : _cataclysmStaticData->Phase2Cataclysms;
    manager->Construct(this, kinds, _cataclysmStaticData->CataclysmInterval);
    std::string names;
    for (Game::Cataclysm kind : kinds) names += " " + std::string(Parkour::CataclysmName(kind));
    // The cast shortens only the logged number: 7.5 is shown as 7, while the manager gets the full
    // interval.
    ZEMTDebug::Log("[GameFactory] one cataclysm every " + std::to_string(int(_cataclysmStaticData->CataclysmInterval)) +
                   " s from" + (names.empty() ? std::string(" nothing") : names));
    return manager;
}

// Returns null for a kind outside the four cases or a template that is not loaded. Manager, death
// handler and body are looked up at each call and may be null if they were not created.
Parkour::ICataclysm* GameFactory::CreateCataclysm(Game::Cataclysm type) {
    if (!_factoryStaticData || !_cataclysmStaticData) return nullptr;
    const Game::GameFactoryStaticData& d = *_factoryStaticData;
    const std::string* key = nullptr;
    switch (type) {
        case Game::Cataclysm::Tornado: key = &d.TornadoPrefab; break;
        case Game::Cataclysm::Tsunami: key = &d.TsunamiPrefab; break;
        case Game::Cataclysm::Lava: key = &d.LavaPrefab; break;
        case Game::Cataclysm::MrBlack: key = &d.MrBlackPrefab; break;
        default: return nullptr;
    }
    const engine::GameObject* t = Template(*key, "cataclysm");
    if (!t) return nullptr;
    Parkour::Body* body = playerBody.Get();
    return Parkour::MakeCataclysm(type, t,
                                  {.data = *_cataclysmStaticData,
                                   .manager = cataclysmManager.Get(),
                                   .playerDeath = _playerDeath.Get(),
                                   .playerBody = body ? body->gameObject() : nullptr});
}

// Ends a session but keeps the templates, so the next one can be built without another Init.
void GameFactory::Cleanup() {
    DestroyIfExist(_pauseManager.Get());
    DestroyIfExist(_player.Get());
    DestroyIfExist(_level.Get());
    DestroyIfExist(_cinemachineCamera.Get());
    if (Parkour::CataclysmManager* manager = cataclysmManager.Get()) DestroyIfExist(manager->gameObject());
    for (auto& part : _fillingBodyParts)
        if (Parkour::BodyPartOnGround* p = part.Get()) DestroyIfExist(p->gameObject());
    for (auto& part : playerBodyParts)
        if (Parkour::BodyPartOnGround* p = part.Get()) DestroyIfExist(p->gameObject());
    // Comes before the session number rises, so later events from the old Body are not reported
    // under the new session.
    Unsubscribe();
    _fillingBodyParts.clear();
    playerBodyParts.clear();
    ++_sessionCount;
}

// Each call makes a separate copy, so changing one part's material does not affect the others or
// the configured original. The factory owns it, and the pointer lasts until the next Init or the
// factory's end.
engine::Material* GameFactory::CreateBodyPartMaterial() {
    ownedMaterials.push_back(_colorStaticData && _colorStaticData->BodyPartOnGroundMaterial
                                 ? std::make_unique<engine::Material>(*_colorStaticData->BodyPartOnGroundMaterial)
                                 : std::make_unique<engine::Material>());
    bodyPartMaterials.push_back(ownedMaterials.back().get());
    return bodyPartMaterials.back();
}

// The player's own parts come first, then the filler. Parts already destroyed are skipped, though
// their handles stay in the lists until Cleanup.
std::vector<engine::GameObject*> GameFactory::PartsOnGround() {
    std::vector<engine::GameObject*> parts;
    for (const auto* list : {&playerBodyParts, &_fillingBodyParts})
        for (const auto& part : *list)
            if (Parkour::BodyPartOnGround* p = part.Get()) parts.push_back(p->gameObject());
    return parts;
}

// Prefers the hook held by the item equipment and searches the player's children only if there is
// none. The result is null without a hook, or when the hook does not implement IGrabHook.
IGrabHook* GameFactory::PlayerGrabHook() {
    Parkour::GrabHookController* hook = nullptr;
    if (Parkour::PlayerItemEquipment* equipment = _playerItemEquipment.Get())
        hook = equipment->GrabHookControllerInstance();
    if (!hook)
        if (engine::GameObject* player = _player.Get())
            hook = player->GetComponentInChildren<Parkour::GrabHookController>(true);
    // Looked up once per grab, not per frame.
    return dynamic_cast<IGrabHook*>(hook);
}

// Sent on every progress change; unlike the two handlers below, it has no MaxEventCount limit.
void GameFactory::OnCollectProgressChanged(int allParts, int correctParts) {
    Analytics(Commands::AnalyticsEventNames::CollectedCorrectParts(_sessionCount, allParts, correctParts));
}

// Counting goes on past the limit, but sending stops. An event numbered exactly MaxEventCount is
// still sent, and the next is not.
void GameFactory::OnPlayerAttachBodyPart(bool correct) {
    ++_collectedBodyPartsCount;
    if (_collectedBodyPartsCount > MaxEventCount || _sessionCount > MaxEventCount) return;
    Analytics(Commands::AnalyticsEventNames::CollectedBodyPart(_sessionCount, _collectedBodyPartsCount, correct));
}

// Has its own counter, so drops and attachments reach the limit independently. Cleanup resets
// neither, so the numbers run on across sessions.
void GameFactory::OnPlayerDropBodyPart(bool correct) {
    ++_droppedBodyPartsCount;
    if (_droppedBodyPartsCount > MaxEventCount || _sessionCount > MaxEventCount) return;
    Analytics(Commands::AnalyticsEventNames::DroppedBodyPart(_sessionCount, _droppedBodyPartsCount, correct));
}

}  // namespace Gameplay
