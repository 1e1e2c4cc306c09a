/*
 * Answers whether a configured game state is current and registers the predicate type by name, for
 * serialization and for its object form. Registration happens during static initialisation, so no
 * other code has to call it.
 */
#include "game/states/GameStatePredicate.h"

#include "core/ecs/EntityManager.h"
#include "core/ecs/World-inl.h"
#include "game/states/GameStateComponent.h"
#include "serialization/wire/PredicateSerialization-inl.h"
#include "strategies/predicates/ObjectForms.h"

namespace Strategies {

namespace {
// Saved under its class name, like the framework's own predicates.
[[maybe_unused]] const bool registered = [] {
    // Saved data refers to this string: changing it would leave data written under the former name
    // without a match.
    ZEMTFramework::Serialize::PredicateTypes::Register<IsNeededStatePredicate>("IsNeededStatePredicate");
    PredicateForms::Register<IsNeededStatePredicate>("IsNeededStatePredicate",
                                                     {MakeIdField("state", &IsNeededStatePredicate::state)});
    return true;
}();
}  // namespace

bool IsNeededStatePredicate::IsReady(ZEMTFramework::Core::Entity*, ZEMTFramework::Core::Entity*) {
    if (!ZEMTFramework::Core::EntityManager::IsAlive()) return false;
    ZEMTFramework::Core::World* world = ZEMTFramework::Core::EntityManager::Default();
    Components::GameStateComponent* gameState = nullptr;
    // Each test guards the next, and the lookup sets gameState before it is read. A predicate left
    // at state 0 is ready before the first transition, when CurrentState is also 0.
    return world && world->TryGetSingleComponent(gameState) && gameState->IsNeededState(state);
}

}  // namespace Strategies
