#pragma once
// The states of red light, green light: the preparation countdown, then the
// main game of green and red phases, run by a small state machine.
#include <functional>
#include <utility>

#include "engine/base/Object.h"

namespace Game {
class InputData;
struct RedGreenLightConfig;
class UIVirtualJoystick;
}  // namespace Game

namespace LegacyMirlo::RedGreenLight {

class RedGreenUIView;
class LevelColliders;

class GamePlayStateBase {
public:
    virtual ~GamePlayStateBase() = default;
    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnExit() = 0;
};

class RedGreenLightStateMachine {
public:
    void EnterState(GamePlayStateBase* state);
    // Nothing before the first state.
    void Update();
    GamePlayStateBase* Current() const { return _current; }

private:
    GamePlayStateBase* _current = nullptr;
    bool _isRunning = false;
};

// A countdown of whole seconds (game time), ending once.
class PrepareTimer {
public:
    float duration = 5.f;
    void Start() {
        _left = duration;
        _running = true;
    }
    // Whole seconds left, counting down in whole-second steps.
    float RemainingTime() const;
    // Advances by `dt`; true on the frame it ends.
    bool Tick(float dt);
    bool Running() const { return _running; }

private:
    float _left = 0.f;
    bool _running = false;
};

class PreparingState : public GamePlayStateBase {
public:
    PreparingState(RedGreenUIView* view, PrepareTimer* timer, std::function<void()> startMainGame,
                   LevelColliders* colliders, const float* frameTime);
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void Dispose() { _startMainGame = nullptr; }

private:
    // The view may go before the game (the UI is cleaned up on its own).
    engine::Handle<RedGreenUIView> _redGreenUIView;
    PrepareTimer* _prepareTimer;
    std::function<void()> _startMainGame;
    LevelColliders* _colliders;
    const float* _frameTime;
};

// What the main state asks of the game around it.
struct MainGameActions {
    std::function<void()> redLight, greenLight, playGunshotAudio, showLoseScreen;
    std::function<void()> disablePlayerMovement, playKillAnimation;
};

class MainGameState : public GamePlayStateBase {
public:
    MainGameState(RedGreenUIView* view, MainGameActions actions, const Game::RedGreenLightConfig& config,
                  const Game::InputData* playerInputData, const float* frameTime);
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override {}
    // The on-screen stick: a drag of it counts as moving too (null: none).
    void SetJoystick(std::function<const Game::UIVirtualJoystick*()> joystick) { _joystick = std::move(joystick); }

    bool PlayerDead() const { return _playerDead; }
    bool IsRed() const { return _isRed; }
    float MoveWhenRedTime() const { return _moveWhenRedTime; }
    float PhaseTime() const { return _phaseTime; }
    int FakeShotsDone() const { return _fakeShotsDone; }

private:
    void TurnGreen();
    void TurnRed();
    void CheckMovement();
    void RollFakeShot();
    void Kill();

    engine::Handle<RedGreenUIView> _redGreenUIView;
    MainGameActions _actions;
    const Game::InputData* _playerInputData;
    std::function<const Game::UIVirtualJoystick*()> _joystick;
    const float* _frameTime;
    float _maxGreenLightDuration, _minGreenLightDuration, _maxRedLightDuration, _minRedLightDuration;
    int _maxFakeShots;
    float _fakeShotChance, _fakeShotRollInterval;
    float _timePassed = 0.f, _phaseTime = 0.f;
    int _fakeShotsDone = 0;
    float _timeSinceLastFakeShotCheck = 0.f, _timeForKill, _moveWhenRedTime = 0.f;
    bool _playerDead = false;
    bool _isRed = false;
};

}  // namespace LegacyMirlo::RedGreenLight
