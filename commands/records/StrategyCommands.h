#pragma once
// Requests to an entity's AI runner, sent by the final nodes of its
// strategies. Local only.
#include "commands/records/RecordRefs.h"
#include "core/base/Attributes.h"

namespace Commands {

// Switch the AI to `Strategy`. An empty strategy is not a valid request.
ZEMT_DOC(Doc::AI, Doc::Strategy, "changes the entity's strategy")
struct ChangeStrategyCommand : ZEMTFramework::Core::ICommand {
    Strategies::Strategy* Strategy = nullptr;
};

// The running strategy has ended; decide again.
ZEMT_DOC(Doc::AI, Doc::Strategy, "asks the entity's AI for a new decision")
struct NeedDecisionCommand : ZEMTFramework::Core::ICommand {};
// Start the AI, or resume it after a stop.
ZEMT_DOC(Doc::AI, Doc::NPC, "starts the entity's AI by force")
struct ForceStartAICommand : ZEMTFramework::Core::ICommand {};
// Stop the AI.
ZEMT_DOC(Doc::AI, Doc::NPC, "stops the entity's AI by force")
struct ForceStopAICommand : ZEMTFramework::Core::ICommand {};
// Go back to the base strategy of the entity's AI settings.
struct SetDefaultStrategyCommand : ZEMTFramework::Core::ICommand {};

}  // namespace Commands
