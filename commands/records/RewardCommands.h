#pragma once
// Rewards: a reward entity executes its reward, a resource reward is paid
// into a counter, and draw-rule entities play its visual flight.
#include "commands/records/RecordRefs.h"
#include "core/base/Attributes.h"
#include "core/types/AliveEntity.h"

namespace Commands {

// Give `Amount` of counter `CounterID` from `From` to `To` and draw it with
// draw rule `DrawRule` (both identifier ids).
ZEMT_DOC(Doc::Rewards, Doc::Global, "pays a global resource reward")
struct GlobalResourceRewardCommand : ZEMTFramework::Core::IGlobalCommand {
    ZEMTFramework::Core::AliveEntity From;
    ZEMTFramework::Core::AliveEntity To;
    int CounterID = 0;
    int DrawRule = 0;
    int Amount = 0;
};

// Play the flight of a paid reward on a draw-rule entity; the counter went
// from `PreviousValue` to `CurrentValue`.
ZEMT_DOC(Doc::Rewards, Doc::DrawRule, "asks to fly the particles of a global resource reward")
struct DrawGlobalResourceRewardCommand : ZEMTFramework::Core::ICommand {
    ::Commands::GlobalResourceRewardCommand GlobalResourceRewardCommand;
    int PreviousValue = 0;
    int CurrentValue = 0;
};

// Execute the reward of the receiving reward entity, from `Owner` (the
// giving side) to `Target` (the receiving side).
struct ExecuteReward : ZEMTFramework::Core::ICommand {
    ZEMTFramework::Core::Entity* Owner = nullptr;
    ZEMTFramework::Core::Entity* Target = nullptr;
};

}  // namespace Commands
