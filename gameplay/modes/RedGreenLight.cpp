#include "gameplay/modes/RedGreenLight.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "MorvaneFramework/variables/Variables.h"
#include "core/base/Random.h"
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
#include "gameplay/player/ScriptableInputHandler.h"

namespace LegacyMirlo::RedGreenLight {

using ZEMTFramework::Core::Random;

namespace {

constexpr const char* kLog = "RedGreenLight";

engine::GameObject* FindFrom(const engine::GameObject& self, const std::string& path) {
    if (path.empty()) return nullptr;
    // Paths lead from the root of the object's hierarchy; "." is the root.
    if (path == ".") return const_cast<engine::GameObject&>(self).transform()->root()->gameObject();
    engine::Transform* root = const_cast<engine::GameObject&>(self).transform()->root();
    engine::Transform* found = root->Find(path);
    if (!found) ZEMTFramework::Core::ZEMTDebug::LogError("[RedGreenLight] no object \"" + path + "\"");
    return found ? found->gameObject() : nullptr;
}

}  // namespace

// ---- view -------------------------------------------------------------------

namespace {

void RedGreenShow(const engine::Handle<engine::GameObject>& part, bool on) {
    if (engine::GameObject* go = part.Get()) go->SetActive(on);
}

void RedGreenShow(const engine::Handle<engine::TextLabel>& part, bool on) {
    if (engine::TextLabel* text = part.Get()) text->gameObject()->SetActive(on);
}

}  // namespace

void RedGreenUIView::Awake() {
    // The view's own parts: links copied from a template name the template's.
    const auto object = [this](const std::string& path) -> engine::GameObject* {
        if (path.empty()) return nullptr;
        engine::Transform* found = transform()->Find(path);
        if (!found) ZEMTFramework::Core::ZEMTDebug::LogError("[RedGreenUIView] no part \"" + path + "\"");
        return found ? found->gameObject() : nullptr;
    };
    const auto text = [&object](const std::string& path) -> engine::TextLabel* {
        engine::GameObject* go = object(path);
        return go ? go->GetComponent<engine::TextLabel>() : nullptr;
    };
    if (!prepareParentPath.empty()) prepareParent = object(prepareParentPath);
    if (!mainGameParentPath.empty()) mainGameParent = object(mainGameParentPath);
    if (!goPanelPath.empty()) goPanel = object(goPanelPath);
    if (!stopPanelPath.empty()) stopPanel = object(stopPanelPath);
    if (!countDownTextPath.empty()) countDownText = text(countDownTextPath);
    if (!tipTextPath.empty()) tipText = text(tipTextPath);
    if (!deadTextPath.empty()) deadText = text(deadTextPath);
}

void RedGreenUIView::PrepareState() {
    RedGreenShow(prepareParent, true);
    RedGreenShow(tipText, true);
    RedGreenShow(countDownText, false);
    RedGreenShow(mainGameParent, false);
    RedGreenShow(deadText, false);
}

void RedGreenUIView::ShowPrepareTimer(int seconds) {
    if (seconds == _currentSecLeft) return;
    _currentSecLeft = seconds;
    RedGreenShow(tipText, false);
    RedGreenShow(countDownText, true);
    if (engine::TextLabel* text = countDownText.Get()) text->SetText(std::to_string(seconds));
    Gameplay::ModeLog(kLog, "countdown " + std::to_string(seconds));
}

void RedGreenUIView::MainGameState() {
    RedGreenShow(prepareParent, false);
    RedGreenShow(mainGameParent, true);
    RedGreenShow(deadText, false);
}

void RedGreenUIView::ShowGreenLight() {
    RedGreenShow(goPanel, true);
    RedGreenShow(stopPanel, false);
}

void RedGreenUIView::ShowRedLight() {
    RedGreenShow(goPanel, false);
    RedGreenShow(stopPanel, true);
}

void RedGreenUIView::ShowDeadText() {
    RedGreenShow(prepareParent, false);
    RedGreenShow(mainGameParent, false);
    RedGreenShow(deadText, true);
}

// ---- colliders ---------------------------------------------------------------

void LevelColliders::Awake() {
    if (!mainPlayZoneBlockCollider && !blockPath.empty())
        if (engine::GameObject* block = FindFrom(*gameObject(), blockPath)) mainPlayZoneBlockCollider = block;
}

void LevelColliders::SetPlayZoneBlocked(bool blocked) {
    if (engine::GameObject* block = mainPlayZoneBlockCollider.Get()) block->SetActive(blocked);
}

// ---- the girl ---------------------------------------------------------------

void GirlAnimator::Awake() {
    engine::GameObject* found = bodyPath.empty() ? gameObject() : FindFrom(*gameObject(), bodyPath);
    body = found ? found->transform() : nullptr;
}

void GirlAnimator::Turn(const glm::vec3& euler) {
    engine::Transform* t = body.Get();
    if (!t) return;
    from = t->localRotation();
    to = engine::EulerToQuat(euler);
    elapsed = 0.f;
    turning = true;
}

void GirlAnimator::Update() {
    engine::Transform* t = body.Get();
    if (!turning || !t) return;
    elapsed += engine::Time::deltaTime();
    const float k = rotateTime <= 0.f ? 1.f : std::min(1.f, elapsed / rotateTime);
    t->SetLocalRotation(glm::slerp(from, to, k));
    turning = k < 1.f;
}

// ---- the shot player ----------------------------------------------------------

void PlayerKillAnimator::Awake() {
    if (!animateTransform) {
        engine::Transform* found = animateTransformPath.empty() ? nullptr : transform()->Find(animateTransformPath);
        animateTransform = found ? found : transform();
    }
    if (!mainAnimator) mainAnimator = gameObject()->GetComponentInChildren<engine::Animator>();
}

void PlayerKillAnimator::Play() {
    // The body's animator may have come after this behaviour woke.
    if (!mainAnimator) mainAnimator = gameObject()->GetComponentInChildren<engine::Animator>();
    if (engine::Animator* animator = mainAnimator.Get()) animator->speed = 0.f;
    played = true;
    engine::Transform* body = animateTransform.Get();
    if (!body) return;
    engine::Tweens::LocalRotate(body, glm::vec3(-90.f, 0.f, 0.f), duration).SetTarget(gameObject());
    Gameplay::ModeLog(kLog, "the kill animation plays on " + gameObject()->name());
}

// ---- the game ---------------------------------------------------------------

RedGreenLightGame::RedGreenLightGame() = default;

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
        loaded = *service->GetRedGreenLightConfig();
    } else {
        try {
            loaded = Game::RedGreenLightConfig::FromJson(
                Game::ServiceContent::LoadObject(Game::RedGreenLightConfig::Path), Game::RedGreenLightConfig::Path);
        } catch (const std::exception& e) {
            ZEMTFramework::Core::ZEMTDebug::LogError(std::string("[RedGreenLight] ") + e.what());
            return;
        }
    }
    std::shared_ptr<Game::InputData> input;
    if (engine::GameObject* player = FindFrom(*gameObject(), playerPath)) {
        if (auto* feed = player->GetComponent<Gameplay::ModePlayerInput>()) {
            input = feed->Data();
            engine::Handle<Gameplay::ModePlayerInput> handle = feed;
            onKill = [handle] {
                if (auto* f = handle.Get()) f->SetPlayerMoveEnabled(false);
            };
        }
    }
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
    if (engine::GameObject* c = FindFrom(*gameObject(), collidersPath)) colliders = c->GetComponent<LevelColliders>();
    if (engine::GameObject* g = FindFrom(*gameObject(), girlPath)) girlAnimator = g->GetComponent<GirlAnimator>();
    if (colliders) colliders->SetPlayZoneBlocked(true);
    if (engine::GameObject* player = FindFrom(*gameObject(), playerPath))
        _killAnimator = player->GetComponent<PlayerKillAnimator>();
    if (engine::GameObject* zone = FindFrom(*gameObject(), winZonePath))
        _winZone = zone->GetComponent<RedGreenWinZone>();
    if (engine::GameObject* popup = FindFrom(*gameObject(), levelEndPath))
        _levelEnd = popup->GetComponent<Gameplay::UI_LevelEndScreen>();
    MakeAudioSources();
    _preparingState = std::make_unique<PreparingState>(
        _redGreenUIView.Get(), &prepareTimer, [this] { StartMainGame(); }, colliders.Get(), &frameTime);
    MainGameActions actions;
    actions.redLight = [this] { RedLight(); };
    actions.greenLight = [this] { GreenLight(); };
    actions.playGunshotAudio = [this] { PlayGunshotAudio(); };
    actions.showLoseScreen = [this] { ShowLoseScreen(); };
    actions.disablePlayerMovement = [this] {
        if (auto* service = Game::ServiceLocator::TryGet<Game::WebInputService>()) service->SetPlayerMoveEnabled(false);
        if (onKill) onKill();
        Gameplay::ModeLog(kLog, "player killed");
    };
    actions.playKillAnimation = [this] {
        if (PlayerKillAnimator* animator = _killAnimator.Get()) animator->Play();
    };
    _mainGameState = std::make_unique<MainGameState>(_redGreenUIView.Get(), std::move(actions), config,
                                                     playerInputData.get(), &frameTime);
    _mainGameState->SetJoystick([this]() -> const Game::UIVirtualJoystick* { return joystick.Get(); });
    if (!FindJoystick()) Gameplay::ModeLog(kLog, "no on-screen joystick: the movement check reads the input values");
    _stateMachine.EnterState(_preparingState.get());
    _isInit = true;
    Gameplay::ModeLog(kLog, "preparing, " + std::to_string(static_cast<int>(prepareTimer.duration)) + " s" +
                                (view ? "; the head-up view shows the tip" : ""));
}

void RedGreenLightGame::MakeAudioSources() {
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
        if (*sound.source || sound.clip->empty()) continue;
        std::shared_ptr<engine::AudioClip> clip = Game::SoundCatalogue::LoadClip(*sound.clip);
        if (!clip) continue;
        engine::GameObject* holder = engine::GameObject::Create(sound.name);
        holder->transform()->SetParent(transform(), false);
        auto* source = holder->AddComponent<engine::AudioSource>();
        source->clip = clip.get();
        *sound.source = source;
        clips.push_back(std::move(clip));
        ++made;
    }
    if (made > 0) Gameplay::ModeLog(kLog, std::to_string(made) + " sound sources ready");
}

const Game::UIVirtualJoystick* RedGreenLightGame::FindJoystick() {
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
    frameTime = engine::Time::deltaTime();
    // The wait for the lose window starts with the frame after the kill.
    if (loseScreenIn >= 0.f) {
        loseScreenIn -= frameTime;
        if (loseScreenIn <= 1e-4f) {
            loseScreenIn = -1.f;
            auto* opener = Game::ServiceLocator::TryGet<Gameplay::IWindowOpener>();
            const bool opened = opener && opener->OpenWindow(LoseWindow);
            Gameplay::ModeLog(kLog, std::string(LoseWindow) + (opened ? " opened" : " asked for (no window service)"));
        }
    }
    _stateMachine.Update();
    if (!_won && _mainGameState && _stateMachine.Current() == _mainGameState.get() && !_mainGameState->PlayerDead())
        if (const RedGreenWinZone* zone = _winZone.Get(); zone && zone->IsInTrigger()) Win();
}

void RedGreenLightGame::Win() {
    _won = true;
    // No light changes and no kill after the win.
    _stateMachine.EnterState(nullptr);
    if (auto* service = Game::ServiceLocator::TryGet<Game::WebInputService>()) service->SetPlayerMoveEnabled(false);
    if (onKill) onKill();
    if (engine::AudioSource* a = tickSource.Get()) a->Stop();
    // The place: one behind every bot that crossed first.
    std::vector<RedGreenLightBotBehaviour*> bots;
    gameObject()->GetComponentsInChildren(bots);
    const int place =
        1 + static_cast<int>(std::count_if(bots.begin(), bots.end(), [](const auto* b) { return b->IsFinished(); }));
    Gameplay::ModeLog(kLog, "player won, place " + std::to_string(place));
    if (auto* popup = _levelEnd.Get()) {
        if (popup->playerPositionVar) popup->playerPositionVar->SetValue(place);
        popup->Open();
    } else {
        Gameplay::ModeLog(kLog, "no level-end popup to open");
    }
}

void RedGreenLightGame::OnDestroy() {
    if (_preparingState) _preparingState->Dispose();
}

void RedGreenLightGame::GreenLight() {
    if (RedGreenUIView* view = _redGreenUIView.Get()) view->ShowGreenLight();
    if (girlAnimator) girlAnimator->TurnAway();
    if (engine::AudioSource* a = greenLightSource.Get()) a->Play();
    if (engine::AudioSource* a = tickSource.Get()) a->Play();
    if (engine::AudioSource* a = redLightSource.Get()) a->Stop();
    IsRedLight = false;
    Gameplay::ModeLog(kLog, std::string("green light") + (greenLightSource ? " (its sound and the tick play)" : ""));
    OnLightChanged.Invoke(Light::Green);
}

void RedGreenLightGame::RedLight() {
    if (RedGreenUIView* view = _redGreenUIView.Get()) view->ShowRedLight();
    if (girlAnimator) girlAnimator->TurnToPlayer();
    if (engine::AudioSource* a = redLightSource.Get()) a->Play();
    if (engine::AudioSource* a = greenLightSource.Get()) a->Stop();
    if (engine::AudioSource* a = tickSource.Get()) a->Stop();
    IsRedLight = true;
    Gameplay::ModeLog(kLog, std::string("red light") + (redLightSource ? " (its sound plays)" : ""));
    OnLightChanged.Invoke(Light::Red);
}

void RedGreenLightGame::PlayGunshotAudio() {
    ++gunshots;
    if (engine::AudioSource* a = shotSource.Get()) a->Play();
    Gameplay::ModeLog(kLog, shotSource ? "gunshot (the shot sound plays)" : "gunshot");
}

void RedGreenLightGame::StartMainGame() {
    // The head-up controls may have come up during the preparation.
    FindJoystick();
    Gameplay::ModeLog(kLog, "main game");
    _stateMachine.EnterState(_mainGameState.get());
}

void RedGreenLightGame::ShowLoseScreen() { loseScreenIn = LoseScreenDelay; }

// ---- the win zone -----------------------------------------------------------

void RedGreenWinZone::OnTriggerEnter(engine::Component& other) {
    if (_isInTrigger || !other.gameObject()->CompareTag("Player")) return;
    _isInTrigger = true;
    Gameplay::ModeLog(kLog, "player crossed the zone");
}

// ---- bots -------------------------------------------------------------------

BotMove::BotMove() : _inputData(std::make_shared<Game::InputData>()) {}
BotMove::BotMove(const BotMove& other) : engine::Behaviour(other), _inputData(std::make_shared<Game::InputData>()) {}

void BotMove::Awake() {
    SetMovement(glm::vec2(0.f));
    SetJump(false);
    if (auto* handler = gameObject()->GetComponent<Parkour::Scripts::ScriptableInputHandler>())
        handler->SetInputData(_inputData);
}

void BotMove::SetMovement(glm::vec2 movement) { _inputData->Set("Movement", movement); }
void BotMove::SetJump(bool jump) { _inputData->Set("Jump", jump); }

void RedGreenLightBotBehaviour::Start() {
    move = gameObject()->GetComponent<BotMove>();
    if (engine::GameObject* g = FindFrom(*gameObject(), gamePath)) game = g->GetComponent<RedGreenLightGame>();
    if (RedGreenLightGame* g = game.Get()) {
        const auto& c = g->Config();
        _minBotDelay = c.MinBotDelay;
        _maxBotDelay = c.MaxBotDelay;
        _botMovePoints = c.BotMovePoints;
        if (_botMovePoints.empty())
            if (engine::Scene* scene = engine::Scene::Active()) {
                std::vector<BotMovePoint*> markers;
                scene->FindObjectsOfType(markers);
                for (const BotMovePoint* marker : markers)
                    _botMovePoints.push_back(const_cast<BotMovePoint*>(marker)->transform()->position());
            }
        engine::Handle<RedGreenLightBotBehaviour> self = this;
        lightSubscription = g->OnLightChanged.Subscribe([self](const Light& light) {
            if (auto* bot = self.Get()) bot->OnLightChanged(light);
        });
        subscribed = true;
    }
    randomMovement = randomJumping = true;
    jumpPhase = 0;
}

void RedGreenLightBotBehaviour::OnDestroy() {
    if (subscribed)
        if (RedGreenLightGame* g = game.Get()) g->OnLightChanged.Unsubscribe(lightSubscription);
    subscribed = false;
}

void RedGreenLightBotBehaviour::Update() {
    const float dt = engine::Time::deltaTime();
    clock += dt;
    BotMove* m = move.Get();
    if (!m) return;
    // Scheduled directions, in order, after their delays.
    for (auto& s : scheduled)
        if (!s.cancelled && clock >= s.at) {
            s.cancelled = true;
            movement = s.direction;
            m->SetMovement(movement);
        }
    std::erase_if(scheduled, [](const Scheduled& s) { return s.cancelled; });

    if (randomMovement && !_botMovePoints.empty()) {
        const glm::vec3 here = transform()->position();
        if (_currentMovePoint < 0 || glm::length(_botMovePoints[_currentMovePoint] - here) < 0.2f)
            _currentMovePoint = Random::Range(0, static_cast<int>(_botMovePoints.size()));
        glm::vec3 d = _botMovePoints[_currentMovePoint] - here;
        d = glm::length(d) < 1e-5f ? glm::vec3(0.f) : glm::normalize(d);
        movement = {d.x, d.z};
        m->SetMovement(movement);
    }
    if (randomJumping) {
        // One frame waited, then: release, wait 0.5 to 4 s, press for a frame.
        if (jumpPhase == 0) {
            jumpPhase = 1;
        } else if (jumpPhase == 1) {
            m->SetJump(false);
            jumpWait = Random::Range(0.5f, 4.f);
            jumpPhase = 2;
        } else if (jumpPhase == 2) {
            jumpWait -= dt;
            if (jumpWait <= 0.f) {
                m->SetJump(true);
                jumpPhase = 1;
            }
        }
    }
}

void RedGreenLightBotBehaviour::Schedule(glm::vec2 direction) {
    scheduled.push_back({clock + Random::Range(_minBotDelay, _maxBotDelay), direction, false});
}

void RedGreenLightBotBehaviour::OnLightChanged(Light light) {
    if (_isFinished) return;
    randomMovement = false;
    randomJumping = false;
    if (BotMove* m = move.Get()) m->SetJump(false);
    if (light == Light::Green) {
        randomJumping = true;
        jumpPhase = 0;
        Schedule(forward);
    } else {
        Schedule(glm::vec2(0.f));
    }
}

void RedGreenLightBotBehaviour::OnTriggerEnter(engine::Component& other) {
    if (_isFinished || !other.gameObject()->CompareTag("Finish")) return;
    _isFinished = true;
    // Only the latest pending direction is the one the finish cancels.
    if (!scheduled.empty()) scheduled.back().cancelled = true;
    Schedule(glm::vec2(0.f));
    Gameplay::ModeLog(kLog, gameObject()->name() + " crossed the zone");
}

}  // namespace LegacyMirlo::RedGreenLight

namespace LegacyMirlo::RedGreenLight::Scripts::Player {

void PlayerNumber::Awake() {
    // The runner's own label (a copied link would name the template's).
    engine::Transform* t = transform()->Find(numberTextPath);
    numberText = t ? t->gameObject()->GetComponent<engine::TextLabel>() : nullptr;
}

void PlayerNumber::Start() {
    if (showOnStart) SetRandomNumberAndShow();
}

void PlayerNumber::SetRandomNumberAndShow() {
    engine::TextLabel* text = numberText.Get();
    if (!text) return;
    text->SetText(std::to_string(Random::Range(0, 250)));
    text->gameObject()->SetActive(true);
    text->SetEnabled(true);
    Gameplay::ModeLog(kLog, gameObject()->name() + " wears number " + text->text());
}

}  // namespace LegacyMirlo::RedGreenLight::Scripts::Player
