/*
 * Runs the quest cycle of the manager entity. A check walks the holder's stages, groups and quests
 * and starts what is open; a reported completion takes the quest off the active list, records it,
 * folds finished groups and stages into one record, and sends the next check. The work runs in
 * forgotten coroutines that hold the manager as an AliveEntity and fetch its components again
 * after each wait, because it may be gone by then.
 */
#include "components/quests/QuestsSystem.h"

#include <vector>

#include "commands/CommandBus.h"
#include "commands/records/GenericInstances.h"
#include "components/quests/QuestRuntime.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "core/ecs/World.h"
#include "engine/base/Log.h"

namespace Components {

using ZEMTFramework::Core::AliveEntity;

namespace {

// Holds plain pointers into the manager entity, so a value is good only until the next wait or
// command that could change the manager. It tests true only when both components are present.
struct Manager {
    QuestsStateComponent* state = nullptr;
    QuestsHistoryComponent* history = nullptr;
    explicit operator bool() const { return state && history; }
};

Manager Parts(const AliveEntity& manager) {
    if (!manager.IsAlive()) return {};
    return {manager.Entity->GetComponent<QuestsStateComponent>(),
            manager.Entity->GetComponent<QuestsHistoryComponent>()};
}

void SendToManagerWorld(const AliveEntity& manager, const auto& command) {
    if (manager.IsAlive() && manager.Entity->GetWorld()) manager.Entity->GetWorld()->Command(command);
}

engine::Task<QuestsHolderBluePrint*> HolderOf(const AliveEntity& manager) {
    auto* holder = manager.IsAlive() ? manager.Entity->GetComponent<QuestsHolderComponent>() : nullptr;
    if (!holder) co_return nullptr;
    co_return co_await holder->GetQuestsHolder();
}

}  // namespace

bool QuestsSystem::IsActiveQuest(const QuestDataInfo& info) const {
    return questsStateComponent && questsStateComponent->IsActiveQuest(info);
}

void QuestsSystem::CommandGlobalReact(const Commands::UpdateQuestGlobalCommand& command) {
    if (!questsStateComponent) return;
    // Iterates over a copy, since a quest that completes in reaction to the command is removed
    // from ActiveQuests, which would invalidate the iteration. The liveness test comes just before
    // each send because an earlier quest's reaction may have ended a later one.
    const std::vector<AliveEntity> active = questsStateComponent->ActiveQuests;
    for (const AliveEntity& quest : active)
        if (quest.IsAlive()) quest.Entity->Command(command);
}

void QuestsSystem::CommandGlobalReact(const Commands::CheckQuestsGlobalCommand&) {
    Check(AliveEntity(GetOwner())).Forget();
}

void QuestsSystem::CommandGlobalReact(const Commands::ForceStartQuestCommand& command) {
    ForceStart(AliveEntity(GetOwner()), command).Forget();
}

void QuestsSystem::CommandGlobalReact(const Commands::ForceCompleteQuestCommand& command) {
    if (!questsStateComponent) return;
    for (const AliveEntity& quest : questsStateComponent->ActiveQuests) {
        if (!quest.IsAlive()) continue;
        auto* info = quest.Entity->GetComponent<QuestInfoComponent>();
        // The whole info is compared here, whereas IsActiveQuest on the state component looks at
        // the container index alone.
        if (info && info->QuestDataInfo == command.QuestDataInfo) {
            quest.Entity->Command(command);
            // Leaving at once is required: the command may have completed the quest and erased it
            // from the vector this loop is walking.
            return;
        }
    }
    SendToManagerWorld(AliveEntity(GetOwner()), Commands::CheckQuestsGlobalCommand{});
}

void QuestsSystem::CommandGlobalReact(const Commands::QuestCompleteGlobalCommand& command) {
    if (!questsStateComponent || !questsHistoryComponent || !command.Quest) return;
    // A quest reported twice, or one that is not ours, is recorded once.
    if (!questsStateComponent->RemoveActiveQuest(command.Quest)) return;
    auto* info = command.Quest->GetComponent<QuestInfoComponent>();
    // Destruction waits for the end of the frame, which keeps info readable in the lines below.
    DestroyQuestEndOfFrame(command.Quest);
    AliveEntity manager(GetOwner());
    if (!info) {
        SendToManagerWorld(manager, Commands::CheckQuestsGlobalCommand{});
        return;
    }
    // Recorded before Complete waits for the holder. The quest has already left the active list,
    // so a check running during that wait would otherwise start it again.
    questsHistoryComponent->CompletedQuests.insert(info->QuestDataInfo);
    Complete(manager, info->QuestDataInfo).Forget();
}

engine::Task<> QuestsSystem::Check(AliveEntity manager) {
    QuestsHolderBluePrint* holder = co_await HolderOf(manager);
    Manager m = Parts(manager);
    if (!holder || !m) co_return;
    for (const auto& stage : holder->QuestStages) {
        // Skipping the whole stage matters, not just for speed: folding erases the group and quest
        // records beneath a completed stage, so the tests further down would take its quests for
        // new ones. The group test below does the same for its quests.
        if (!stage || m.history->CompletedStages.count(stage->QuestStageInfo)) continue;
        if (!m.state->ActiveStages.count(stage->QuestStageInfo)) {
            // Predicates are asked only until the stage opens. Once it is in ActiveStages it stays
            // open, even if a predicate stops being ready.
            if (!stage->IsReady(manager.Entity, nullptr)) continue;
            m.state->ActiveStages.insert(stage->QuestStageInfo);
        }
        for (const auto& group : stage->QuestsGroups) {
            if (!group || m.history->CompletedGroups.count(group->GroupQuestInfo)) continue;
            if (!m.state->ActiveGroups.count(group->GroupQuestInfo)) {
                if (!group->IsReady(manager.Entity, nullptr)) continue;
                m.state->ActiveGroups.insert(group->GroupQuestInfo);
            }
            for (const auto& data : group->QuestDatas) {
                if (!data || data->IsManualyStarted || m.history->CompletedQuests.count(data->QuestDataInfo) ||
                    m.state->IsActiveQuest(data->QuestDataInfo) || m.state->IsStartingQuest(data->QuestDataInfo) ||
                    !data->IsRequiredCompleted(manager.Entity))
                    continue;
                StartQuest(manager, data, {}, false).Forget();
                // A start that completed at once may have changed the manager.
                m = Parts(manager);
                if (!m) co_return;
            }
        }
    }
}

engine::Task<> QuestsSystem::StartQuest(AliveEntity manager, std::shared_ptr<QuestData> data,
                                        Commands::StartQuestCommand command, bool addCompleteInfo) {
    Manager m = Parts(manager);
    if (!m || !data) co_return;
    const QuestDataInfo info = data->QuestDataInfo;
    // Marked before the wait, so a check that runs while the container loads does not start the
    // same quest again.
    m.state->MarkStarting(info, true);
    ZEMTFramework::Engine::EntityContainer* container = nullptr;
    try {
        container = co_await data->GetContainer();
    } catch (...) {
        if (Manager after = Parts(manager)) after.state->MarkStarting(info, false);
        throw;
    }
    m = Parts(manager);
    if (!m) co_return;
    // Cleared before the null test, so a quest whose container came back null can be tried again
    // by a later check.
    m.state->MarkStarting(info, false);
    if (!container) co_return;
    ZEMTFramework::Core::Entity* quest = BuildQuestEntity(container, data.get());
    // Listed as active before the start command is sent. A quest that completes in response is
    // accepted only if RemoveActiveQuest finds it.
    m.state->AddActiveQuest(quest);
    if (addCompleteInfo)
        if (auto* questInfo = quest->GetComponent<QuestInfoComponent>()) {
            // A forced start has not asked the predicates, so its stage and group are opened here.
            // Later checks then treat them as open and may start their other quests.
            m.state->ActiveStages.insert(StageOf(questInfo->QuestDataInfo));
            m.state->ActiveGroups.insert(GroupOf(questInfo->QuestDataInfo));
        }
    quest->Command(command);
    if (AliveEntity(quest).IsAlive()) SendToManagerWorld(manager, Commands::AfterStartQuestCommand{});
}

engine::Task<> QuestsSystem::ForceStart(AliveEntity manager, Commands::ForceStartQuestCommand command) {
    QuestsHolderBluePrint* holder = co_await HolderOf(manager);
    Manager m = Parts(manager);
    if (!holder || !m) co_return;
    QuestData* found = nullptr;
    if (!holder->TryGetQuestData(command.QuestDataInfo, found)) co_return;
    // Predicates, required quests and IsManualyStarted are not consulted for a forced start.
    // IsCompletedQuest is used because the quest's own record may already be folded into its group
    // or stage.
    if (m.state->IsActiveQuest(found->QuestDataInfo) || m.state->IsStartingQuest(found->QuestDataInfo) ||
        m.history->IsCompletedQuest(found->QuestDataInfo))
        co_return;
    QuestGroup* group = holder->GroupAt(command.QuestDataInfo.QuestStageIndex, command.QuestDataInfo.QuestGroupIndex);
    // The lookup gave a plain pointer; this finds the shared_ptr to the same data, which
    // StartQuest holds while the container loads.
    for (const auto& data : group->QuestDatas)
        if (data.get() == found) {
            Commands::StartQuestCommand start;
            start.From = command.From;
            start.To = command.To;
            StartQuest(manager, data, start, true).Forget();
            co_return;
        }
}

engine::Task<> QuestsSystem::Complete(AliveEntity manager, QuestDataInfo info) {
    QuestsHolderBluePrint* holder = co_await HolderOf(manager);
    Manager m = Parts(manager);
    if (!holder || !m) co_return;
    QuestStage* stage = holder->StageAt(info.QuestStageIndex);
    QuestGroup* group = holder->GroupAt(info.QuestStageIndex, info.QuestGroupIndex);
    if (!stage || !group) {
        engine::Log::Info("we dont have questData for " + ToString(info));
    } else {
        // Starts as true and is cleared by the first unrecorded quest, so null entries do not hold
        // the group back and an empty group counts as done.
        bool groupDone = true;
        for (const auto& data : group->QuestDatas)
            if (data && !m.history->CompletedQuests.count(data->QuestDataInfo)) groupDone = false;
        if (groupDone) {
            m.history->CompletedGroups.insert(group->GroupQuestInfo);
            m.state->ActiveGroups.erase(group->GroupQuestInfo);
            RemoveQuestsOfCompletedGroup(*m.history, group->GroupQuestInfo);
        }
        CompleteStage(*m.state, *m.history, *stage);
    }
    SendToManagerWorld(manager, Commands::CheckQuestsGlobalCommand{});
}

// If quests 5 and 6 make up a group, completing both leaves the group's record alone and drops
// theirs; IsCompletedQuest still answers true for each through the group. Matches are collected
// first because erasing from the set inside the range loop would invalidate its iterator.
void QuestsSystem::RemoveQuestsOfCompletedGroup(QuestsHistoryComponent& history, const QuestGroupInfo& group) {
    std::vector<QuestDataInfo> folded;
    for (const QuestDataInfo& quest : history.CompletedQuests)
        if (SameGroup(group, quest)) folded.push_back(quest);
    for (const QuestDataInfo& quest : folded) history.CompletedQuests.erase(quest);
}

void QuestsSystem::CompleteStage(QuestsStateComponent& state, QuestsHistoryComponent& history,
                                 const QuestStage& stage) {
    // All groups are tested before anything changes, so an unfinished stage leaves the history as
    // it was. With groups 0 and 1, finishing group 0 returns here; finishing group 1 replaces both
    // group records with one stage record.
    for (const auto& group : stage.QuestsGroups)
        if (group && !history.CompletedGroups.count(group->GroupQuestInfo)) return;
    for (const auto& group : stage.QuestsGroups)
        if (group) history.CompletedGroups.erase(group->GroupQuestInfo);
    history.CompletedStages.insert(stage.QuestStageInfo);
    state.ActiveStages.erase(stage.QuestStageInfo);
}

}  // namespace Components
