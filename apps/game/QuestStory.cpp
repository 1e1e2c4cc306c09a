/*
 * Reads the quest manager entity from the ECS world and turns changes in its state into story
 * lines. Each OnFrame call that passes the guards builds the completed stages and the active
 * quests afresh as two sets. The first such call tells them as what the save brought, later calls
 * tell the differences from the sets kept before. Quests are compared by their whole text, so that
 * text has to stay the same while a quest is under way.
 */
#include "QuestStory.h"

#include <vector>

#include "commands/records/GameStateIdentifierMap.h"
#include "components/quests/QuestComponents.h"
#include "components/quests/QuestsHistoryComponent.h"
#include "components/quests/QuestsStateComponent.h"
#include "core/ecs/EntityManager.h"
#include "core/ecs/World-inl.h"
#include "core/types/ActorContainerID.h"
#include "game/states/GameStateComponent.h"

namespace game {

namespace {

// The result is part of each active quest's text. If it changed between two frames, the same quest
// would be told as complete and as started again.
std::string QuestStoryHolderName(ZEMTFramework::Core::Entity& manager) {
    auto* holder = manager.GetComponent<Components::QuestsHolderComponent>();
    if (holder && holder->QuestsHolderBluePrint) return holder->QuestsHolderBluePrint->name();
    return holder && holder->QuestsHolderBluePrintReference ? holder->QuestsHolderBluePrintReference->assetGUID
                                                            : std::string("quests");
}

// The set is ordered, so stages 3, 1 and 2 come out as "1, 2, 3"; an empty set gives an empty
// string.
std::string QuestStoryList(const std::set<int>& stages) {
    std::string out;
    for (int stage : stages) out += (out.empty() ? "" : ", ") + std::to_string(stage);
    return out;
}

}  // namespace

void QuestStory::OnFrame() {
    if (!ZEMTFramework::Core::EntityManager::IsAlive()) return;
    ZEMTFramework::Core::World* world = ZEMTFramework::Core::EntityManager::Default();
    if (!world) return;
    auto* gameState = world->GetSingleComponent<Components::GameStateComponent>();
    // Returning here leaves `loaded` and both kept sets untouched, so the first comparison waits
    // for a usable state.
    if (!gameState || gameState->CurrentState == 0 ||
        gameState->IsNeededState(Commands::GameStateIdentifierMap::LoadPlayerState))
        return;
    const std::vector<ZEMTFramework::Core::Entity*> managers =
        world->GetEntitiesByComponent<Components::QuestsHistoryComponent>();
    if (managers.empty()) return;
    ZEMTFramework::Core::Entity& manager = *managers.front();
    auto* history = manager.GetComponent<Components::QuestsHistoryComponent>();
    auto* state = manager.GetComponent<Components::QuestsStateComponent>();
    if (!history || !state) return;
    const std::string holder = QuestStoryHolderName(manager);

    std::set<int> stages;
    for (const auto& stage : history->CompletedStages) stages.insert(stage.QuestStageIndex);
    std::set<std::string> active;
    // A quest whose entity is gone drops out of the set and is told as complete below.
    for (const auto& quest : state->ActiveQuests)
        if (quest.IsAlive()) {
            auto* id = quest.Entity->GetComponent<ZEMTFramework::Core::ActorContainerID>();
            auto* info = quest.Entity->GetComponent<Components::QuestInfoComponent>();
            if (id && info)
                active.insert(id->GetID() + " (" + holder + " stage " +
                              std::to_string(info->QuestDataInfo.QuestStageIndex) + ")");
        }
    if (!loaded) {
        loaded = true;
        if (!stages.empty())
            tell("the player's save brings quests " + holder + " stages " + QuestStoryList(stages) + " completed");
        for (const std::string& quest : active) tell("quest " + quest + " is under way");
    } else {
        // With {A} kept from the last frame and {B} now, this tells that A is complete and then
        // that B starts.
        for (const std::string& quest : activeQuests)
            if (!active.count(quest)) tell("quest " + quest + " is complete");
        for (const std::string& quest : active)
            if (!activeQuests.count(quest)) tell("quest " + quest + " starts");
        for (int stage : stages)
            if (!completedStages.count(stage))
                tell("quest " + holder + " stage " + std::to_string(stage) + " complete");
    }
    // The swap comes last because the comparisons above still need the previous sets; the old
    // contents go away with the locals.
    completedStages.swap(stages);
    activeQuests.swap(active);
}

}  // namespace game
