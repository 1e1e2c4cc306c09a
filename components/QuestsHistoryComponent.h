/*
 * Records completion in three separate sets, one for each level; inserting a position twice leaves
 * one entry.
 */
#pragma once
#include <unordered_set>

#include "commands/records/QuestInfos.h"
#include "core/base/Markers.h"
#include "core/ecs/BaseComponent.h"
#include "serialization/ISavebleComponent.h"

namespace Components {

// The quests, groups and stages the player has completed.
ZEMT_COMPONENT
class QuestsHistoryComponent : public ZEMTFramework::Core::BaseComponent, public ISavebleComponent {
public:
    ZEMT_FIELD(0) std::unordered_set<QuestStageInfo> CompletedStages;
    ZEMT_FIELD(1) std::unordered_set<QuestGroupInfo> CompletedGroups;
    // All four indices form the key, so equal container indices in different groups stay separate
    // entries.
    ZEMT_FIELD(2) std::unordered_set<QuestDataInfo> CompletedQuests;
};

}  // namespace Components
