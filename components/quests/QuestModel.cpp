/*
 * Rebuilds and searches the tree of stages, groups and quests, and tells whether predicates and
 * required quests are met. The IsValid methods of group, stage and holder do more than check: each
 * refills its own array from a flat asset set by comparing indices, so groups must run first, then
 * stages, then the holder. Lookups use a stage or group index as an array position and so depend
 * on that rebuild.
 */
#include "components/quests/QuestModel.h"

#include <set>

#include "components/quests/QuestsHistoryComponent.h"
#include "core/base/Exceptions.h"
#include "core/blueprints/BluePrint.h"
#include "core/bridge/EntityContainer.h"
#include "core/bridge/EntityContainersMap.h"
#include "core/ecs/Entity.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "core/types/StaticRegistries.h"
#include "engine/app/Addressables.h"
#include "engine/base/Log.h"

namespace Components {

// The stage index alone is not enough: stage 0 of holder 0 and stage 0 of holder 1 are different
// stages.
bool SameStage(const QuestStageInfo& stage, const QuestGroupInfo& group) {
    return stage.QuestStageIndex == group.QuestStageIndex && stage.QuestsHolderIndex == group.QuestsHolderIndex;
}

bool SameGroup(const QuestGroupInfo& group, const QuestDataInfo& quest) {
    return group.QuestGroupIndex == quest.QuestGroupIndex && group.QuestStageIndex == quest.QuestStageIndex &&
           group.QuestsHolderIndex == quest.QuestsHolderIndex;
}

// The fields change order here: group, stage, holder. The container index is dropped.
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

// Null blueprints and those that give no predicate count as ready, and so does an empty list. The
// first predicate that is not ready ends the loop, so later ones are not asked.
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
    // A container set directly, as the content reader does, needs no load.
    if (Container) co_return Container;
    engine::AssetHandle<ZEMTFramework::Engine::EntityContainer> handle;
    ZEMTFramework::Engine::EntityContainer* container = co_await QuestContainer.LoadAssetAsync(handle);
    co_return container;
}

// The first match wins when a container appears twice in the group.
QuestData* QuestGroup::GetDataByContainerIndex(int containerIndex) const {
    for (const auto& data : QuestDatas)
        if (data && data->QuestDataInfo.QuestContainerIndex == containerIndex) return data.get();
    return nullptr;
}

// Null for an index outside the array. The position equals the stage's own index because the
// holder's IsValid puts it there.
QuestStage* QuestsHolderBluePrint::StageAt(int stageIndex) const {
    if (stageIndex < 0 || stageIndex >= static_cast<int>(QuestStages.size())) return nullptr;
    return QuestStages[stageIndex].get();
}

QuestGroup* QuestsHolderBluePrint::GroupAt(int stageIndex, int groupIndex) const {
    QuestStage* stage = StageAt(stageIndex);
    if (!stage || groupIndex < 0 || groupIndex >= static_cast<int>(stage->QuestsGroups.size())) return nullptr;
    return stage->QuestsGroups[groupIndex].get();
}

// The stage and group are found by position, then the quest's info must compare equal to the one
// asked for, so a known place with another container index finds nothing. `data` is null whenever
// the result is false; only a missing group is logged.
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

namespace {

// Content is read once per process and its container ids are name hashes,
// so the set outlives worlds; a full reset empties it for the next test.
std::set<int>& ContentQuestContainers() {
    // The hook is registered inside the initialiser, so once per process. It calls this function
    // again and must therefore not run until the set has been made. A reset of a single world
    // leaves the ids in place.
    static std::set<int> ids = [] {
        ZEMTFramework::Core::StaticRegistries::RegisterResetHook([](int world) {
            if (world == ZEMTFramework::Core::StaticRegistries::AllWorlds) ContentQuestContainers().clear();
        });
        return std::set<int>{};
    }();
    return ids;
}

}  // namespace

void RequiredQuest::AddContentContainer(int containerIndex) { ContentQuestContainers().insert(containerIndex); }

// An id may come from either source: the containers map or the content files read so far.
bool RequiredQuest::IsValid() const {
    return ZEMTFramework::Core::EntityContainersMap::EntityContainersIDtoString().count(QuestContainerIndex) != 0 ||
           ContentQuestContainers().count(QuestContainerIndex) != 0;
}

// Only the asset id counts; a quest with just Container set is refused.
bool QuestData::IsValid() {
    // A reference field always exists once authored; an unset one has no id.
    if (!QuestContainer.assetGUID.empty()) return true;
    engine::Log::Warning("we dont have valid quest container " + name());
    return false;
}

namespace {

// Editor placement relies on indices that fit the array; one that does not
// is an authoring error the slot checks cannot report.
void RequireQuestSlot(int index, std::size_t size, const std::string& what, const std::string& name) {
    // The negative test comes first, since a cast to an unsigned type would turn -1 into a huge
    // number. With 3 slots, index 3 throws and the message says "outside 0..2".
    if (index < 0 || static_cast<std::size_t>(index) >= size)
        throw ZEMTFramework::Core::ArgumentOutOfRangeException(what + " index " + std::to_string(index) + " of " +
                                                               name + " is outside 0.." +
                                                               std::to_string(static_cast<long>(size) - 1));
}

}  // namespace

bool QuestGroup::IsValid(const QuestAssets& assets) {
    // Emptied first, so a repeated check does not add the same quests twice. The quests keep the
    // order of the asset set.
    QuestDatas.clear();
    for (const auto& data : assets.Datas)
        if (data && SameGroup(GroupQuestInfo, data->QuestDataInfo)) QuestDatas.push_back(data);
    if (QuestDatas.empty()) {
        engine::Log::Warning("we dont have any quest datas in " + name());
        return false;
    }
    for (const auto& data : QuestDatas)
        if (!data) {
            engine::Log::Warning("we have null in " + name());
            return false;
        }
    return true;
}

bool QuestStage::IsValid(const QuestAssets& assets) {
    std::vector<std::shared_ptr<QuestGroup>> found;
    for (const auto& group : assets.Groups)
        if (group && SameStage(QuestStageInfo, group->GroupQuestInfo)) found.push_back(group);
    if (found.empty()) {
        engine::Log::Warning("stage: we dont have any group in " + name());
        return false;
    }
    // One empty slot per group found; a slot still null after placing shows a gap in the indices.
    QuestsGroups.assign(found.size(), nullptr);
    for (const auto& group : found) {
        const int index = group->GroupQuestInfo.QuestGroupIndex;
        // A too large index widens the array so that the null check below reports the gap: groups
        // 0 and 2 start with two slots, grow to three and leave slot 1 null. RequireQuestSlot then
        // throws only for negative indices.
        if (index >= 0 && static_cast<std::size_t>(index) >= QuestsGroups.size()) QuestsGroups.resize(index + 1);
        RequireQuestSlot(index, QuestsGroups.size(), "group", group->name());
        if (QuestsGroups[index]) {
            engine::Log::Error("stage: this slot is busy by " + QuestsGroups[index]->name() + " " + "we try put here " +
                               std::to_string(index) + " " + group->name());
            return false;
        }
        QuestsGroups[index] = group;
    }
    for (const auto& group : QuestsGroups) {
        if (!group) {
            engine::Log::Error("stage: we have null group at here ");
            return false;
        }
        // QuestDatas is filled by the group's own IsValid, so a group not checked before this
        // counts as empty.
        if (group->QuestDatas.empty()) {
            engine::Log::Warning("stage: we dont have quests in group in " + group->name());
            return false;
        }
    }
    return true;
}

bool QuestsHolderBluePrint::IsValid(const QuestAssets& assets) {
    std::vector<std::shared_ptr<QuestStage>> found;
    for (const auto& stage : assets.Stages)
        if (stage && stage->QuestStageInfo.QuestsHolderIndex == QuestsHolderIndex) found.push_back(stage);
    // Unlike a stage's groups, this array does not grow: stages 0 and 2 give two slots, and index
    // 2 throws.
    QuestStages.assign(found.size(), nullptr);
    for (const auto& stage : found) {
        const int index = stage->QuestStageInfo.QuestStageIndex;
        RequireQuestSlot(index, QuestStages.size(), "stage", stage->name());
        if (QuestStages[index]) {
            engine::Log::Warning("this slot is busy by " + QuestStages[index]->name() + " we try put here " +
                                 std::to_string(index) + " " + stage->name());
            return false;
        }
        QuestStages[index] = stage;
    }
    if (QuestStages.empty()) {
        engine::Log::Warning("we dont have any quests stages in " + name());
        return false;
    }
    // No null test is needed: as many stages as slots, each in range and none sharing a slot,
    // leave no slot empty.
    for (const auto& stage : QuestStages)
        if (stage->QuestsGroups.empty()) {
            engine::Log::Warning("we dont have groups in " + stage->name());
            return false;
        }
    return true;
}

// A null list is never ready, while an empty one is ready even without a manager. With
// requirements, a missing manager or history means not ready.
bool RequiredQuestHelper::IsQuestsReady(const std::vector<RequiredQuest>* requiredQuests, Entity* questManager) {
    if (!requiredQuests) return false;
    if (requiredQuests->empty()) return true;
    auto* history = questManager ? questManager->GetComponent<QuestsHistoryComponent>() : nullptr;
    if (!history) return false;
    // Completion is looked up by the whole QuestDataInfo, not by QuestContainerIndex alone, so a
    // required quest must carry its place in the holder.
    for (const RequiredQuest& required : *requiredQuests)
        if (!history->IsCompletedQuest(required.QuestDataInfo)) return false;
    return true;
}

}  // namespace Components
