/*
 * Pushes the active quests forward when the game state changes, and saves when the completion
 * history differs from the remembered copy. The transition handler ends by sending the check
 * command that this system also handles, and that is where the comparison is made. The copy is
 * refreshed when the player is loaded and before each save.
 */
#include "components/quests/QuestsProgressSystem.h"

#include <vector>

#include "commands/CommandBus.h"
#include "components/quests/QuestComponents.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "core/ecs/World.h"

namespace Components {

void QuestsProgressSystem::CommandGlobalReact(const Commands::TransitionGameStateCommand&) {
    if (!questsStateComponent) return;
    ZEMTFramework::Core::Entity* manager = GetOwner();
    ZEMTFramework::Core::World* world = manager ? manager->GetWorld() : nullptr;
    if (!world) return;
    // Taken first: a completion removes its quest from the active list.
    std::vector<QuestDataInfo> active;
    for (const auto& quest : questsStateComponent->ActiveQuests)
        if (quest.IsAlive())
            if (auto* info = quest.Entity->GetComponent<QuestInfoComponent>()) active.push_back(info->QuestDataInfo);
    for (const QuestDataInfo& info : active)
        world->Command(Commands::ForceCompleteQuestCommand{.QuestDataInfo = info, .From = manager, .To = manager});
    // Sent even when no quest was active, because the new game state may have made a stage or
    // group predicate ready.
    world->Command(Commands::CheckQuestsGlobalCommand{});
}

void QuestsProgressSystem::CommandGlobalReact(const Commands::CheckQuestsGlobalCommand&) {
    if (!loaded || !questsHistoryComponent) return;
    const QuestsHistoryComponent& h = *questsHistoryComponent;
    if (h.CompletedStages == savedStages && h.CompletedGroups == savedGroups && h.CompletedQuests == savedQuests)
        return;
    // The copy is updated before the save command goes out, so a check raised while that command
    // is handled finds no difference and does not save again.
    Remember();
    if (ZEMTFramework::Core::World* world = GetOwner() ? GetOwner()->GetWorld() : nullptr)
        world->Command(Commands::SaveCommand{});
}

void QuestsProgressSystem::CommandGlobalReact(const Commands::PlayerWasLoadedCommand&) {
    loaded = true;
    Remember();
}

void QuestsProgressSystem::Remember() {
    if (!questsHistoryComponent) return;
    savedStages = questsHistoryComponent->CompletedStages;
    savedGroups = questsHistoryComponent->CompletedGroups;
    savedQuests = questsHistoryComponent->CompletedQuests;
}

}  // namespace Components
