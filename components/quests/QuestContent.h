#pragma once
// Quests holders authored as content files: a holder's stages in order, each
// stage's groups in order, each group's quest datas; a stage's, a group's and
// a quest's indices are their places, and a quest names the entity container
// of its entity by key (its container index is the key's name hash). What
// the editor checks when it rebuilds the arrays is checked when the file is
// read (the same IsValid messages), and a wrong file throws a ContentError
// naming the file and the field.
//
// A stage, a group and a quest may carry "Predicates": the conditions that
// activate the stage or the group, and the quest's own completion test.
// Their forms belong to the predicates' room above this one, so the caller
// hands in the reader; the holder keeps what it read alive.
//
//   { "QuestsHolderIndex": 0,
//     "QuestStages": [ { "Predicates": [{"type": "IsNeededStatePredicate", "fields": {"state": "MainMenuState"}}],
//       "QuestsGroups": [ { "QuestDatas": [
//         { "QuestContainer": "WinALevelQuest", "IsManualyStarted": false,
//           "RequiredQuestsForStart": ["CollectCoinsQuest"],
//           "Predicates": [{"type": "IsNeededStatePredicate", "fields": {"state": "WinState"}}] } ] } ] } ] }
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "components/quests/QuestModel.h"
#include "core/Fwd.h"

namespace Components {

// The content's entity container of a key, or null.
using QuestContainerLookup = std::function<ZEMTFramework::Engine::EntityContainer*(const std::string& key)>;
// A predicate from its content form; a bad form throws a ContentFieldError
// naming the member inside the form ("type", "fields.state").
using QuestPredicateReader =
    std::function<std::shared_ptr<ZEMTFramework::Engine::PredicateBluePrint>(const nlohmann::json& form)>;

// Without a predicate reader a file that names predicates is refused.
std::shared_ptr<QuestsHolderBluePrint> ReadQuestsHolder(const std::string& key, const nlohmann::json& json,
                                                        const std::string& file, const QuestContainerLookup& containers,
                                                        const QuestPredicateReader& predicates = {});

}  // namespace Components
