/*
 * Drives each bot through input values of its own. A bot wanders between points and jumps at
 * random until the first light change, then walks forward on green and stands on red. A light
 * change only queues a direction with a random delay, and Update applies it once the bot's clock
 * gets there. Touching a trigger tagged Finish ends its answers to the lights.
 */
#include "gameplay/modes/RedGreenLightBots.h"

#include <algorithm>
#include <cmath>

#include "core/base/Random.h"
#include "engine/scene/Scene.h"
#include "game/input/InputData.h"
#include "gameplay/modes/ModeSupport.h"
#include "gameplay/modes/RedGreenLightStage.h"
#include "gameplay/player/movement/ScriptableInputHandler.h"

namespace LegacyMirlo::RedGreenLight {

using ZEMTFramework::Core::Random;

BotMove::BotMove() : _inputData(std::make_shared<Game::InputData>()) {}
// A copy makes fresh input values; sharing the original's pointer would make both bots move as
// one.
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
    if (engine::GameObject* g = FindOnStage(*gameObject(), gamePath)) game = g->GetComponent<RedGreenLightGame>();
    if (RedGreenLightGame* g = game.Get()) {
        const auto& c = g->Config();
        _minBotDelay = c.MinBotDelay;
        _maxBotDelay = c.MaxBotDelay;
        _botMovePoints = c.BotMovePoints;
        // Markers in the scene are used only when the configuration lists no points.
        if (_botMovePoints.empty())
            if (engine::Scene* scene = engine::Scene::Active()) {
                std::vector<BotMovePoint*> markers;
                scene->FindObjectsOfType(markers);
                for (const BotMovePoint* marker : markers)
                    _botMovePoints.push_back(const_cast<BotMovePoint*>(marker)->transform()->position());
            }
        // A handle is captured so that a light change arriving after the bot is gone does nothing.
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
            // The flag also marks an applied entry, so one sweep below removes both used and
            // cancelled ones.
            s.cancelled = true;
            movement = s.direction;
            m->SetMovement(movement);
        }
    std::erase_if(scheduled, [](const Scheduled& s) { return s.cancelled; });

    if (randomMovement && !_botMovePoints.empty()) {
        const glm::vec3 here = transform()->position();
        // -1 means no point chosen yet. Within 0.2 of its point the bot draws again, and may draw
        // the same one.
        if (_currentMovePoint < 0 || glm::length(_botMovePoints[_currentMovePoint] - here) < 0.2f)
            _currentMovePoint = Random::Range(0, static_cast<int>(_botMovePoints.size()));
        glm::vec3 d = _botMovePoints[_currentMovePoint] - here;
        // Normalising a zero vector would give NaN, so a bot standing on its point gets no
        // direction.
        d = glm::length(d) < 1e-5f ? glm::vec3(0.f) : glm::normalize(d);
        // Height is dropped after normalising, so a slope shortens the input: an offset of (3, 4,
        // 0) becomes (0.6, 0.8, 0) and moves the bot by (0.6, 0).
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
            // With a drawn wait of 1 s and frames of 0.25 s, the press comes on the fourth frame
            // of this phase.
            jumpWait -= dt;
            if (jumpWait <= 0.f) {
                m->SetJump(true);
                jumpPhase = 1;
            }
        }
    }
}

void RedGreenLightBotBehaviour::Schedule(glm::vec2 direction) {
    // At clock 10 with delays from 0.2 to 0.8, the direction falls due between 10.2 and 10.8;
    // until then the bot keeps its old one.
    scheduled.push_back({clock + Random::Range(_minBotDelay, _maxBotDelay), direction, false});
}

void RedGreenLightBotBehaviour::OnLightChanged(Light light) {
    if (_isFinished) return;
    // Wandering ends for good with the first light; only jumping is turned on again, by green.
    randomMovement = false;
    randomJumping = false;
    // Update no longer releases the jump once random jumping is off, so a press still held is
    // released here.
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
    // The stop waits out a random delay too, so the bot can carry on a little past the line.
    Schedule(glm::vec2(0.f));
    Gameplay::ModeLog(kRedGreenLightLog, gameObject()->name() + " crossed the zone");
}

}  // namespace LegacyMirlo::RedGreenLight
