#pragma once
// Runs the quests of the quest-manager entity: activates stages and groups
// whose predicates are ready, starts the startable quests, records
// completions and folds the history upward (a group's quests into the group,
// a stage's groups into the stage). The quest entity's own system
// (QuestForceCompleteAndRewardSystem) completes it on demand.
#include <memory>

#include "commands/bus/CommandInterfaces.h"
#include "commands/records/QuestCommands.h"
#include "components/quests/QuestComponents.h"
#include "components/quests/QuestsHistoryComponent.h"
#include "components/quests/QuestsStateComponent.h"
#include "core/base/Markers.h"
#include "core/ecs/BaseSystem.h"
#include "engine/base/Task.h"

namespace Components {

class IQuestSystem {
public:
    virtual ~IQuestSystem() = default;
};

ZEMT_DOC(Doc::Quests, "starts, updates and completes the quests")
ZEMT_SYSTEM
class QuestsSystem : public ZEMTFramework::Core::BaseSystem,
                     public IQuestSystem,
                     public ZEMTFramework::Core::IReactGlobalCommand<Commands::UpdateQuestGlobalCommand>,
                     public ZEMTFramework::Core::IReactGlobalCommand<Commands::QuestCompleteGlobalCommand>,
                     public ZEMTFramework::Core::IReactGlobalCommand<Commands::CheckQuestsGlobalCommand>,
                     public ZEMTFramework::Core::IReactGlobalCommand<Commands::ForceCompleteQuestCommand>,
                     public ZEMTFramework::Core::IReactGlobalCommand<Commands::ForceStartQuestCommand> {
public:
    ZEMT_REQUIRED QuestsHistoryComponent* questsHistoryComponent = nullptr;
    ZEMT_REQUIRED QuestsStateComponent* questsStateComponent = nullptr;
    ZEMT_REQUIRED QuestsHolderComponent* questsHolderComponent = nullptr;

    void InitSystem() override {}
    bool IsActiveQuest(const QuestDataInfo& info) const;

    void CommandGlobalReact(const Commands::UpdateQuestGlobalCommand& command) override;
    void CommandGlobalReact(const Commands::QuestCompleteGlobalCommand& command) override;
    void CommandGlobalReact(const Commands::CheckQuestsGlobalCommand& command) override;
    void CommandGlobalReact(const Commands::ForceCompleteQuestCommand& command) override;
    void CommandGlobalReact(const Commands::ForceStartQuestCommand& command) override;

    // Builds the quest's entity once its container has loaded; the quest
    // counts as starting meanwhile.
    static engine::Task<> StartQuest(ZEMTFramework::Core::AliveEntity manager, std::shared_ptr<QuestData> data,
                                     Commands::StartQuestCommand command, bool addCompleteInfo);
    static void CompleteStage(QuestsStateComponent& state, QuestsHistoryComponent& history, const QuestStage& stage);
    static void RemoveQuestsOfCompletedGroup(QuestsHistoryComponent& history, const QuestGroupInfo& group);

private:
    static engine::Task<> Check(ZEMTFramework::Core::AliveEntity manager);
    static engine::Task<> ForceStart(ZEMTFramework::Core::AliveEntity manager,
                                     Commands::ForceStartQuestCommand command);
    static engine::Task<> Complete(ZEMTFramework::Core::AliveEntity manager, QuestDataInfo info);
};

}  // namespace Components
