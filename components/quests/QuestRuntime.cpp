/*
 * Turns quest containers into live entities, and rebuilds a manager's saved quests one after
 * another. Each saved info is looked up by stage, group and container index, marked as starting
 * while its container loads, then built and added to the active list. The manager can die or lose
 * its state component during a wait, so both are tested again after each co_await before anything
 * is touched.
 */
#include "components/quests/QuestRuntime.h"

#include "components/base/EntityDestroyHelper.h"
#include "components/quests/QuestComponents.h"
#include "components/quests/QuestModel.h"
#include "components/quests/QuestsStateComponent.h"
#include "core/bridge/ActorExtentions.h"
#include "core/ecs/EntityManager.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "engine/base/Log.h"

namespace Components {

using ZEMTFramework::Core::AliveEntity;
using ZEMTFramework::Core::Entity;

Entity* BuildQuestEntity(ZEMTFramework::Engine::EntityContainer* container, const QuestData* data) {
    Entity* quest =
        ZEMTFramework::Core::ActorExtentions::GetEntity(container, ZEMTFramework::Core::EntityManager::Default(), true);
    // A quest that was not read from content has a null data->Container, so it skips this block
    // and keeps the identity its own container gave it.
    if (data && data->Container == container) {
        auto* info = quest->GetOrAddComponent<QuestInfoComponent>();
        info->QuestDataInfo = data->QuestDataInfo;
        info->RequiredQuestsForStart = data->RequiredQuestsForStart;
        if (auto* receiver = quest->GetComponentTypeOf<IQuestPredicatesReceiver>())
            receiver->ReceiveQuestPredicates(data->Predicates);
    }
    quest->Init();
    return quest;
}

void DestroyQuestEndOfFrame(Entity* quest) { ZEMTFramework::Core::EntityDestroyHelper::ZEMTDestroyEndOfFrame(quest); }

// Both arguments are taken by value: AfterSync forgets the task, and its QuestIndeces may be
// rewritten while a container is still loading here.
engine::Task<> RestoreQuests(AliveEntity manager, std::vector<QuestDataInfo> saved) {
    if (!manager.IsAlive()) co_return;
    auto* holderComponent = manager.Entity->GetComponent<QuestsHolderComponent>();
    if (!holderComponent) co_return;
    QuestsHolderBluePrint* holder = co_await holderComponent->GetQuestsHolder();
    for (const QuestDataInfo& info : saved) {
        if (!manager.IsAlive() || !holder) co_return;
        auto* state = manager.Entity->GetComponent<QuestsStateComponent>();
        if (!state) co_return;
        QuestGroup* group = holder->GroupAt(info.QuestStageIndex, info.QuestGroupIndex);
        QuestData* data = group ? group->GetDataByContainerIndex(info.QuestContainerIndex) : nullptr;
        if (!data) {
            engine::Log::Error("we dont have quest container for index " + std::to_string(info.QuestContainerIndex));
            continue;
        }
        // Earlier entries may have taken several frames to load, so a check can have started this
        // quest in the meantime.
        if (state->IsActiveQuest(data->QuestDataInfo) || state->IsStartingQuest(data->QuestDataInfo)) continue;
        state->MarkStarting(data->QuestDataInfo, true);
        const QuestDataInfo starting = data->QuestDataInfo;
        ZEMTFramework::Engine::EntityContainer* container = nullptr;
        try {
            container = co_await data->GetContainer();
        } catch (...) {
            // A mark left behind would make later checks treat the quest as starting and pass it
            // over, so it is cleared before the error goes on.
            if (manager.IsAlive())
                if (auto* s = manager.Entity->GetComponent<QuestsStateComponent>()) s->MarkStarting(starting, false);
            throw;
        }
        if (!manager.IsAlive()) co_return;
        state = manager.Entity->GetComponent<QuestsStateComponent>();
        if (!state) co_return;
        state->MarkStarting(starting, false);
        if (container) state->AddActiveQuest(BuildQuestEntity(container, data));
    }
}

}  // namespace Components
