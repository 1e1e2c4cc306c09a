/*
 * Tracks quests as live entities, as container indices still loading, and as the list of infos
 * that is saved. BeforeSync has to run ahead of Save, since it rebuilds that list, and Load ahead
 * of AfterSync, which replaces the live entities from it. A starting mark covers the time between
 * the request for a container and AddActiveQuest, so callers that start quests test both
 * IsActiveQuest and IsStartingQuest.
 */
#include "components/quests/QuestsStateComponent.h"

#include <algorithm>

#include "ZEMTGenerated/Resolvers/QuestsStateComponentResolver.h"
#include "components/quests/QuestComponents.h"
#include "components/quests/QuestRuntime.h"
#include "core/bridge/ComponentExtentions.h"
#include "core/ecs/Entity.h"
#include "core/ecs/StandartEntitiesExtentions.h"

namespace Components {

using ZEMTFramework::Core::AliveEntity;
using ZEMTFramework::Core::ComponentExtentions;

bool QuestsStateComponent::IsActiveQuest(const QuestDataInfo& info) const {
    Entity* quest = nullptr;
    return IsActiveQuest(info, quest);
}

bool QuestsStateComponent::IsActiveQuest(const QuestDataInfo& info, Entity*& quest) const {
    // Dead entries are stepped over, not removed, so the size of ActiveQuests is no count of live
    // quests.
    for (const AliveEntity& active : ActiveQuests)
        if (active.IsAlive() && ComponentExtentions::GetContainerIndex(active.Entity) == info.QuestContainerIndex) {
            quest = active.Entity;
            return true;
        }
    quest = nullptr;
    return false;
}

bool QuestsStateComponent::IsActiveAndReadyForManualCompleteQuest(const QuestDataInfo& info) const {
    Entity* quest = nullptr;
    return IsActiveQuest(info, quest) && quest->HasComponent<QuestCompletedTagComponent>();
}

bool QuestsStateComponent::IsStartingQuest(const QuestDataInfo& info) const {
    return std::find(startingContainers.begin(), startingContainers.end(), info.QuestContainerIndex) !=
           startingContainers.end();
}

// The vector is used as a set: a second mark adds nothing, and one unmark clears the index however
// often it was marked.
void QuestsStateComponent::MarkStarting(const QuestDataInfo& info, bool starting) {
    auto it = std::find(startingContainers.begin(), startingContainers.end(), info.QuestContainerIndex);
    if (starting && it == startingContainers.end()) startingContainers.push_back(info.QuestContainerIndex);
    if (!starting && it != startingContainers.end()) startingContainers.erase(it);
}

void QuestsStateComponent::AddActiveQuest(Entity* quest) {
    for (const AliveEntity& active : ActiveQuests)
        if (active.Entity == quest && active.IsAlive()) return;
    ActiveQuests.emplace_back(quest);
}

bool QuestsStateComponent::RemoveActiveQuest(Entity* quest) {
    auto it = std::find_if(ActiveQuests.begin(), ActiveQuests.end(),
                           [quest](const AliveEntity& a) { return a.Entity == quest && a.IsAlive(); });
    if (it == ActiveQuests.end()) return false;
    ActiveQuests.erase(it);
    return true;
}

void QuestsStateComponent::BeforeSync() {
    // A quest still being restored from the last load has no entity yet: a
    // save in that window keeps its entry rather than losing the progress.
    std::vector<QuestDataInfo> saved;
    for (const QuestDataInfo& info : QuestIndeces)
        if (IsStartingQuest(info)) saved.push_back(info);
    QuestIndeces = std::move(saved);
    // With saved infos for containers 4 and 7, where 4 is active and 7 is still loading, the list
    // holds 7 at this point and gains 4 below. The search before the push keeps an info from being
    // saved twice.
    for (const AliveEntity& active : ActiveQuests) {
        if (!active.IsAlive() || active.Entity->HasComponent<RunTimeQuestTagComponent>()) continue;
        auto* info = active.Entity->GetComponent<QuestInfoComponent>();
        if (info && std::find(QuestIndeces.begin(), QuestIndeces.end(), info->QuestDataInfo) == QuestIndeces.end())
            QuestIndeces.push_back(info->QuestDataInfo);
    }
}

void QuestsStateComponent::Save(ZEMTFramework::Core::QuestsStateComponentResolver& resolver) {
    resolver.QuestIndeces = QuestIndeces;
}

void QuestsStateComponent::Load(ZEMTFramework::Core::QuestsStateComponentResolver& resolver) {
    QuestIndeces = resolver.QuestIndeces;
}

void QuestsStateComponent::AfterSync() {
    // Quests of the state being replaced would stay alive unreachable.
    for (const AliveEntity& active : ActiveQuests)
        if (active.IsAlive()) DestroyQuestEndOfFrame(active.Entity);
    // Both lists must be empty before the restore begins. RestoreQuests skips any quest it finds
    // active or marked as starting, and the old entities are only due to go at the end of the
    // frame.
    ActiveQuests.clear();
    startingContainers.clear();
    RestoreQuests(AliveEntity(GetOwner()), QuestIndeces).Forget();
}

}  // namespace Components
