#pragma once
// Red light, green light: the player crosses a play zone while the girl
// turns between green (moving allowed) and red (moving or jumping long
// enough kills). A preparation countdown opens the play zone; bots cross
// beside the player, walking on green and stopping on red after their own
// delays; fake gunshots unsettle the player in red.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/base/Event.h"
#include "engine/Fwd.h"
#include "engine/scene/GameObject.h"
#include "game/data/GameStaticData.h"
#include "gameplay/modes/RedGreenLightStates.h"

namespace Game {
class InputData;
class UIVirtualJoystick;
}  // namespace Game

namespace DunroFramework::Modules::Level {
class UI_LevelEndScreen;
}

namespace LegacyMirlo::RedGreenLight {

class RedGreenWinZone;

enum class Light : std::uint8_t { Red = 0, Green = 1 };

// The mode's head-up view: the preparation's tip and countdown, the go and
// stop panels of the main game, and the text of a shot player. Its parts
// are linked by path from the view's object when it wakes; a part missing
// from the view is passed over.
class RedGreenUIView : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> prepareParent, mainGameParent, goPanel, stopPanel;
    engine::Handle<engine::TextLabel> countDownText, tipText, deadText;
    std::string prepareParentPath, countDownTextPath, tipTextPath, mainGameParentPath, goPanelPath, stopPanelPath,
        deadTextPath;

    void Awake() override;
    void PrepareState();
    // Shows the countdown with `seconds` in place of the tip; the same
    // number twice in a row changes nothing.
    void ShowPrepareTimer(int seconds);
    void MainGameState();
    void ShowGreenLight();
    void ShowRedLight();
    void ShowDeadText();

private:
    int _currentSecLeft = -1;
};

// Blocks the play zone while the preparation runs.
class LevelColliders : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> mainPlayZoneBlockCollider;
    std::string blockPath;
    void Awake() override;
    void SetPlayZoneBlocked(bool blocked);
};

class GirlAnimator : public engine::Behaviour {
public:
    std::string bodyPath;
    float rotateTime = 0.3f;
    glm::vec3 faceToPlayerRotation{0.f, 180.f, 0.f}, faceAwayPlayerRotation{0.f};
    void Awake() override;
    void Update() override;
    void TurnToPlayer() { Turn(faceToPlayerRotation); }
    void TurnAway() { Turn(faceAwayPlayerRotation); }

private:
    void Turn(const glm::vec3& euler);
    engine::Handle<engine::Transform> body;
    glm::quat from{1.f, 0.f, 0.f, 0.f}, to{1.f, 0.f, 0.f, 0.f};
    float elapsed = 0.f;
    bool turning = false;
};

// On the player's body: the fall of a shot player.
class PlayerKillAnimator : public engine::Behaviour {
public:
    engine::Handle<engine::Transform> animateTransform;
    engine::Handle<engine::Animator> mainAnimator;
    float duration = 0.4f;
    std::string animateTransformPath;

    void Awake() override;
    // Stops the body's animation and tips it over backwards.
    void Play();
    bool Played() const { return played; }

private:
    bool played = false;
};

// Marks a point the bots wander between before the first light change (the
// configuration's points, when it lists none).
class BotMovePoint : public engine::Behaviour {};

class RedGreenLightGame : public engine::Behaviour {
public:
    static constexpr float LoseScreenDelay = 3.f;
    static constexpr const char* LoseWindow = "LoseWindow";

    ZEMTFramework::Core::Event<const Light&> OnLightChanged;
    PrepareTimer prepareTimer;
    bool IsRedLight = false;
    // Object paths from this one.
    std::string collidersPath, girlPath, playerPath;
    // The zone whose crossing wins, and the level-end popup the win opens.
    std::string winZonePath, levelEndPath;
    // The four sounds, each a source of its own below the game's object,
    // playing the clip of its resource path.
    engine::Handle<engine::AudioSource> redLightSource, greenLightSource, tickSource, shotSource;
    std::string redLightClip, greenLightClip, tickClip, shotClip;
    // The on-screen joystick; unset, the first active one in the scene.
    engine::Handle<Game::UIVirtualJoystick> joystick;

    RedGreenLightGame();
    RedGreenLightGame(const RedGreenLightGame& other);
    ~RedGreenLightGame() override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Builds the mode on a configuration, the player's input values and the
    // head-up view (none: the mode runs unseen).
    void Initialize(const Game::RedGreenLightConfig& config, std::shared_ptr<Game::InputData> playerInputData,
                    RedGreenUIView* view = nullptr);
    // What Start does for a game nobody initialised: the configuration
    // service's (else the bundled) configuration and the scene player's input.
    void InitializeFromScene(RedGreenUIView* view = nullptr);

    void GreenLight();
    void RedLight();
    void PlayGunshotAudio();
    void StartMainGame();
    void ShowLoseScreen();
    // Crossing the win zone alive during the main game: the lights stop, the
    // player stands still and the level-end popup pays its reward.
    void Win();

    RedGreenUIView* View() const { return _redGreenUIView.Get(); }
    MainGameState* MainState() const { return _mainGameState.get(); }
    bool IsInit() const { return _isInit; }
    bool Won() const { return _won; }
    int GunshotsPlayed() const { return gunshots; }
    const Game::RedGreenLightConfig& Config() const { return config; }
    // Stops the player's own movement: on the kill and on the win.
    std::function<void()> onKill;

private:
    void MakeAudioSources();
    // The given joystick, else the first one in the scene (looked for once
    // per call, not every frame).
    const Game::UIVirtualJoystick* FindJoystick();
    engine::Handle<RedGreenUIView> _redGreenUIView;
    RedGreenLightStateMachine _stateMachine;
    std::unique_ptr<PreparingState> _preparingState;
    std::unique_ptr<MainGameState> _mainGameState;
    Game::RedGreenLightConfig config;
    std::shared_ptr<Game::InputData> playerInputData;
    engine::Handle<LevelColliders> colliders;
    engine::Handle<GirlAnimator> girlAnimator;
    engine::Handle<PlayerKillAnimator> _killAnimator;
    engine::Handle<RedGreenWinZone> _winZone;
    engine::Handle<DunroFramework::Modules::Level::UI_LevelEndScreen> _levelEnd;
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    float frameTime = 0.f;
    float loseScreenIn = -1.f;
    int gunshots = 0;
    bool _isInit = false;
    bool _won = false;
};

// Marks the crossing of the zone by the player.
class RedGreenWinZone : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Component& other) override;
    bool IsInTrigger() const { return _isInTrigger; }

private:
    bool _isInTrigger = false;
};

// A bot's input: its own input values for its character.
class BotMove : public engine::Behaviour {
public:
    BotMove();
    BotMove(const BotMove& other);
    void Awake() override;
    void SetMovement(glm::vec2 movement);
    void SetJump(bool jump);
    const std::shared_ptr<Game::InputData>& Data() const { return _inputData; }

private:
    std::shared_ptr<Game::InputData> _inputData;
};

class RedGreenLightBotBehaviour : public engine::Behaviour {
public:
    glm::vec2 forward{0.f, 1.f};
    std::string gamePath;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Component& other) override;

    bool IsFinished() const { return _isFinished; }
    glm::vec2 Movement() const { return movement; }

private:
    void OnLightChanged(Light light);
    void Schedule(glm::vec2 direction);

    engine::Handle<RedGreenLightGame> game;
    engine::Handle<BotMove> move;
    std::vector<glm::vec3> _botMovePoints;
    float _minBotDelay = 0.f, _maxBotDelay = 0.f;
    bool _isFinished = false;
    int _currentMovePoint = -1;
    bool randomMovement = false, randomJumping = false;
    float jumpWait = 0.f;
    int jumpPhase = 0;
    glm::vec2 movement{0.f};
    struct Scheduled {
        float at;
        glm::vec2 direction;
        bool cancelled;
    };
    std::vector<Scheduled> scheduled;
    float clock = 0.f;
    ZEMTFramework::Core::EventSubscription lightSubscription{};
    bool subscribed = false;
};

}  // namespace LegacyMirlo::RedGreenLight

namespace LegacyMirlo::RedGreenLight::Scripts::Player {

// The number on a runner's back.
class PlayerNumber : public engine::Behaviour {
public:
    engine::Handle<engine::TextLabel> numberText;
    std::string numberTextPath = "Number";
    // Shows a number when the runner first appears.
    bool showOnStart = true;

    void Awake() override;
    void Start() override;
    // A uniform number from 0 to 249, written and shown.
    void SetRandomNumberAndShow();
};

}  // namespace LegacyMirlo::RedGreenLight::Scripts::Player
