/*
 * Answers whether the world's current game state is the awaited one; a null world counts as not
 * yet.
 */
#include "game/states/WaitForStateJob.h"

#include "core/ecs/Ecs.h"
#include "game/states/GameStateComponent.h"

namespace Game {

bool WaitForStateJob::IsComplete() const {
    const auto* state = World ? World->GetSingleComponent<Components::GameStateComponent>() : nullptr;
    return state && state->CurrentState == State;
}

}  // namespace Game
