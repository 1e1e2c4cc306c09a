// The small pieces beside the course player: the failed state, the soccer
// ball and the input handler.
#include "engine/physics/CharacterActor.h"
#include "engine/physics/Rigidbody.h"
#include "game/input/WebInputService.h"
#include "game/services/ServiceLocator.h"
#include "gameplay/player/character/FailedPlayerState.h"
#include "gameplay/player/character/SoccerBall.h"
#include "gameplay/player/movement/ScriptableInputHandler.h"

namespace Parkour::Scripts {

// Both settings stay on the actor until ExitBehaviour reverses them, so the two methods must
// change together.
void FailedPlayerState::EnterBehaviour(float, engine::CharacterState*) {
    if (engine::CharacterActor* a = actor()) {
        a->SetKinematic(true);
        a->alwaysNotGrounded = true;
    }
}

void FailedPlayerState::ExitBehaviour(float, engine::CharacterState*) {
    if (engine::CharacterActor* a = actor()) {
        a->SetKinematic(false);
        a->alwaysNotGrounded = false;
    }
}

void SoccerBall::Awake() {
    if (!_rigidbody) _rigidbody = GetComponent<engine::Rigidbody>();
    // The position at Awake becomes the point the ball returns to, so a later move of the ball
    // does not change it.
    _defaultPosition = transform()->position();
}

void SoccerBall::PushTo(const glm::vec3& force) {
    if (engine::Rigidbody* body = _rigidbody.Get()) body->AddForce(force, engine::ForceMode::Force);
}

void SoccerBall::Update() {
    // A ball exactly at ResetHeight stays in play; only one strictly below it is returned.
    if (transform()->position().y >= ResetHeight) return;
    transform()->SetPosition(_defaultPosition);
    if (engine::Rigidbody* body = _rigidbody.Get()) {
        // Without clearing both velocities the ball would keep its falling speed and spin after it
        // is put back.
        body->SetVelocity(glm::vec3(0.f));
        body->SetAngularVelocity(glm::vec3(0.f));
    }
}

void SoccerBall::RemapReferences(const engine::CloneMap& map) { _rigidbody = map.Map(_rigidbody.Get()); }

const Game::InputData* ScriptableInputHandler::InputDataAsset() const {
    // An assigned asset wins over the input service. With no asset, the service is asked only when
    // fromInputService is set; otherwise the result is null and the getters below report no input.
    if (inputData || !fromInputService) return inputData.get();
    const Game::WebInputService* service = Game::ServiceLocator::TryGet<Game::WebInputService>();
    return service ? service->Data() : nullptr;
}

// A missing value is no input: a bot's asset may hold only what it drives.
bool ScriptableInputHandler::GetBool(std::string_view action) const {
    const Game::InputData* data = InputDataAsset();
    // The presence test comes before the read, so GetBool is reached only for an action the asset
    // holds.
    return data && data->HasBool(action) && data->GetBool(action);
}

float ScriptableInputHandler::GetFloat(std::string_view action) const {
    const Game::InputData* data = InputDataAsset();
    return data && data->HasFloat(action) ? data->GetFloat(action) : 0.f;
}

glm::vec2 ScriptableInputHandler::GetVector2(std::string_view action) const {
    const Game::InputData* data = InputDataAsset();
    // Falls back to a zero vector both when there is no asset and when it lacks the action.
    return data && data->HasVector2(action) ? data->GetVector2(action) : glm::vec2(0.f);
}

}  // namespace Parkour::Scripts
