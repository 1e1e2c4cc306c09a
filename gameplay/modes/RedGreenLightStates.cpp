/*
 * Runs the mode as two states: a countdown that hands over once through _startMainGame, then green
 * and red phases of random length in turn. The state machine forwards each update to the current
 * state, and both states read the frame's time through _frameTime, so the value behind it must be
 * current before the update. Apart from the view, the main state acts through the MainGameActions
 * callbacks, which may be left empty. States, timer and input are held as plain pointers and must
 * outlive their users.
 */
#include "gameplay/modes/RedGreenLightStates.h"

#include <cmath>

#include <glm/glm.hpp>

#include "core/base/Random.h"
#include "game/data/GameStaticData.h"
#include "game/input/InputData.h"
#include "game/input/OnScreenControls.h"
#include "gameplay/modes/RedGreenLight.h"

namespace LegacyMirlo::RedGreenLight {

using ZEMTFramework::Core::Random;

namespace {

// Missing input data or a missing value reads as standing still.
glm::vec2 ReadPlayerMovement(const Game::InputData* data) {
    return data && data->HasVector2("Movement") ? data->GetVector2("Movement") : glm::vec2(0.f);
}

bool ReadPlayerJump(const Game::InputData* data) { return data && data->HasBool("Jump") && data->GetBool("Jump"); }

}  // namespace

// ---- state machine ----------------------------------------------------------

void RedGreenLightStateMachine::EnterState(GamePlayStateBase* state) {
    // The old state leaves before the new one enters, and _current already names the new state
    // when its OnEnter runs. Null leaves nothing to update.
    if (_current) _current->OnExit();
    _current = state;
    if (_current) _current->OnEnter();
    _isRunning = true;
}

void RedGreenLightStateMachine::Update() {
    if (_isRunning && _current) _current->OnUpdate();
}

// ---- the preparation -------------------------------------------------------

float PrepareTimer::RemainingTime() const { return _running ? std::ceil(_left - 1e-4f) : 0.f; }

// The 1e-4 margin absorbs the rounding of summed frame times: 0.00005 left counts as ended, and
// RemainingTime gives 3, not 4, for 3.00005.
bool PrepareTimer::Tick(float dt) {
    if (!_running) return false;
    _left -= dt;
    if (_left > 1e-4f) return false;
    _left = 0.f;
    // Later ticks return false until the next Start, so the end is reported once.
    _running = false;
    return true;
}

PreparingState::PreparingState(RedGreenUIView* view, PrepareTimer* timer, std::function<void()> startMainGame,
                               LevelColliders* colliders, const float* frameTime)
    : _redGreenUIView(view),
      _prepareTimer(timer),
      _startMainGame(std::move(startMainGame)),
      _colliders(colliders),
      _frameTime(frameTime) {}

void PreparingState::OnEnter() {
    if (RedGreenUIView* view = _redGreenUIView.Get()) view->PrepareState();
    _prepareTimer->Start();
}

void PreparingState::OnUpdate() {
    const bool ended = _prepareTimer->Tick(*_frameTime);
    const float left = _prepareTimer->RemainingTime();
    // The tip stays while more than three seconds are left, so a duration of 5 shows the tip first
    // and then 3, 2, 1. The frame that ends the countdown is left out, or it would show 0.
    if (RedGreenUIView* view = _redGreenUIView.Get(); view && !ended && left <= 3.f)
        view->ShowPrepareTimer(static_cast<int>(std::ceil(left)));
    if (ended && _startMainGame) _startMainGame();
}

// Lifting the block on exit opens the zone however the state is left.
void PreparingState::OnExit() {
    if (_colliders) _colliders->SetPlayZoneBlocked(false);
}

// ---- the main game ----------------------------------------------------------

MainGameState::MainGameState(RedGreenUIView* view, MainGameActions actions, const Game::RedGreenLightConfig& config,
                             const Game::InputData* playerInputData, const float* frameTime)
    : _redGreenUIView(view),
      _actions(std::move(actions)),
      _playerInputData(playerInputData),
      _frameTime(frameTime),
      _maxGreenLightDuration(config.MaxGreenLightDuration),
      _minGreenLightDuration(config.MinGreenLightDuration),
      _maxRedLightDuration(config.MaxRedLightDuration),
      _minRedLightDuration(config.MinRedLightDuration),
      _maxFakeShots(config.MaxFakeShots),
      _fakeShotChance(config.FakeShotChance),
      _fakeShotRollInterval(config.FakeShotRollInterval),
      _timeForKill(config.TimeForKill) {}

void MainGameState::OnEnter() {
    if (RedGreenUIView* view = _redGreenUIView.Get()) view->MainGameState();
    TurnGreen();
}

void MainGameState::TurnGreen() {
    _isRed = false;
    if (_actions.greenLight) _actions.greenLight();
    // The fake shots and the movement time start over with each green phase, so their limits apply
    // to a single red phase.
    _fakeShotsDone = 0;
    _timeSinceLastFakeShotCheck = 0.f;
    _moveWhenRedTime = 0.f;
    _phaseTime = Random::Range(_minGreenLightDuration, _maxGreenLightDuration);
}

void MainGameState::TurnRed() {
    _isRed = true;
    if (_actions.redLight) _actions.redLight();
    _phaseTime = Random::Range(_minRedLightDuration, _maxRedLightDuration);
}

void MainGameState::OnUpdate() {
    const float dt = *_frameTime;
    _timePassed += dt;
    if (_isRed) {
        CheckMovement();
        RollFakeShot();
    }
    // Checked after the red light's work, so the last frame of a red phase still counts. The
    // overshoot is dropped: a 2 second phase ending at 2.01 still gives the next phase its full
    // length.
    if (_timePassed >= _phaseTime) {
        _timePassed = 0.f;
        if (_isRed) TurnGreen();
        else TurnRed();
    }
}

// Movement time adds up over the red phase and standing still does not clear it: with _timeForKill
// at 0.5, two moves of 0.3 seconds kill during the second. Input shorter than 0.1 is not movement,
// and a jump kills at once.
void MainGameState::CheckMovement() {
    const Game::UIVirtualJoystick* stick = _joystick ? _joystick() : nullptr;
    const bool dragged = stick && stick->IsJoystickDragging() && glm::length(stick->JoystickInput()) >= 0.1f;
    const bool moving = glm::length(ReadPlayerMovement(_playerInputData)) >= 0.1f || dragged;
    if (moving) _moveWhenRedTime += *_frameTime;
    if (!_playerDead && (_moveWhenRedTime >= _timeForKill || ReadPlayerJump(_playerInputData))) Kill();
}

void MainGameState::Kill() {
    if (_actions.disablePlayerMovement) _actions.disablePlayerMovement();
    if (_actions.playKillAnimation) _actions.playKillAnimation();
    if (_actions.playGunshotAudio) _actions.playGunshotAudio();
    // CheckMovement tests this flag, so the player is killed once while the phases go on.
    _playerDead = true;
    if (RedGreenUIView* view = _redGreenUIView.Get()) view->ShowDeadText();
    if (_actions.showLoseScreen) _actions.showLoseScreen();
}

void MainGameState::RollFakeShot() {
    _timeSinceLastFakeShotCheck += *_frameTime;
    if (_timeSinceLastFakeShotCheck < _fakeShotRollInterval || _fakeShotsDone >= _maxFakeShots) return;
    // The wait starts over after a roll whether it hits or not, which keeps rolls at least
    // _fakeShotRollInterval apart.
    _timeSinceLastFakeShotCheck = 0.f;
    if (Random::Value() <= _fakeShotChance) {
        if (_actions.playGunshotAudio) _actions.playGunshotAudio();
        ++_fakeShotsDone;
    }
}

}  // namespace LegacyMirlo::RedGreenLight
