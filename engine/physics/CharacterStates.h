#pragma once
// What drives a CharacterActor: a state controller runs one character state
// at a time, each fixed step before the actor moves; states read the
// character's intentions from an input handler by action name. NormalMovement
// walks, turns towards where it goes and jumps (once from the ground, plus
// `airJumps` in the air).
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Fwd.h"
#include "engine/base/Event.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Named input of a character: a button state, an axis or a 2D stick.
class CharacterInputHandler : public Behaviour {
public:
    virtual bool GetBool(std::string_view action) const = 0;
    virtual float GetFloat(std::string_view action) const = 0;
    virtual glm::vec2 GetVector2(std::string_view action) const = 0;

protected:
    CharacterInputHandler() = default;
    CharacterInputHandler(const CharacterInputHandler& other) : Behaviour(other) {}
};

class CharacterState : public Behaviour {
public:
    virtual void EnterBehaviour(float /*dt*/, CharacterState* /*from*/) {}
    virtual void ExitBehaviour(float /*dt*/, CharacterState* /*to*/) {}
    virtual void UpdateBehaviour(float /*dt*/) {}

    // The actor and controller on the same object (found on first use).
    CharacterActor* actor() const;
    CharacterStateController* stateController() const;

protected:
    CharacterState() = default;
    CharacterState(const CharacterState& other) : Behaviour(other) {}

private:
    mutable CharacterActor* actor_ = nullptr;
    mutable CharacterStateController* controller_ = nullptr;
};

class CharacterStateController : public Behaviour {
public:
    CharacterStateController() = default;
    CharacterStateController(const CharacterStateController& other);

    // The state entered first; the first state on the object when unset.
    Handle<CharacterState> initialState;
    // Movement is relative to this transform's heading (a camera), else to
    // the world's axes.
    Handle<Transform> externalReference;
    // The first handler on the object when unset.
    Handle<CharacterInputHandler> inputHandler;

    CharacterState* CurrentState() const { return current_.Get(); }
    // Takes effect at the start of the next step (exit, then enter).
    void EnqueueTransition(CharacterState* state) { pending_ = state; }

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const CloneMap& map) override;

private:
    void Step(float dt);
    Handle<CharacterActor> actor_;
    Event<float>::Id subscription_ = 0;
    Handle<CharacterState> current_;
    Handle<CharacterState> pending_;
};

class NormalMovement : public CharacterState {
public:
    NormalMovement() = default;
    NormalMovement(const NormalMovement& other);

    float speed = 6.f;
    float jumpSpeed = 8.f;
    int airJumps = 0;
    // Degrees per second towards the walking direction; 0 does not turn.
    float turnSpeed = 720.f;
    std::string moveAction = "Movement";
    std::string jumpAction = "Jump";

    Event<>& groundedJumpPerformed() { return groundedJump_; }
    Event<>& notGroundedJumpPerformed() { return airJump_; }

    void UpdateBehaviour(float dt) override;

private:
    glm::vec3 MoveDirection(glm::vec2 input) const;
    bool jumpWasDown_ = false;
    int airJumpsLeft_ = 0;
    Event<> groundedJump_;
    Event<> airJump_;
};

}  // namespace engine
