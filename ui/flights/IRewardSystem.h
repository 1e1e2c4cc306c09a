#pragma once
// The contract of a reward system: it executes the reward sent to its entity
// and knows that entity.
#include "commands/bus/CommandInterfaces.h"
#include "commands/records/RewardCommands.h"
#include "core/base/Attributes.h"
#include "core/types/IHaveOwner.h"

namespace Systems {

ZEMT_DOC(Doc::Rewards, Doc::Interfaces, "a system that executes the reward of its entity")
class IRewardSystem : public ZEMTFramework::Core::IReactCommand<Commands::ExecuteReward>,
                      public virtual ZEMTFramework::Core::IHaveOwner {};

}  // namespace Systems
