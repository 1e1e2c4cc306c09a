#pragma once
// Resolver record of Components::QuestsStateComponent.
#include <tuple>

#include "components/QuestsStateComponent.h"
#include "serialization/IResolver.h"
#include "serialization/MessagePackFormatters.h"

namespace ZEMTFramework::Core {

struct QuestsStateComponentResolver : IData {
    std::vector<Components::QuestDataInfo> QuestIndeces;
    std::unordered_set<Components::QuestStageInfo> ActiveStages;
    std::unordered_set<Components::QuestGroupInfo> ActiveGroups;

    QuestsStateComponentResolver In(Components::QuestsStateComponent& data) {
        ZEMTFramework::Serialize::CallBeforeSyncAndSave(data, *this);
        ActiveStages = data.ActiveStages;
        ActiveGroups = data.ActiveGroups;
        return *this;
    }
    void Out(Components::QuestsStateComponent& data) {
        ZEMTFramework::Serialize::CallLoad(data, *this);
        data.ActiveStages = ActiveStages;
        data.ActiveGroups = ActiveGroups;
        ZEMTFramework::Serialize::CallAfterSync(data);
    }
    void Out(Entity& entity);

    static constexpr auto MessagePackFields() { return std::tuple{&QuestsStateComponentResolver::ActiveStages, &QuestsStateComponentResolver::ActiveGroups,
                                                      &QuestsStateComponentResolver::QuestIndeces}; }
};

}  // namespace ZEMTFramework::Core
