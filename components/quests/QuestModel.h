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
#include "core/Fwd.h"
#include "core/base/Identifier.h"
#include "core/bridge/EntityContainerReference.h"
#include "engine/base/Object.h"
#include "engine/base/Task.h"

namespace Components {

using ZEMTFramework::Core::Entity;

class QuestData;
class QuestGroup;
class QuestStage;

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

    // The container index names an entity container the game knows: one of
    // the generated table, or one that content read (AddContentContainer).
    bool IsValid() const;
    static void AddContentContainer(int containerIndex);
};

using Predicates = std::vector<ZEMTFramework::Engine::PredicateBluePrint*>;
// Ready when every predicate is, asked in order; an empty list is ready.
bool ArePredicatesReady(const Predicates& predicates, Entity* target, Entity* owner);

// A component of a quest entity that takes the predicates a quest read from
// content carries, as the quest's completion test (a content container
// cannot name them). Given before the entity initialises; a component that
// already has its own keeps them.
class IQuestPredicatesReceiver {
public:
    virtual ~IQuestPredicatesReceiver() = default;
    virtual void ReceiveQuestPredicates(const Predicates& predicates) = 0;
};

// The quest assets of the project as the editor's asset search finds them:
// the holder, its stages and groups rebuild their arrays from these.
struct QuestAssets {
    std::vector<std::shared_ptr<QuestStage>> Stages;
    std::vector<std::shared_ptr<QuestGroup>> Groups;
    std::vector<std::shared_ptr<QuestData>> Datas;
};

ZEMT_DOC(Doc::Quests, "the data of one quest: its id, goal and rewards")
class QuestData : public engine::Object, public ZEMTFramework::Core::IValidate {
public:
    using engine::Object::Object;
    Components::QuestDataInfo QuestDataInfo;
    std::vector<RequiredQuest> RequiredQuestsForStart;
    // Authored with the quest; the quest system does not ask them.
    Components::Predicates Predicates;
    ZEMTFramework::Engine::Helpers::EntityContainerReference QuestContainer;
    // Set when the quest was read from content, which names its container
    // directly; GetContainer then gives it without a load.
    ZEMTFramework::Engine::EntityContainer* Container = nullptr;
    bool IsManualyStarted = false;

    bool IsRequiredCompleted(Entity* questManager) const;
    // Starts a load of its own (none for a content quest); a failed load
    // fails the task.
    engine::Task<ZEMTFramework::Engine::EntityContainer*> GetContainer() const;
    // The quest container has an asset id; warns without one.
    bool IsValid() override;
};

ZEMT_DOC(Doc::Quests, "a group of quests")
class QuestGroup : public engine::Object {
public:
    using engine::Object::Object;
    QuestGroupInfo GroupQuestInfo;
    Components::Predicates Predicates;
    std::vector<std::shared_ptr<QuestData>> QuestDatas;

    bool IsReady(Entity* target, Entity* owner) const { return ArePredicatesReady(Predicates, target, owner); }
    QuestData* GetDataByContainerIndex(int containerIndex) const;
    // QuestDatas := the quest datas of this group, in the assets' order;
    // false, with a warning, when there are none or one is missing.
    bool IsValid(const QuestAssets& assets);
};

ZEMT_DOC(Doc::Quests, "a stage of a quest")
class QuestStage : public engine::Object {
public:
    using engine::Object::Object;
    Components::QuestStageInfo QuestStageInfo;
    Components::Predicates Predicates;
    // The group with QuestGroupIndex i at index i.
    std::vector<std::shared_ptr<QuestGroup>> QuestsGroups;

    bool IsReady(Entity* target, Entity* owner) const { return ArePredicatesReady(Predicates, target, owner); }
    // QuestsGroups := the groups of this stage, each at its QuestGroupIndex;
    // false, with a log, when there are none, two share a slot, a slot stays
    // empty or a group holds no quest.
    bool IsValid(const QuestAssets& assets);
};

ZEMT_DOC(Doc::Quests, "the quests of a holder")
class QuestsHolderBluePrint : public engine::Object {
public:
    using engine::Object::Object;
    int QuestsHolderIndex = 0;
    // The stage with QuestStageIndex i at index i.
    std::vector<std::shared_ptr<QuestStage>> QuestStages;
    // The predicates its stages, groups and quests were read with from
    // content; they live as long as the holder.
    std::vector<std::shared_ptr<ZEMTFramework::Engine::PredicateBluePrint>> ContentPredicates;

    // The quest data at the info's stage and group whose info equals it.
    // An index outside the arrays logs "we dont have questData for ..."; a
    // well-formed info without a match gives false quietly.
    bool TryGetQuestData(const Components::QuestDataInfo& info, QuestData*& data) const;
    // The group at the indices, or null when they lie outside the arrays.
    QuestGroup* GroupAt(int stageIndex, int groupIndex) const;
    QuestStage* StageAt(int stageIndex) const;
    // QuestStages := the stages of this holder, each at its QuestStageIndex;
    // false, with a warning, when two share a slot, there are none, or a
    // stage has no groups.
    bool IsValid(const QuestAssets& assets);
};

class RequiredQuestHelper {
public:
    // False for no array, true for an empty one, else whether every quest
    // counts as completed in the manager's QuestsHistoryComponent.
    static bool IsQuestsReady(const std::vector<RequiredQuest>* requiredQuests, Entity* questManager);
};

}  // namespace Components
