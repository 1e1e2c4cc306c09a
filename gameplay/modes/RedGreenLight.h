#pragma once
// Red light, green light: the player crosses a play zone while the girl
// turns between green (moving allowed) and red (moving or jumping long
// enough kills). A preparation countdown opens the play zone; bots cross
// beside the player (RedGreenLightBots.h); fake gunshots unsettle the player
// in red. The game runs the lights, the kill rule and the end.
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
#include "gameplay/modes/RedGreenLightStage.h"
#include "gameplay/modes/RedGreenLightStates.h"
#include "gameplay/modes/RedGreenLightView.h"

namespace Game {
class InputData;
class UIVirtualJoystick;
}  // namespace Game

namespace Gameplay {
class UI_LevelEndScreen;
}

namespace LegacyMirlo::RedGreenLight {

enum class Light : std::uint8_t { Red = 0, Green = 1 };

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
    engine::Handle<Gameplay::UI_LevelEndScreen> _levelEnd;
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    float frameTime = 0.f;
    float loseScreenIn = -1.f;
    int gunshots = 0;
    bool _isInit = false;
    bool _won = false;
};

}  // namespace LegacyMirlo::RedGreenLight
