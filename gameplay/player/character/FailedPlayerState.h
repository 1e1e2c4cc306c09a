#pragma once
// The character state while the player is failed: the character is held
// (kinematic) and never grounded until the state is left.
#include "engine/physics/CharacterStates.h"

namespace Parkour::Scripts {

class FailedPlayerState : public engine::CharacterState {
public:
    void EnterBehaviour(float dt, engine::CharacterState* from) override;
    void ExitBehaviour(float dt, engine::CharacterState* to) override;
};

}  // namespace Parkour::Scripts
