/*
 * Runs a round as two states in a state machine: a preparation, whose callback starts the main
 * game, and the main game, whose callbacks switch the lights, play shots and end the round.
 * Initialize must come first, since Update does nothing before it; Start calls it, through
 * InitializeFromScene, only if nobody has. A kill starts a countdown in Update to the lose window,
 * while a win is found in Update by asking the zone. Light changes go out through OnLightChanged.
 */
#include "gameplay/modes/RedGreenLight.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "MorvaneFramework/variables/Variables.h"
#include "core/base/ZEMTDebug.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Euler.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/data/ConfigService.h"
#include "game/input/InputData.h"
#include "game/input/OnScreenControls.h"
#include "game/input/WebInputService.h"
#include "game/services/ServiceContent.h"
#include "game/services/ServiceLocator.h"
#include "game/sound/SoundCatalogue.h"
#include "gameplay/modes/LevelEndScreen.h"
#include "gameplay/modes/ModeSupport.h"
#include "gameplay/modes/RedGreenLightBots.h"
#include "gameplay/player/movement/ScriptableInputHandler.h"

namespace LegacyMirlo::RedGreenLight {

RedGreenLightGame::RedGreenLightGame() = default;

// Copies only the settings that come from content. The states hold addresses of the owner's timer
// and frame time and callbacks bound to its `this`, so a copy starts uninitialised and builds its
// own.
RedGreenLightGame::RedGreenLightGame(const RedGreenLightGame& other)
    : engine::Behaviour(other),
      prepareTimer(other.prepareTimer),
      collidersPath(other.collidersPath),
      girlPath(other.girlPath),
      playerPath(other.playerPath),
      winZonePath(other.winZonePath),
      levelEndPath(other.levelEndPath),
      redLightClip(other.redLightClip),
      greenLightClip(other.greenLightClip),
      tickClip(other.tickClip),
      shotClip(other.shotClip) {}

RedGreenLightGame::~RedGreenLightGame() = default;

void RedGreenLightGame::Start() {
    if (!_isInit) InitializeFromScene();
}

void RedGreenLightGame::InitializeFromScene(RedGreenUIView* view) {
    Game::RedGreenLightConfig loaded;
    if (const Game::ConfigService* service = Game::ServiceLocator::TryGet<Game::ConfigService>();
        service && service->GetRedGreenLightConfig()) {
        // The service's configuration is copied, and the bundled file is read only when the
        // service or its configuration is missing.
        loaded = *service->GetRedGreenLightConfig();
    } else {
        try {
            loaded = Game::RedGreenLightConfig::FromJson(
                Game::ServiceContent::LoadObject(Game::RedGreenLightConfig::Path), Game::RedGreenLightConfig::Path);
        } catch (const std::exception& e) {
            ZEMTFramework::Core::ZEMTDebug::LogError(std::string("[RedGreenLight] ") + e.what());
            // _isInit stays false here, so after a failed load Update returns at once and the mode
            // stands idle.
            return;
        }
    }
    std::shared_ptr<Game::InputData> input;
    if (engine::GameObject* player = FindOnStage(*gameObject(), playerPath)) {
        if (auto* feed = player->GetComponent<Gameplay::ModePlayerInput>()) {
            input = feed->Data();
            // The callback holds a handle, not the bare pointer, and looks it up when it runs, so
            // a feed that is gone by then is skipped.
            engine::Handle<Gameplay::ModePlayerInput> handle = feed;
            onKill = [handle] {
                if (auto* f = handle.Get()) f->SetPlayerMoveEnabled(false);
            };
        }
    }
    // Without a feed on the player the input service's values are used. The shared pointer has an
    // empty owner: it carries the address but neither counts nor deletes it, so the service must
    // outlive its use here.
    if (!input)
        if (auto* service = Game::ServiceLocator::TryGet<Game::WebInputService>())
            input = std::shared_ptr<Game::InputData>(std::shared_ptr<void>(), service->Data());
    Initialize(loaded, input, view);
}

void RedGreenLightGame::Initialize(const Game::RedGreenLightConfig& configuration,
                                   std::shared_ptr<Game::InputData> input, RedGreenUIView* view) {
    config = configuration;
    _redGreenUIView = view;
    playerInputData = std::move(input);
    if (engine::GameObject* c = FindOnStage(*gameObject(), collidersPath))
        colliders = c->GetComponent<LevelColliders>();
    if (engine::GameObject* g = FindOnStage(*gameObject(), girlPath)) girlAnimator = g->GetComponent<GirlAnimator>();
    if (colliders) colliders->SetPlayZoneBlocked(true);
    if (engine::GameObject* player = FindOnStage(*gameObject(), playerPath))
        _killAnimator = player->GetComponent<PlayerKillAnimator>();
    if (engine::GameObject* zone = FindOnStage(*gameObject(), winZonePath))
        _winZone = zone->GetComponent<RedGreenWinZone>();
    if (engine::GameObject* popup = FindOnStage(*gameObject(), levelEndPath))
        _levelEnd = popup->GetComponent<Gameplay::UI_LevelEndScreen>();
    MakeAudioSources();
    // Both states get the address of frameTime, which Update writes before it runs the machine, so
    // they can read the current step without being handed it.
    _preparingState = std::make_unique<PreparingState>(
        _redGreenUIView.Get(), &prepareTimer, [this] { StartMainGame(); }, colliders.Get(), &frameTime);
    MainGameActions actions;
    actions.redLight = [this] { RedLight(); };
    actions.greenLight = [this] { GreenLight(); };
    actions.playGunshotAudio = [this] { PlayGunshotAudio(); };
    actions.showLoseScreen = [this] { ShowLoseScreen(); };
    actions.disablePlayerMovement = [this] {
        // Movement is switched off at the input service and, through onKill, at the player's own
        // feed, because the input may come from either one.
        if (auto* service = Game::ServiceLocator::TryGet<Game::WebInputService>()) service->SetPlayerMoveEnabled(false);
        if (onKill) onKill();
        Gameplay::ModeLog(kRedGreenLightLog, "player killed");
    };
    actions.playKillAnimation = [this] {
        if (PlayerKillAnimator* animator = _killAnimator.Get()) animator->Play();
    };
    // The state gets a bare pointer to the input values; playerInputData must keep them alive
    // while the state is in use.
    _mainGameState = std::make_unique<MainGameState>(_redGreenUIView.Get(), std::move(actions), config,
                                                     playerInputData.get(), &frameTime);
    // Passed as a function, not a pointer, so that a joystick found later by StartMainGame reaches
    // the state too.
    _mainGameState->SetJoystick([this]() -> const Game::UIVirtualJoystick* { return joystick.Get(); });
    if (!FindJoystick())
        Gameplay::ModeLog(kRedGreenLightLog, "no on-screen joystick: the movement check reads the input values");
    _stateMachine.EnterState(_preparingState.get());
    _isInit = true;
    Gameplay::ModeLog(kRedGreenLightLog, "preparing, " + std::to_string(static_cast<int>(prepareTimer.duration)) +
                                             " s" + (view ? "; the head-up view shows the tip" : ""));
}

void RedGreenLightGame::MakeAudioSources() {
    // Pairs each source member with its clip path, so that one loop can fill all four.
    struct Sound {
        engine::Handle<engine::AudioSource>* source;
        const std::string* clip;
        const char* name;
    };
    const Sound sounds[] = {{&redLightSource, &redLightClip, "RedLightSource"},
                            {&greenLightSource, &greenLightClip, "GreenLightSource"},
                            {&tickSource, &tickClip, "TickSource"},
                            {&shotSource, &shotClip, "ShotSource"}};
    int made = 0;
    for (const Sound& sound : sounds) {
        // A source assigned beforehand is kept, and an empty path means no sound.
        if (*sound.source || sound.clip->empty()) continue;
        std::shared_ptr<engine::AudioClip> clip = Game::SoundCatalogue::LoadClip(*sound.clip);
        // A clip that fails to load leaves its source empty; the light and gunshot methods test
        // for that and go on silently.
        if (!clip) continue;
        engine::GameObject* holder = engine::GameObject::Create(sound.name);
        holder->transform()->SetParent(transform(), false);
        auto* source = holder->AddComponent<engine::AudioSource>();
        // The source is given a bare pointer, so `clips` keeps a shared one beside it to hold the
        // clip in memory.
        source->clip = clip.get();
        *sound.source = source;
        clips.push_back(std::move(clip));
        ++made;
    }
    if (made > 0) Gameplay::ModeLog(kRedGreenLightLog, std::to_string(made) + " sound sources ready");
}

const Game::UIVirtualJoystick* RedGreenLightGame::FindJoystick() {
    // Searches only while no joystick is known; with no active scene or no match the result is
    // null.
    if (!joystick)
        if (engine::Scene* scene = engine::Scene::Active()) {
            std::vector<Game::UIVirtualJoystick*> found;
            scene->FindObjectsOfType(found);
            if (!found.empty()) joystick = found.front();
        }
    return joystick.Get();
}

void RedGreenLightGame::Update() {
    if (!_isInit) return;
    // Must be set before the machine runs, since the states read it through their pointer.
    frameTime = engine::Time::deltaTime();
    // The wait for the lose window starts with the frame after the kill.
    if (loseScreenIn >= 0.f) {
        // -1 means that no wait is running. From 3 s with frames of 0.5 s, the sixth subtraction
        // reaches 0 and asks for the window; the margin of 1e-4 keeps a rounding remainder from
        // costing one more frame.
        loseScreenIn -= frameTime;
        if (loseScreenIn <= 1e-4f) {
            // Reset before the window is asked for, so it is asked for once even if no opener
            // answers.
            loseScreenIn = -1.f;
            auto* opener = Game::ServiceLocator::TryGet<Gameplay::IWindowOpener>();
            const bool opened = opener && opener->OpenWindow(LoseWindow);
            Gameplay::ModeLog(kRedGreenLightLog,
                              std::string(LoseWindow) + (opened ? " opened" : " asked for (no window service)"));
        }
    }
    _stateMachine.Update();
    // Tested after the machine has run, so a death recorded in this frame rules out a win in the
    // same frame. Standing in the zone during the preparation does not count.
    if (!_won && _mainGameState && _stateMachine.Current() == _mainGameState.get() && !_mainGameState->PlayerDead())
        if (const RedGreenWinZone* zone = _winZone.Get(); zone && zone->IsInTrigger()) Win();
}

void RedGreenLightGame::Win() {
    _won = true;
    // No light changes and no kill after the win.
    _stateMachine.EnterState(nullptr);
    if (auto* service = Game::ServiceLocator::TryGet<Game::WebInputService>()) service->SetPlayerMoveEnabled(false);
    if (onKill) onKill();
    // GreenLight starts the tick and RedLight stops it; after the win no red light follows, so it
    // is stopped here.
    if (engine::AudioSource* a = tickSource.Get()) a->Stop();
    // The place: one behind every bot that crossed first.
    std::vector<RedGreenLightBotBehaviour*> bots;
    // Only bots below the game's own object are counted: with two of them finished, the place is 1
    // + 2 = 3.
    gameObject()->GetComponentsInChildren(bots);
    const int place =
        1 + static_cast<int>(std::count_if(bots.begin(), bots.end(), [](const auto* b) { return b->IsFinished(); }));
    Gameplay::ModeLog(kRedGreenLightLog, "player won, place " + std::to_string(place));
    if (auto* popup = _levelEnd.Get()) {
        // Set before Open, so the popup can find the place already there as it opens.
        if (popup->playerPositionVar) popup->playerPositionVar->SetValue(place);
        popup->Open();
    } else {
        Gameplay::ModeLog(kRedGreenLightLog, "no level-end popup to open");
    }
}

void RedGreenLightGame::OnDestroy() {
    // The state is missing if the game was never initialised, for example after a failed
    // configuration load.
    if (_preparingState) _preparingState->Dispose();
}

void RedGreenLightGame::GreenLight() {
    if (RedGreenUIView* view = _redGreenUIView.Get()) view->ShowGreenLight();
    if (girlAnimator) girlAnimator->TurnAway();
    if (engine::AudioSource* a = greenLightSource.Get()) a->Play();
    if (engine::AudioSource* a = tickSource.Get()) a->Play();
    if (engine::AudioSource* a = redLightSource.Get()) a->Stop();
    IsRedLight = false;
    Gameplay::ModeLog(kRedGreenLightLog,
                      std::string("green light") + (greenLightSource ? " (its sound and the tick play)" : ""));
    // Sent last, so a listener that reads IsRedLight already sees the new light.
    OnLightChanged.Invoke(Light::Green);
}

void RedGreenLightGame::RedLight() {
    if (RedGreenUIView* view = _redGreenUIView.Get()) view->ShowRedLight();
    if (girlAnimator) girlAnimator->TurnToPlayer();
    if (engine::AudioSource* a = redLightSource.Get()) a->Play();
    if (engine::AudioSource* a = greenLightSource.Get()) a->Stop();
    if (engine::AudioSource* a = tickSource.Get()) a->Stop();
    // As in GreenLight, the flag changes before the event goes out.
    IsRedLight = true;
    Gameplay::ModeLog(kRedGreenLightLog, std::string("red light") + (redLightSource ? " (its sound plays)" : ""));
    OnLightChanged.Invoke(Light::Red);
}

void RedGreenLightGame::PlayGunshotAudio() {
    // Counts every shot asked for, even when there is no source to play it.
    ++gunshots;
    if (engine::AudioSource* a = shotSource.Get()) a->Play();
    Gameplay::ModeLog(kRedGreenLightLog, shotSource ? "gunshot (the shot sound plays)" : "gunshot");
}

void RedGreenLightGame::StartMainGame() {
    // The head-up controls may have come up during the preparation.
    FindJoystick();
    Gameplay::ModeLog(kRedGreenLightLog, "main game");
    // This runs from the preparing state's own callback, so that object is only left, not freed,
    // here.
    _stateMachine.EnterState(_mainGameState.get());
}

// Only arms the countdown that Update runs; a second call would start it again from 3 s.
void RedGreenLightGame::ShowLoseScreen() { loseScreenIn = LoseScreenDelay; }

}  // namespace LegacyMirlo::RedGreenLight
