#pragma once
// The bots of red light, green light: their input values, and the behaviour
// that walks them on green and stops them on red after their own delays.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "core/base/Event.h"
#include "engine/scene/GameObject.h"
#include "gameplay/modes/RedGreenLight.h"

namespace Game {
class InputData;
}  // namespace Game

namespace LegacyMirlo::RedGreenLight {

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
