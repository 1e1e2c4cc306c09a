#pragma once
#include <unordered_set>
#include <vector>

#include "commands/records/QuestInfos.h"
#include "core/base/Markers.h"
#include "core/types/AliveEntity.h"
#include "core/types/BaseComponent.h"
#include "serialization/wire/IResolver.h"
#include "serialization/wire/ISavebleComponent.h"

namespace ZEMTFramework::Core {
struct QuestsStateComponentResolver;
}

namespace Components {

// The quests the player has under way. The quest entities themselves are
// rebuilt from `QuestIndeces` after a load.
ZEMT_DOC(Doc::Quests, "the quests under way")
ZEMT_COMPONENT
class QuestsStateComponent : public ZEMTFramework::Core::BaseComponent,
                             public ISavebleComponent,
                             public ZEMTFramework::Core::IBeforeSerializationComponent,
                             public ZEMTFramework::Core::IAfterSerializationComponent,
                             public ISaveToResolver<ZEMTFramework::Core::QuestsStateComponentResolver>,
                             public ILoadFromResolver<ZEMTFramework::Core::QuestsStateComponentResolver> {
public:
    using Entity = ZEMTFramework::Core::Entity;

    ZEMT_FIELD(0) std::unordered_set<QuestStageInfo> ActiveStages;
    ZEMT_FIELD(1) std::unordered_set<QuestGroupInfo> ActiveGroups;
    std::vector<ZEMTFramework::Core::AliveEntity> ActiveQuests;
    bool IsDirty = false;

    const std::vector<QuestDataInfo>& GetQuestIndeces() const { return QuestIndeces; }
    void SetQuestIndeces(std::vector<QuestDataInfo> indeces) { QuestIndeces = std::move(indeces); }

    // The first live quest entity built from the info's container (only the
    // container index is compared).
    bool IsActiveQuest(const QuestDataInfo& info) const;
    bool IsActiveQuest(const QuestDataInfo& info, Entity*& quest) const;
    bool IsActiveAndReadyForManualCompleteQuest(const QuestDataInfo& info) const;
    // A quest whose container is still loading counts as started, so it is
    // not started (and paid) a second time meanwhile.
    bool IsStartingQuest(const QuestDataInfo& info) const;
    void MarkStarting(const QuestDataInfo& info, bool starting);
    void AddActiveQuest(Entity* quest);
    // False when the entity was not an active quest.
    bool RemoveActiveQuest(Entity* quest);

    // The saved list: the infos of the active quests that are not run-time quests.
    void BeforeSync() override;
    void Save(ZEMTFramework::Core::QuestsStateComponentResolver& resolver) override;
    void Load(ZEMTFramework::Core::QuestsStateComponentResolver& resolver) override;
    // Starts rebuilding the saved quests and returns at once.
    void AfterSync() override;

private:
    ZEMT_FIELD(2) std::vector<QuestDataInfo> QuestIndeces;
    std::vector<int> startingContainers;
};

}  // namespace Components
