#pragma once
#include <unordered_set>

#include "commands/records/QuestInfos.h"
#include "core/base/Markers.h"
#include "core/types/BaseComponent.h"
#include "serialization/wire/ISavebleComponent.h"

namespace Components {

// The quests, groups and stages the player has completed.
ZEMT_DOC(Doc::Quests, "the completed quests")
ZEMT_COMPONENT
class QuestsHistoryComponent : public ZEMTFramework::Core::BaseComponent, public ISavebleComponent {
public:
    ZEMT_FIELD(0) std::unordered_set<QuestStageInfo> CompletedStages;
    ZEMT_FIELD(1) std::unordered_set<QuestGroupInfo> CompletedGroups;
    ZEMT_FIELD(2) std::unordered_set<QuestDataInfo> CompletedQuests;
    // Editor data, not saved.
    int Identifier = 0;

    // The quest, its group or its stage is recorded (tested in that order),
    // so folding the history keeps requirements met.
    bool IsCompletedQuest(const QuestDataInfo& info) const {
        return CompletedQuests.count(info) != 0 ||
               CompletedGroups.count({info.QuestGroupIndex, info.QuestStageIndex, info.QuestsHolderIndex}) != 0 ||
               CompletedStages.count({info.QuestStageIndex, info.QuestsHolderIndex}) != 0;
    }
};

}  // namespace Components
