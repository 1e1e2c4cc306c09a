#pragma once
// Quests holders authored as content files: a holder's stages in order, each
// stage's groups in order, each group's quest datas; a stage's, a group's and
// a quest's indices are their places, and a quest names the entity container
// of its entity by key (its container index is the key's name hash). What
// the editor checks when it rebuilds the arrays is checked when the file is
// read (the same IsValid messages), and a wrong file throws a ContentError
// naming the file and the field.
//
//   { "QuestsHolderIndex": 0,
//     "QuestStages": [ { "QuestsGroups": [ { "QuestDatas": [
//         { "QuestContainer": "WinALevelQuest", "IsManualyStarted": false,
//           "RequiredQuestsForStart": ["CollectCoinsQuest"] } ] } ] } ] }
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "components/quests/QuestModel.h"

namespace ZEMTFramework::Engine {
class EntityContainer;
}

namespace Components {

// The content's entity container of a key, or null.
using QuestContainerLookup = std::function<ZEMTFramework::Engine::EntityContainer*(const std::string& key)>;

std::shared_ptr<QuestsHolderBluePrint> ReadQuestsHolder(const std::string& key, const nlohmann::json& json,
                                                        const std::string& file,
                                                        const QuestContainerLookup& containers);

}  // namespace Components
