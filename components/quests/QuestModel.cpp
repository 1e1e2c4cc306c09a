#include "components/quests/QuestModel.h"

#include "components/quests/QuestsHistoryComponent.h"
#include "core/blueprints/BluePrint.h"
#include "core/bridge/EntityContainer.h"
#include "core/ecs/Entity.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "engine/app/Addressables.h"
#include "engine/base/Log.h"

namespace Components {

bool SameStage(const QuestStageInfo& stage, const QuestGroupInfo& group) {
    return stage.QuestStageIndex == group.QuestStageIndex && stage.QuestsHolderIndex == group.QuestsHolderIndex;
}

bool SameGroup(const QuestGroupInfo& group, const QuestDataInfo& quest) {
    return group.QuestGroupIndex == quest.QuestGroupIndex && group.QuestStageIndex == quest.QuestStageIndex &&
           group.QuestsHolderIndex == quest.QuestsHolderIndex;
}

QuestGroupInfo GroupOf(const QuestDataInfo& quest) {
    return {quest.QuestGroupIndex, quest.QuestStageIndex, quest.QuestsHolderIndex};
}

QuestStageInfo StageOf(const QuestDataInfo& quest) { return {quest.QuestStageIndex, quest.QuestsHolderIndex}; }

QuestStageInfo StageOf(const QuestGroupInfo& group) { return {group.QuestStageIndex, group.QuestsHolderIndex}; }

std::string ToString(const QuestDataInfo& info) {
    return "QuestsHolderIndex: " + std::to_string(info.QuestsHolderIndex) +
           ", QuestStageIndex: " + std::to_string(info.QuestStageIndex) + ", " + "QuestGroupIndex " +
           std::to_string(info.QuestGroupIndex) + ", QuestContainerIndex" + std::to_string(info.QuestContainerIndex);
}

bool ArePredicatesReady(const Predicates& predicates, Entity* target, Entity* owner) {
    for (ZEMTFramework::Engine::PredicateBluePrint* blueprint : predicates) {
        ZEMTFramework::Core::IPredicate* predicate = blueprint ? blueprint->GetPredicate() : nullptr;
        if (predicate && !predicate->IsReady(target, owner)) return false;
    }
    return true;
}

bool QuestData::IsRequiredCompleted(Entity* questManager) const {
    return RequiredQuestHelper::IsQuestsReady(&RequiredQuestsForStart, questManager);
}

engine::Task<ZEMTFramework::Engine::EntityContainer*> QuestData::GetContainer() const {
    engine::AssetHandle<ZEMTFramework::Engine::EntityContainer> handle;
    ZEMTFramework::Engine::EntityContainer* container = co_await QuestContainer.LoadAssetAsync(handle);
    co_return container;
}

QuestData* QuestGroup::GetDataByContainerIndex(int containerIndex) const {
    for (const auto& data : QuestDatas)
        if (data && data->QuestDataInfo.QuestContainerIndex == containerIndex) return data.get();
    return nullptr;
}

QuestStage* QuestsHolderBluePrint::StageAt(int stageIndex) const {
    if (stageIndex < 0 || stageIndex >= static_cast<int>(QuestStages.size())) return nullptr;
    return QuestStages[stageIndex].get();
}

QuestGroup* QuestsHolderBluePrint::GroupAt(int stageIndex, int groupIndex) const {
    QuestStage* stage = StageAt(stageIndex);
    if (!stage || groupIndex < 0 || groupIndex >= static_cast<int>(stage->QuestsGroups.size())) return nullptr;
    return stage->QuestsGroups[groupIndex].get();
}

bool QuestsHolderBluePrint::TryGetQuestData(const Components::QuestDataInfo& info, QuestData*& data) const {
    data = nullptr;
    QuestGroup* group = GroupAt(info.QuestStageIndex, info.QuestGroupIndex);
    if (!group) {
        engine::Log::Info("we dont have questData for " + ToString(info));
        return false;
    }
    for (const auto& candidate : group->QuestDatas)
        if (candidate && candidate->QuestDataInfo == info) {
            data = candidate.get();
            return true;
        }
    return false;
}

bool RequiredQuestHelper::IsQuestsReady(const std::vector<RequiredQuest>* requiredQuests, Entity* questManager) {
    if (!requiredQuests) return false;
    if (requiredQuests->empty()) return true;
    auto* history = questManager ? questManager->GetComponent<QuestsHistoryComponent>() : nullptr;
    if (!history) return false;
    for (const RequiredQuest& required : *requiredQuests)
        if (!history->IsCompletedQuest(required.QuestDataInfo)) return false;
    return true;
}

}  // namespace Components
