#pragma once
// Builds and tears down the scene content of the main course mode: the pause
// manager, the level, the player with its camera, the body parts lying on
// the map, and the cataclysms. It keeps what it built so that other code
// reaches the player, its body and controller through it, and it reports
// body-part collection to analytics.
//
// Templates are content templates named by the factory's static data; their
// loads start at Init and are used once loaded (the boot runs long before a
// level is built). A template that is not named is passed over.
//
// The course's behaviours reach it through the small interfaces it
// implements; an Init of a factory owned by a shared pointer registers it in
// the service locator under each of them.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "MorvaneFramework/Fwd.h"
#include "engine/app/Addressables.h"
#include "engine/scene/GameObject.h"
#include "game/data/GameStaticData.h"
#include "game/services/Initializable.h"
#include "gameplay/cataclysm/Cataclysms.h"
#include "gameplay/effects/AssetGameEffects.h"
#include "gameplay/effects/CatGrabEffect.h"
#include "gameplay/player/body/BodyTypes.h"
#include "gameplay/player/body/IBodyPartsFactory.h"
#include "gameplay/player/body/PlayerHints.h"
#include "gameplay/player/movement/ICourseFactory.h"

namespace Game {
class ConfigService;
class WebInputService;
class CinemachineCameraController;
}  // namespace Game

namespace Parkour {
class Body;
class BodyPartOnGround;
class PlayerController;
class PlayerDeath;
class PlayerItemEquipment;
class PlayerWin;
}  // namespace Parkour

namespace Gameplay {

class GameFactory : public Game::IInitializable,
                    public Parkour::IBodyPartsFactory,
                    public Parkour::ICourseFactory,
                    public Parkour::ICataclysmFactory,
                    public Parkour::IPlayerPartsOnGround,
                    public IGameEffectScene,
                    public IGrabHookProvider,
                    public std::enable_shared_from_this<GameFactory> {
public:
    static constexpr int MaxEventCount = 150;

    GameFactory();
    ~GameFactory() override;
    GameFactory(const GameFactory&) = delete;
    GameFactory& operator=(const GameFactory&) = delete;

    // Reads the web input service and the configuration service from the
    // locator, starts the template loads.
    void Init() override;
    bool IsInitialized() const override { return isInitialized; }

    void CreatePauseManager();
    void CreatePhase1Level();
    void CreatePhase2Level();
    void CreateLevel(const std::string& templateKey);

    void CreatePlayer(Game::BodyType bodyType);
    void CreatePlayer(Game::BodyType bodyType, Game::BodyType headType, const glm::vec3& position);
    void CreatePlayer(const std::string& templateKey, Game::BodyType bodyType, const glm::vec3& position);
    void CreatePlayer(const std::string& templateKey, Game::BodyType bodyType, Game::BodyType headType,
                      const glm::vec3& position);

    // Outside the main mode throws std::out_of_range before building anything.
    void CreateBodyPartsOnMap(Game::BodyType playerBodyType);
    void CreateBodyParts(Game::BodyType playerBodyType, const std::vector<glm::vec3>& spawnPoints,
                         const std::vector<Game::BodyType>* bodyTypes = nullptr);
    void CreateBodyPart(const Parkour::BodyPart& part, const glm::vec3& position, bool isPlayerPart, Game::ModeId mode);
    void CreateBodyPartInRandomDir(const Parkour::BodyPart& part, const glm::vec3& centre, bool isPlayerPart) override;

    // Constructed with the mode's kinds (the main mode's, or the other
    // modes') and the data's interval; null without its template.
    Parkour::CataclysmManager* CreateCataclysmManager();
    // None for a type outside the four, or without its template.
    Parkour::ICataclysm* CreateCataclysm(Game::Cataclysm type) override;

    // Destroys what was built (what is gone already is passed over) and
    // counts a session.
    void Cleanup();

    engine::Material* CreateBodyPartMaterial();

    // Analytics of the player's body.
    void OnCollectProgressChanged(int allParts, int correctParts);
    void OnPlayerAttachBodyPart(bool correct);
    void OnPlayerDropBodyPart(bool correct);

    Game::ModeId ModeId() const;
    engine::GameObject* Player() const override { return _player.Get(); }
    engine::GameObject* CurrentLevel() const { return _level.Get(); }
    Parkour::Body* PlayerBody() const override { return playerBody.Get(); }
    Parkour::PlayerController* PlayerController() const { return playerController.Get(); }
    Parkour::PlayerItemEquipment* PlayerItemEquipment() const { return _playerItemEquipment.Get(); }
    Parkour::PlayerWin* PlayerWin() const { return playerWin.Get(); }
    Parkour::PlayerDeath* PlayerDeath() const { return _playerDeath.Get(); }
    Game::CinemachineCameraController* CameraController() const override { return cameraController.Get(); }
    Parkour::CataclysmManager* GetCataclysmManager() const override { return cataclysmManager.Get(); }
    const std::vector<engine::Handle<Parkour::BodyPartOnGround>>& FillingBodyParts() const { return _fillingBodyParts; }
    const std::vector<engine::Handle<Parkour::BodyPartOnGround>>& PlayerBodyParts() const { return playerBodyParts; }
    int SessionCount() const { return _sessionCount; }

    // The player's parts on the ground, for the hint line.
    std::vector<engine::Handle<Parkour::BodyPartOnGround>> PlayerPartsOnGround() const override {
        return playerBodyParts;
    }
    // What the game effects read.
    engine::GameObject* CurrentLevel() override { return _level.Get(); }
    engine::GameObject* Player() override { return _player.Get(); }
    std::vector<engine::Material*>* BodyPartMaterials() override { return &bodyPartMaterials; }
    std::vector<engine::GameObject*> PartsOnGround() override;
    // The player's grab hook: the equipped one, else the one the player carries.
    IGrabHook* PlayerGrabHook() override;

private:
    // The loaded template, or null (with a warning) when it is not named or
    // not loaded.
    const engine::GameObject* Template(const std::string& key, const char* what) const;
    void Unsubscribe();

    std::shared_ptr<Game::WebInputService> _inputService;
    const Game::GameFactoryStaticData* _factoryStaticData = nullptr;
    const Game::BodyColorStaticData* _colorStaticData = nullptr;
    const Game::CataclysmStaticData* _cataclysmStaticData = nullptr;
    const Game::BodyTypesPerLevelStaticData* _bodyTypesStaticData = nullptr;
    const Game::BabyPhaseStaticData* _babyPhaseStaticData = nullptr;

    engine::Handle<engine::GameObject> _pauseManager, _player, _level, _cinemachineCamera;
    engine::Handle<Parkour::CataclysmManager> cataclysmManager;
    engine::Handle<Parkour::Body> playerBody;
    engine::Handle<Parkour::PlayerItemEquipment> _playerItemEquipment;
    engine::Handle<Parkour::PlayerController> playerController;
    engine::Handle<Parkour::PlayerWin> playerWin;
    engine::Handle<Parkour::PlayerDeath> _playerDeath;
    engine::Handle<Game::CinemachineCameraController> cameraController;
    std::uint64_t droppedId = 0, attachedId = 0, progressId = 0;

    int _collectedBodyPartsCount = 0;
    int _droppedBodyPartsCount = 0;
    int _sessionCount = 0;
    std::vector<engine::Handle<Parkour::BodyPartOnGround>> _fillingBodyParts;
    std::vector<engine::Handle<Parkour::BodyPartOnGround>> playerBodyParts;
    // The materials this factory made, and the list the grey-scale effect reads.
    std::vector<std::unique_ptr<engine::Material>> ownedMaterials;
    std::vector<engine::Material*> bodyPartMaterials;

    std::map<std::string, engine::AssetHandle<engine::GameObject>> templates;
    engine::Addressables* loader = nullptr;
    std::uint64_t loaderGeneration = 0;
    bool isInitialized = false;
};

}  // namespace Gameplay
