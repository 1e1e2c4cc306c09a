#include "strategies/predicates/QuestForceCompleteAndRewardSystem.h"

#include "commands/CommandBus.h"
#include "core/ecs/World.h"

namespace Components {

void QuestForceCompleteAndRewardSystem::CommandReact(const Commands::ForceCompleteQuestCommand& command) {
    ZEMTFramework::Core::Entity* quest = GetOwner();
    if (completed || !quest || !Predicates || !RewardsLocal) return;
    if (!Predicates->IsReady(quest, nullptr)) return;
    // Paid once: a second request before the quest is gone finds it done.
    completed = true;
    RewardsLocal->ExecuteRewards(command.From, command.To);
    if (quest->GetWorld()) quest->GetWorld()->Command(Commands::QuestCompleteGlobalCommand{.Quest = quest});
}

}  // namespace Components
