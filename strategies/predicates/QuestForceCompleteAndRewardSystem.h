#pragma once
// The quest entity's side of a forced completion; it lives with the
// predicates it asks.
#include "commands/bus/CommandInterfaces.h"
#include "commands/records/QuestCommands.h"
#include "components/quests/QuestComponents.h"
#include "core/base/Markers.h"
#include "core/ecs/BaseSystem.h"
#include "strategies/predicates/Predicates.h"

namespace Components {

// Completes its quest entity's quest when the quest's predicates are
// ready: the rewards first, then the completion report. Once only.
ZEMT_DOC(Doc::Quests, Doc::Rewards, "completes a quest by force and pays its reward")
ZEMT_SYSTEM
class QuestForceCompleteAndRewardSystem
    : public ZEMTFramework::Core::BaseSystem,
      public ZEMTFramework::Core::IReactCommand<Commands::ForceCompleteQuestCommand> {
public:
    ZEMT_REQUIRED PredicatesComponent* Predicates = nullptr;
    ZEMT_REQUIRED RewardsLocalHolderComponent* RewardsLocal = nullptr;

    void InitSystem() override {}
    void CommandReact(const Commands::ForceCompleteQuestCommand& command) override;

private:
    bool completed = false;
};

}  // namespace Components
