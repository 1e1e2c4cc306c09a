/*
 * Tracks running quests in two forms: sets and a list of plain positions, and handles to the live
 * quest entities. Save and Load pass on the position list, and nothing here keeps that list in
 * step with the handles, so code that changes one must see to the other.
 */
#pragma once
#include <unordered_set>
#include <vector>

#include "commands/records/QuestInfos.h"
#include "core/base/Markers.h"
#include "core/ecs/AliveEntity.h"
#include "core/ecs/BaseComponent.h"
#include "serialization/IResolver.h"
#include "serialization/ISavebleComponent.h"

namespace ZEMTFramework::Core {
struct QuestsStateComponentResolver;
}

namespace Components {

// The quests the player has under way. The quest entities themselves are
// rebuilt from `QuestIndeces` after a load.
ZEMT_COMPONENT
class QuestsStateComponent : public ZEMTFramework::Core::BaseComponent,
                             public ISavebleComponent,
                             public ISaveToResolver<ZEMTFramework::Core::QuestsStateComponentResolver>,
                             public ILoadFromResolver<ZEMTFramework::Core::QuestsStateComponentResolver> {
public:
    ZEMT_FIELD(0) std::unordered_set<QuestStageInfo> ActiveStages;
    ZEMT_FIELD(1) std::unordered_set<QuestGroupInfo> ActiveGroups;
    // Carries no field marker, unlike the other three containers.
    std::vector<ZEMTFramework::Core::AliveEntity> ActiveQuests;

    // Refers to the member itself, so references to its elements do not outlast a SetQuestIndeces
    // or Load.
    const std::vector<QuestDataInfo>& GetQuestIndeces() const { return QuestIndeces; }
    void SetQuestIndeces(std::vector<QuestDataInfo> indeces) { QuestIndeces = std::move(indeces); }

    void Save(ZEMTFramework::Core::QuestsStateComponentResolver& resolver) override;
    void Load(ZEMTFramework::Core::QuestsStateComponentResolver& resolver) override;

private:
    // A vector keeps order and duplicates, which the sets above do not.
    ZEMT_FIELD(2) std::vector<QuestDataInfo> QuestIndeces;
};

}  // namespace Components
