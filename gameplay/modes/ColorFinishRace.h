#pragma once
// The colour finish race: rows of eight tiles to a finish, with named bots.
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/base/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "gameplay/modes/ColorCycle.h"
#include "gameplay/modes/ModeSupport.h"

namespace ColorModes {

class ColorFinishManager;

class ColorFinishGenerator : public engine::Behaviour {
public:
    static constexpr int TilesPerRow = 8;
    static constexpr float RowSpacing = 3.f;
    static constexpr float FinishDistance = 13.5f;
    std::string finishKey, prefabKey;
    float finishForwardOffset = 0.f;
    int Count = 0;
    std::string towerParentPath;
    glm::vec3 scale{1.f}, finishScale{1.f};

    void Generate(int rows, engine::GameObject& row, engine::GameObject* finish, const ColorsDataSO& colors,
                  AINavigationData& nav, ColorGameManager& manager);
    engine::Transform* TowerParent();

private:
    void SpawnFinish(int lastRow, engine::GameObject* finish, AINavigationData& nav);
};

class ColorFinishManager : public ColorGameManager {
public:
    static constexpr int MinRows = 20, MaxRowsExclusive = 80;
    MorvaneFramework::FloatVariable* elapsedTimeToRemoveBlock = nullptr;
    MorvaneFramework::IntVariable* finishedBots = nullptr;
    MorvaneFramework::VoidEventChannel *closePopup = nullptr, *showTimerPopup = nullptr;
    // The scene's player placer (`playerSpawnerPath` from the root).
    engine::Handle<ColorTower::PlayerSpawner> playerSpawner;
    std::string playerSpawnerPath;
    std::string botNamesKey = "StaticData/ColorFinish/BotNames.txt";
    std::vector<std::string> namesList;
    bool seedFromClock = true;
    bool startBorder = false;
    int rows = 0;  // fixed row count; 0 draws it
    // Coins: one on a random tile of every `coinSpacing`-th row below the
    // top one (none when it is 0), raised by `offsetY`, each paying `coinAmount`.
    std::string coinPrefab;
    // The coin template itself, when given; else the loaded `coinPrefab`.
    engine::Handle<engine::GameObject> coinTemplate;
    int coinAmount = 1;
    int coinSpacing = 0;
    float offsetY = 0.5f;

    float ElapsedTimeToRemoveBlock() const override;
    void ReadBotNamesToList(const std::string& text);
    std::string GetRandomName() const;
    int DrawNextColor() const override;
    void SpawnCoins() override;

protected:
    const char* LogSource() const override { return "ColorFinish"; }
    void LinkOwnAssets() override;
    void BuildCourse() override;
    void StartGame() override;
    void SpawnPlayer() override;
    void SetUpBot(ColorBotBase& bot, int spawnIndex) override;
    void OnSpawnStarted() override;
    void OnSpawnEnded() override;
    void OnCountdownStarted() override;
    void OnCountdownEnded() override;
    bool CallEnded() const override { return waitingTimer < 1.f; }
    void WriteElapsed(int seconds) override;

private:
    void BuildCourseRows();
};

class ColorFinishBot : public ColorBotBase {
public:
    float speed = 2.f;
    float MotionSpeedMultiplier = 0.1f;
    int spawnedIndex = 0;
    std::vector<glm::vec3> randomPath;
    MorvaneFramework::IntVariable* finishedBots = nullptr;
    // The name label, a child found by this path when the bot is set up.
    std::string nameTextPath = "NameText";
    engine::Handle<engine::TextLabel> NameText;

    ColorFinishBot() { passThrough = true; }
    void Init(ColorGameManager* manager, AINavigationData* nav, const std::string& name);
    void SetState(BotState next) override;
    void OnGameStart() override;
    int DestinationX() const { return destinationX; }
    int DestinationY() const { return destinationY; }
    // The next step's target (what `MOVING` heads for).
    void CalculateNextCell();
    void CalculatePathToNextColor();

protected:
    void OnWaitingChanged() override;
    void OnOtherGround(bool) override {}
    void FirstFrame() override;
    void BeforeStart() override;
    float MotionSpeed() const override { return MotionSpeedMultiplier * speed + 1.f; }

private:
    void PickRoamingTarget();
    bool _randomMoving = false;
    glm::vec3 randomTargetDirection{0.f};
    int destinationX = 0, destinationY = 0;
};

class ColorFinishFinish : public engine::Behaviour {
public:
    MorvaneFramework::VoidEventChannel* OnPlayerEntered = nullptr;
    MorvaneFramework::IntVariable *finishedBots = nullptr, *playerFinishPosition = nullptr;
    std::map<std::string, std::string> assetKeys;
    void Awake() override;
    void OnTriggerEnter(engine::Component& other) override;

private:
    Gameplay::ModeAssets assets;
};

class ColorFinishFloor : public engine::Behaviour {
public:
    MorvaneFramework::VoidEventChannel *OnPlayerLosed = nullptr, *ShowLosePopup = nullptr;
    std::map<std::string, std::string> assetKeys;
    void Awake() override;
    void OnTriggerEnter(engine::Component& other) override;

private:
    Gameplay::ModeAssets assets;
};

// The race's lose popup: the floor's `ShowLosePopup` opens `window` through
// the game's window service when there is one (a race run on its own has
// none and only logs the request).
class ColorFinishLosePopup : public engine::Behaviour {
public:
    MorvaneFramework::VoidEventChannel* openOn = nullptr;
    std::string openOnKey;
    std::string window = "LoseWindow";
    void Awake() override;
    void OnDestroy() override;

private:
    Gameplay::ModeAssets assets;
    ZEMTFramework::Core::EventSubscription subscription{};
    bool listening = false;
};

}  // namespace ColorModes
