#pragma once
// Requests to an entity's AI runner, sent by the final nodes of its
// strategies. Local only.
#include "commands/records/RecordRefs.h"

namespace Commands {

// Switch the AI to `Strategy`. An empty strategy is not a valid request.
struct ChangeStrategyCommand : ZEMTFramework::Core::ICommand {
    Strategies::Strategy* Strategy = nullptr;
};

// The running strategy has ended; decide again.
struct NeedDecisionCommand : ZEMTFramework::Core::ICommand {};
// Start the AI, or resume it after a stop.
struct ForceStartAICommand : ZEMTFramework::Core::ICommand {};
// Stop the AI.
struct ForceStopAICommand : ZEMTFramework::Core::ICommand {};
// Go back to the base strategy of the entity's AI settings.
struct SetDefaultStrategyCommand : ZEMTFramework::Core::ICommand {};

}  // namespace Commands
