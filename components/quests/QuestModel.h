#pragma once
// The quest assets: a holder of stages, a stage of groups, a group of quest
// data. A stage and a group become active when their predicates are ready;
// a quest data names the entity container its quest entity is built from.
// Also the cross-type comparisons of the identity records and the test of
// required quests.
#include <memory>
#include <string>
#include <vector>

#include "commands/records/QuestInfos.h"
#include "core/bridge/EntityContainerReference.h"
#include "engine/base/Object.h"
#include "engine/base/Task.h"

namespace ZEMTFramework::Core {
class Entity;
}
namespace ZEMTFramework::Engine {
class EntityContainer;
class PredicateBluePrint;
}  // namespace ZEMTFramework::Engine

namespace Components {

using ZEMTFramework::Core::Entity;

// A stage equals a group of its own position; a group equals a quest of
// its own position (the container index is not compared).
bool SameStage(const QuestStageInfo& stage, const QuestGroupInfo& group);
bool SameGroup(const QuestGroupInfo& group, const QuestDataInfo& quest);
QuestGroupInfo GroupOf(const QuestDataInfo& quest);
QuestStageInfo StageOf(const QuestDataInfo& quest);
QuestStageInfo StageOf(const QuestGroupInfo& group);
// "QuestsHolderIndex: 1, QuestStageIndex: 2, QuestGroupIndex 3, QuestContainerIndex4"
std::string ToString(const QuestDataInfo& info);

struct RequiredQuest {
    Components::QuestDataInfo QuestDataInfo;
    int QuestContainerIndex = 0;
};

using Predicates = std::vector<ZEMTFramework::Engine::PredicateBluePrint*>;
// Ready when every predicate is, asked in order; an empty list is ready.
bool ArePredicatesReady(const Predicates& predicates, Entity* target, Entity* owner);

class QuestData {
public:
    Components::QuestDataInfo QuestDataInfo;
    std::vector<RequiredQuest> RequiredQuestsForStart;
    // Authored with the quest; the quest system does not ask them.
    Components::Predicates Predicates;
    ZEMTFramework::Engine::Helpers::EntityContainerReference QuestContainer;
    bool IsManualyStarted = false;

    bool IsRequiredCompleted(Entity* questManager) const;
    // Starts a load of its own; a failed load fails the task.
    engine::Task<ZEMTFramework::Engine::EntityContainer*> GetContainer() const;
};

class QuestGroup {
public:
    QuestGroupInfo GroupQuestInfo;
    Components::Predicates Predicates;
    std::vector<std::shared_ptr<QuestData>> QuestDatas;

    bool IsReady(Entity* target, Entity* owner) const { return ArePredicatesReady(Predicates, target, owner); }
    QuestData* GetDataByContainerIndex(int containerIndex) const;
};

class QuestStage {
public:
    Components::QuestStageInfo QuestStageInfo;
    Components::Predicates Predicates;
    // The group with QuestGroupIndex i at index i.
    std::vector<std::shared_ptr<QuestGroup>> QuestsGroups;

    bool IsReady(Entity* target, Entity* owner) const { return ArePredicatesReady(Predicates, target, owner); }
};

class QuestsHolderBluePrint : public engine::Object {
public:
    int QuestsHolderIndex = 0;
    // The stage with QuestStageIndex i at index i.
    std::vector<std::shared_ptr<QuestStage>> QuestStages;

    // The quest data at the info's stage and group whose info equals it.
    // An index outside the arrays logs "we dont have questData for ..."; a
    // well-formed info without a match gives false quietly.
    bool TryGetQuestData(const Components::QuestDataInfo& info, QuestData*& data) const;
    // The group at the indices, or null when they lie outside the arrays.
    QuestGroup* GroupAt(int stageIndex, int groupIndex) const;
    QuestStage* StageAt(int stageIndex) const;
};

class RequiredQuestHelper {
public:
    // False for no array, true for an empty one, else whether every quest
    // counts as completed in the manager's QuestsHistoryComponent.
    static bool IsQuestsReady(const std::vector<RequiredQuest>* requiredQuests, Entity* questManager);
};

}  // namespace Components
