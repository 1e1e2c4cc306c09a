/*
 * Runs a character's behaviour once per simulation step. The controller hooks its Step into the
 * actor's preSimulation event, so states set velocities before the actor moves. Step first carries
 * out a queued transition, then updates the current state. NormalMovement turns the input
 * handler's stick and button into planar velocity, heading and jumps on the same actor.
 */
#include "engine/physics/CharacterStates.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/CharacterActor.h"

namespace engine {

// Looked up on first use and then cached; a failed lookup stays null and is tried again at the
// next call.
CharacterActor* CharacterState::actor() const {
    if (!actor_) actor_ = GetComponent<CharacterActor>();
    return actor_;
}

CharacterStateController* CharacterState::stateController() const {
    if (!controller_) controller_ = GetComponent<CharacterStateController>();
    return controller_;
}

// Subscription, actor and current state are left at their defaults, so a copy subscribes for
// itself in Awake and starts from initialState.
CharacterStateController::CharacterStateController(const CharacterStateController& o)
    : Behaviour(o),
      initialState(o.initialState),
      externalReference(o.externalReference),
      inputHandler(o.inputHandler) {}

void CharacterStateController::Awake() {
    if (!inputHandler) inputHandler = GetComponent<CharacterInputHandler>();
    if (!initialState) initialState = GetComponent<CharacterState>();
    actor_ = GetComponent<CharacterActor>();
    if (CharacterActor* actor = actor_.Get())
        subscription_ = actor->preSimulation().Add([this](float dt) { Step(dt); });
}

// The callback captures a raw this, so it must be removed even if the actor was destroyed first.
void CharacterStateController::OnDestroy() {
    if (CharacterActor* actor = actor_.GetEvenIfDestroyed()) actor->preSimulation().Remove(subscription_);
    subscription_ = 0;
}

void CharacterStateController::RemapReferences(const CloneMap& map) {
    // A clone drives its own states, not the original's.
    if (CharacterState* s = initialState.GetEvenIfDestroyed()) initialState = map.Map(s);
    if (CharacterInputHandler* h = inputHandler.GetEvenIfDestroyed()) inputHandler = map.Map(h);
}

void CharacterStateController::Step(float dt) {
    if (!enabled()) return;
    if (!current_ && !pending_) pending_ = initialState;
    if (CharacterState* next = pending_.Get()) {
        CharacterState* previous = current_.Get();
        // Cleared before the callbacks, so a transition queued inside Exit or Enter survives until
        // the next step.
        pending_ = nullptr;
        if (previous) previous->ExitBehaviour(dt, next);
        current_ = next;
        next->EnterBehaviour(dt, previous);
    }
    CharacterState* state = current_.Get();
    // A state entered above is updated in the same step; a disabled one stays current but idles.
    if (state && state->enabled()) state->UpdateBehaviour(dt);
}

NormalMovement::NormalMovement(const NormalMovement& o)
    : CharacterState(o),
      speed(o.speed),
      jumpSpeed(o.jumpSpeed),
      airJumps(o.airJumps),
      turnSpeed(o.turnSpeed),
      moveAction(o.moveAction),
      jumpAction(o.jumpAction) {}

glm::vec3 NormalMovement::MoveDirection(glm::vec2 input) const {
    const float length = glm::length(input);
    // The negated comparison also rejects NaN.
    if (!(length > 1e-4f) || !std::isfinite(length)) return glm::vec3(0.f);
    // Only long input is shortened: (3, 4) becomes (0.6, 0.8), while a half-pushed stick keeps
    // half speed.
    if (length > 1.f) input /= length;
    glm::vec3 forward(0, 0, 1), right(1, 0, 0);
    const CharacterStateController* controller = stateController();
    if (const Transform* reference = controller ? controller->externalReference.Get() : nullptr) {
        const glm::vec3 f(reference->forward().x, 0.f, reference->forward().z);
        // A reference looking straight up or down has no horizontal heading, so the world axes
        // stay.
        if (glm::length(f) > 1e-4f) {
            forward = glm::normalize(f);
            right = glm::vec3(forward.z, 0.f, -forward.x);
        }
    }
    return right * input.x + forward * input.y;
}

void NormalMovement::UpdateBehaviour(float dt) {
    CharacterActor* character = actor();
    const CharacterStateController* controller = stateController();
    const CharacterInputHandler* input = controller ? controller->inputHandler.Get() : nullptr;
    if (!character) return;
    const glm::vec3 direction = input ? MoveDirection(input->GetVector2(moveAction)) : glm::vec3(0.f);
    character->SetPlanarVelocity(direction * speed);
    if (turnSpeed > 0.f && glm::length(direction) > 1e-4f) {
        // quatLookAt aims -Z, so the negated direction makes +Z face the way walked.
        const glm::quat target = glm::quatLookAt(-glm::normalize(direction), glm::vec3(0, 1, 0));
        const glm::quat now = transform()->rotation();
        const float angle = glm::degrees(glm::angle(glm::inverse(now) * target));
        // Fraction of the remaining turn allowed this step: 720 degrees per second over 0.02 s is
        // 14.4 degrees, so 90 degrees left gives t = 0.16.
        const float t = angle > 1e-3f ? std::min(1.f, turnSpeed * dt / angle) : 1.f;
        transform()->SetRotation(glm::slerp(now, target, t));
    }

    if (character->IsGrounded()) airJumpsLeft_ = airJumps;
    const bool down = input && input->GetBool(jumpAction);
    // Only the change from up to down counts, so holding the button jumps once.
    const bool pressed = down && !jumpWasDown_;
    jumpWasDown_ = down;
    if (!pressed) return;
    if (character->IsGrounded()) {
        character->ForceNotGrounded();
        character->SetVerticalVelocity(jumpSpeed);
        groundedJump_.Raise();
    } else if (airJumpsLeft_ > 0) {
        --airJumpsLeft_;
        character->SetVerticalVelocity(jumpSpeed);
        airJump_.Raise();
    }
}

}  // namespace engine
