#pragma once
// The colour-call cycle the colour modes share: a colour is called and
// counted down, every block of another colour vanishes for a pause, then all
// come back. Bots and the player are ranked by the row they stand on; the
// level-end popup turns the player's place into gems. The modes are in
// ColorTower.h (climb a spiral of coloured blocks) and ColorFinishRace.h
// (rows of eight tiles to a finish).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "MorvaneFramework/Fwd.h"
#include "core/base/Event.h"
#include "engine/Fwd.h"
#include "engine/base/Color.h"
#include "engine/scene/GameObject.h"
#include "gameplay/modes/ModeSupport.h"
#include "gameplay/modes/PlayerSpawner.h"

namespace ColorModes {

struct ColorData {
    engine::Color color;
};

// The palette; a colour index is a position in it.
struct ColorsDataSO {
    std::vector<ColorData> colors;
    int Count() const { return static_cast<int>(colors.size()); }
    // Uniform over the palette (0 for an empty one).
    int RandomIndex() const;
};

// The bundled palettes by name ("StaticData/Colors/<name>": {"colors": [[r, g, b, a], ...]}).
ColorsDataSO LoadPalette(const std::string& name);

class ColorElement : public engine::Behaviour {
public:
    int colorIndex = 0;
    int x = 0;
    int y = 0;
};

class AINavigationData : public engine::Behaviour {
public:
    struct Cell {
        int x, y;
    };
    std::map<int, std::vector<Cell>> colorMap;
    std::vector<engine::Handle<engine::Transform>> map;
    // The way to the tower: each path node and the next node toward the
    // climb (none for the last).
    struct PathLink {
        glm::vec3 node;
        std::optional<glm::vec3> next;
    };
    std::vector<PathLink> pathToTowerMap;
    engine::Handle<engine::Transform> finish;
    MorvaneFramework::IntVariable* maxY = nullptr;
    std::string maxYKey;
    int columns = 8;

    void Awake() override;
    int MaxY() const;
    engine::Transform* At(int x, int y) const;
    // From the node nearest `from` (the first of equals), then the next
    // node of each until one has none; a loop in the map ends at its repeat.
    std::vector<glm::vec3> PathToTowerFrom(const glm::vec3& from) const;

private:
    Gameplay::ModeAssets assets;
};

enum class GameState : int {
    WAITING_FOR_BOTS_SPAWN = 0,
    WAITING_FOR_GAME_START = 1,
    WAITING_FOR_BLOCK_REMOVES = 2,
    GAMEPLAY_PAUSE = 3
};

enum class BotState : int {
    WAITING_FOR_GAME_START = 0,
    FALLING = 1,
    MOVING = 2,
    MOVING_TO_TOWER = 3,
    MOVING_TO_COLOR = 4,
    MOVING_TO_FINISH = 5,
    WAITING = 6,
    RANDOM_MOVMENT = 7
};

// The gems of a finishing place: base plus the place bonus, never below base.
int GemsReward(int baseGemsReward, int placeGemsBase, int placeGemsPenalty, int place);

class ColorBotBase;
class ColorPlayerBase;

// The colour-call cycle, the spawning, the countdown and the ranking shared
// by the tower and the race; each mode states its own differences.
class ColorGameManager : public engine::Behaviour {
public:
    ColorGameManager();
    ColorGameManager(const ColorGameManager& other);
    ~ColorGameManager() override;

    // Settings (content).
    float gameplayPauseDuraion = 3.f;
    int waitingForRemoveBlockDuration = 5;
    int playerSpawnIndex = 0;
    int easyBotsCount = 0, mediumBotsCount = 0, hardBotsCount = 0;
    std::vector<glm::vec3> spawnPoints;
    std::string palette = "Default";
    std::string playerPrefabKey, easyBotKey, mediumBotKey, hardBotKey;
    std::string navDataPath, generatorPath;
    std::map<std::string, std::string> assetKeys;  // field -> asset key
    // The scene's countdown displays (paths from the root): the start
    // countdown's label, and the call's display object with a label of the
    // whole seconds left; and the camera that shows the player's skin.
    std::string gameStartTimerPath, nextColorTimerPath, skinsCameraPath;
    engine::Handle<engine::TextLabel> gameStartTimerLabel;
    engine::Handle<engine::GameObject> nextColorTimer;
    engine::Handle<engine::VirtualCamera> skinsCamera;

    // Links (variables and channels, by asset key).
    MorvaneFramework::IntVariable *nextColorIndex = nullptr, *playerHeightVar = nullptr, *playerPosition = nullptr,
                                  *totalPlayers = nullptr, *spawnedBots = nullptr;
    MorvaneFramework::BoolVariable* isWaitingPaused = nullptr;
    MorvaneFramework::FloatVariable* levelTimer = nullptr;
    MorvaneFramework::VoidEventChannel *showBotsPopup = nullptr, *OnGameWaitingStarted = nullptr,
                                       *OnGameStarted = nullptr;

    // Run state.
    GameState state = GameState::WAITING_FOR_BOTS_SPAWN;
    float pauseTimer = 0.f, waitingTimer = 0.f;
    bool managerPaused = false;
    bool nextColorTimerShown = false;
    std::string gameStartTimer;  // the start countdown label ("" hidden)
    std::vector<engine::Handle<ColorElement>> colorElements;
    ColorsDataSO colorsData;
    engine::Handle<AINavigationData> navData;
    engine::Handle<ColorPlayerBase> player;
    std::map<ColorBotBase*, int> botHeight;
    int playerHeight = 0;
    // The coins placed on the course, removed when a game starts.
    std::vector<engine::Handle<engine::GameObject>> spawnedCoins;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SwitchFromGameplayPauseToWaiting();
    void SwitchFromWaitingToGameplayPause();
    void EnableBlocks();
    void DisableBlocks();
    void OnGamePause();
    void OnGameResume();
    void OnPlayerHeightChanged();
    void OnBotHeightChanged(ColorBotBase* bot);
    void CalculatePlayerPosition();
    // One frame of the cycle (the frame time given).
    void Tick(float dt);
    // The spawn points the bots take, in spawn order, by the three passes.
    std::vector<std::pair<int, int>> BotSpawnPlan(int& spawned, int& total) const;
    bool Started() const { return started; }
    // Whole seconds left of the call, as the countdown shows them.
    virtual float ElapsedTimeToRemoveBlock() const = 0;

protected:
    virtual const char* LogSource() const = 0;
    virtual void LinkOwnAssets() {}
    virtual void BuildCourse() = 0;
    virtual void StartGame();
    // Removes the coins left from an earlier game; a mode may place new ones.
    virtual void SpawnCoins();
    virtual void SpawnPlayer();
    // Sets up one spawned bot (the mode's own links).
    virtual void SetUpBot(ColorBotBase& bot, int spawnIndex);
    virtual void OnSpawnStarted() {}
    virtual void OnSpawnEnded() {}
    virtual void OnCountdownStarted() {}
    virtual void OnCountdownEnded() {}
    // The call ends at or below this many seconds left.
    virtual bool CallEnded() const { return waitingTimer <= 0.f; }
    virtual int DrawNextColor() const;
    virtual void WriteElapsed(int seconds) = 0;
    void Log(const std::string& text) const;
    engine::GameObject* FindPath(const std::string& path) const;
    // Links a variable or channel by the asset key its field is given.
    template <class T>
    void LinkAsset(T*& field, const char* name) {
        assets.Link(field, AssetKey(name), LogSource());
    }
    std::string AssetKey(const char* field) const;
    // The generator on the `generatorPath` object (null when there is none).
    template <class Generator>
    Generator* CourseGenerator() const {
        engine::GameObject* g = FindPath(generatorPath);
        return g ? g->GetComponent<Generator>() : nullptr;
    }
    // Asks for the generator's piece and finish templates.
    template <class Generator>
    void RequestCourseTemplates() {
        if (auto* generator = CourseGenerator<Generator>()) {
            templates.Request(generator->prefabKey);
            templates.Request(generator->finishKey);
        }
    }
    // The generator with its loaded piece template, when it, the template and
    // the navigation data are all there; else null, logged as what the
    // `course` made of `piece`s needs.
    template <class Generator>
    Generator* ReadyGenerator(engine::GameObject*& piece, const char* course, const char* pieceName) const {
        auto* generator = CourseGenerator<Generator>();
        piece = generator ? templates.Root(generator->prefabKey, LogSource()) : nullptr;
        if (generator && piece && navData) return generator;
        ReportCourseMissing(course, pieceName);
        return nullptr;
    }
    bool HasPlayerSpawnPoint() const;
    // Makes `spawned` the ranked player and listens to its row.
    void TakePlayer(engine::GameObject& spawned);

    Gameplay::ModeTemplates templates;
    Gameplay::ModeAssets assets;

private:
    void SpawnBotsStep(float dt);
    void CountdownStep(float dt);
    void ReportCourseMissing(const char* course, const char* pieceName) const;
    // Brings the countdown displays in line with the cycle.
    void ShowTimers();

    bool started = false;
    std::vector<std::pair<int, int>> spawnPlan;  // (bot kind, spawn index)
    std::size_t spawnNext = 0;
    float spawnWait = 0.f;
    bool spawning = false, countingDown = false;
    float countdown = 0.f;
    int lastElapsed = -1;
    std::string shownStartTimer;
    int shownSeconds = -1;
    bool shownNextColorTimer = true;
    ZEMTFramework::Core::EventSubscription playerHeightSubscription{};
};

// The player's row: the block under it, -5 on other ground after a fall.
// The tower's player tells a change through an event, the race's through a
// plain callback.
class ColorPlayerBase : public engine::Behaviour {
public:
    static constexpr int OffTheBlocks = -5;
    float GroundedOffset = -0.14f, GroundedRadius = 0.28f;
    int GroundLayers = -1;
    bool Grounded = false;
    int y = -1;

    ColorPlayerBase() = default;
    ColorPlayerBase(const ColorPlayerBase& other);
    void Update() override;
    // One ground test (what Update runs).
    void GroundTest();

protected:
    virtual void HeightChanged() = 0;
};

class ColorPlayer : public ColorPlayerBase {
public:
    ZEMTFramework::Core::Event<> OnHeightChanged;

    ColorPlayer() = default;
    // A copy has listeners of its own.
    ColorPlayer(const ColorPlayer& other) : ColorPlayerBase(other) {}

protected:
    void HeightChanged() override { OnHeightChanged.Invoke(); }
};

class ColorFinishPlayer : public ColorPlayerBase {
public:
    std::function<void()> OnHeightChanged;

    ColorFinishPlayer() = default;
    ColorFinishPlayer(const ColorFinishPlayer& other) : ColorPlayerBase(other) {}

protected:
    void HeightChanged() override {
        if (OnHeightChanged) OnHeightChanged();
    }
};

// The bots' body: the ground test, the moves toward a target and gravity;
// each mode decides where to go.
class ColorBotBase : public engine::Behaviour {
public:
    static constexpr float ArrivalDistance = 0.5f;
    float MoveSpeed = 2.f;
    float RotationSmoothTime = 0.12f, SpeedChangeRate = 10.f, Gravity = -15.f;
    float JumpTimeout = 0.5f, FallTimeout = 0.15f, _terminalVelocity = 53.f;
    float GroundedOffset = -0.14f, GroundedRadius = 0.28f;
    float randomXoffset = 0.49f, randomxZoffset = 0.39f;
    std::string finishTag = "Finish", elementTag = "ColorElement";
    int GroundLayers = -1;
    float needTimeForColor = 2.f, wrongColorChance = 0.2f, continueMovingChance = 0.3f;
    // The body's animator (the first in the bot's hierarchy), found at the
    // first frame; a bot without one moves all the same.
    engine::Handle<engine::Animator> animator;
    // Passing through the other bots and the player (on `playerLayer`):
    // bots on a layer of their own stop meeting them (a bot on layer 0
    // collides as usual).
    bool passThrough = false;
    int playerLayer = 0;

    BotState state = BotState::WAITING_FOR_GAME_START;
    bool finished = false;
    bool Grounded = true;
    ZEMTFramework::Core::Event<> OnHeightChanged;
    int maxY = 0;
    int currentX = -1, currentY = -1;
    int cellPassed = 0;
    float continueMovingRandom = 0.f;
    std::vector<glm::vec3> path;
    glm::vec3 targetCellPosition{0.f};
    glm::vec3 randomOffset{0.f};
    std::string displayName;

    ColorBotBase() = default;
    ColorBotBase(const ColorBotBase& other);
    ~ColorBotBase() override;

    void Bind(ColorGameManager* manager, AINavigationData* nav);
    void Update() override;
    void OnDestroy() override;

    virtual void SetState(BotState next) = 0;
    virtual void OnGameStart() = 0;
    void Finish();

protected:
    virtual void OnColorChanged();
    virtual void OnWaitingChanged() = 0;
    virtual void FirstFrame() {}
    virtual void BeforeStart() {}
    // The animator's "MotionSpeed" (the race's bots scale it by their speed).
    virtual float MotionSpeed() const { return 1.f; }
    // Landing on ground that is neither a block nor the finish.
    virtual void OnOtherGround(bool wasAirborne) = 0;
    void GroundTest();
    void Move(const glm::vec3& direction, float targetSpeed);
    void ApplyGravity();
    void StepToTarget();
    void FollowPath();
    glm::vec3 TilePosition(int x, int y) const;

    engine::Handle<ColorGameManager> manager;
    engine::Handle<AINavigationData> navData;
    engine::CharacterController* controller = nullptr;
    float _speed = 0.f, _animationBlend = 0.f, _targetRotation = 0.f, _rotationVelocity = 0.f;
    float _verticalVelocity = 0.f, _jumpTimeoutDelta = 0.f, _fallTimeoutDelta = 0.f;
    int _animIDSpeed = 0, _animIDGrounded = 0, _animIDJump = 0, _animIDFreeFall = 0, _animIDMotionSpeed = 0;
    bool firstFrameDone = false;

private:
    void Unbind();
    void ReportAnimation();
    ZEMTFramework::Core::EventSubscription colorSubscription{}, waitingSubscription{};
    std::string animationState;
    std::vector<std::string> animationStatesSeen;
};

}  // namespace ColorModes
