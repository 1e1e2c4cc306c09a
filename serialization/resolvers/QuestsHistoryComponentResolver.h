#pragma once
// Resolver record of Components::QuestsHistoryComponent.
#include <tuple>

#include "components/QuestsHistoryComponent.h"
#include "serialization/IResolver.h"
#include "serialization/MessagePackFormatters.h"

namespace ZEMTFramework::Core {

struct QuestsHistoryComponentResolver : IData {
    std::unordered_set<Components::QuestStageInfo> CompletedStages;
    std::unordered_set<Components::QuestGroupInfo> CompletedGroups;
    std::unordered_set<Components::QuestDataInfo> CompletedQuests;

    QuestsHistoryComponentResolver In(Components::QuestsHistoryComponent& data) {
        ZEMTFramework::Serialize::CallBeforeSyncAndSave(data, *this);
        CompletedStages = data.CompletedStages;
        CompletedGroups = data.CompletedGroups;
        CompletedQuests = data.CompletedQuests;
        return *this;
    }
    void Out(Components::QuestsHistoryComponent& data) {
        ZEMTFramework::Serialize::CallLoad(data, *this);
        data.CompletedStages = CompletedStages;
        data.CompletedGroups = CompletedGroups;
        data.CompletedQuests = CompletedQuests;
        ZEMTFramework::Serialize::CallAfterSync(data);
    }
    void Out(Entity& entity);

    static constexpr auto MessagePackFields() { return std::tuple{&QuestsHistoryComponentResolver::CompletedStages, &QuestsHistoryComponentResolver::CompletedGroups,
                                                      &QuestsHistoryComponentResolver::CompletedQuests}; }
};

}  // namespace ZEMTFramework::Core
