/*
 * Builds a quests holder from JSON in two passes. The first walks stages, groups and quests, takes
 * their places in the lists as indices and gathers them in one flat asset set. The second fills in
 * the places of required quests and lets the IsValid methods build the nested arrays from that
 * set. The first error throws, so the caller gets a complete holder or none.
 */
#include "components/quests/QuestContent.h"

#include <initializer_list>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/base/IndexGenerator.h"
#include "core/blueprints/BluePrint.h"
#include "core/blueprints/BluePrintFields.h"
#include "core/bridge/EntityContainer.h"
#include "core/bridge/EntityContainerContent.h"

namespace Components {

namespace {

using nlohmann::json;
using ZEMTFramework::Engine::ContentError;

// The state of one read. The first three members refer to the caller's arguments, so a reader must
// not outlive them; the other two fill up during Read, so each file needs a new reader.
struct QuestFileReader {
    const std::string& file;
    const QuestContainerLookup& containers;
    const QuestPredicateReader& predicateReader;
    QuestAssets assets;
    std::vector<std::shared_ptr<ZEMTFramework::Engine::PredicateBluePrint>> readPredicates;

    [[noreturn]] void Fail(const std::string& field, const std::string& message) const {
        throw ContentError(file, field, message);
    }
    // Refuses a misspelt member instead of ignoring it. An unknown "Foo" in "QuestStages[0]" is
    // reported as "QuestStages[0].Foo", and at the top level as "Foo".
    void Only(const json& j, const std::string& at, std::initializer_list<const char*> names) const {
        if (!j.is_object()) Fail(at, "expected an object");
        for (const auto& [member, value] : j.items()) {
            bool known = false;
            for (const char* name : names) known = known || member == name;
            if (!known) Fail(at.empty() ? member : at + "." + member, "unknown field");
        }
    }
    // Null means the member is absent, which callers treat like an empty list; a member of another
    // type fails.
    const json* List(const json& j, const std::string& at, const char* member) const {
        if (!j.contains(member)) return nullptr;
        const json& list = j.at(member);
        if (!list.is_array()) Fail(Join(at, member), "expected a list");
        return &list;
    }
    static std::string Join(const std::string& at, const std::string& member) {
        return at.empty() ? member : at + "." + member;
    }
    // From "QuestStages[0]", "QuestsGroups" and 1 it makes "QuestStages[0].QuestsGroups[1]".
    static std::string Item(const std::string& at, const char* member, std::size_t i) {
        return Join(at, member) + "[" + std::to_string(i) + "]";
    }
    // A container of the content by key: its index is the key's name hash.
    ZEMTFramework::Engine::EntityContainer* Container(const json& value, const std::string& at) const {
        if (!value.is_string()) Fail(at, "expected a container key");
        ZEMTFramework::Engine::EntityContainer* container = containers ? containers(value.get<std::string>()) : nullptr;
        if (!container) Fail(at, "unknown container \"" + value.get<std::string>() + "\"");
        return container;
    }

    // The result holds plain pointers. The owning ones collect in readPredicates, which Read hands
    // to the holder at the end, so the pointers stay valid while the holder keeps them.
    Predicates ReadPredicates(const json& j, const std::string& at) {
        Predicates out;
        const json* list = List(j, at, "Predicates");
        if (!list) return out;
        // An empty list needs no reader and passes.
        if (!list->empty() && !predicateReader) Fail(Join(at, "Predicates"), "predicates cannot be read here");
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string field = Item(at, "Predicates", i);
            std::shared_ptr<ZEMTFramework::Engine::PredicateBluePrint> predicate;
            try {
                predicate = predicateReader((*list)[i]);
            } catch (const ZEMTFramework::Engine::ContentFieldError& e) {
                // The caught error knows only the member inside the form; the form's place and the
                // file name are added here.
                Fail(e.Nested(field).Field, e.Message);
            }
            if (!predicate) Fail(field, "expected a predicate");
            out.push_back(predicate.get());
            readPredicates.push_back(std::move(predicate));
        }
        return out;
    }

    std::shared_ptr<QuestData> ReadData(const json& j, const std::string& at, const QuestGroupInfo& group,
                                        std::size_t index) {
        Only(j, at, {"QuestContainer", "IsManualyStarted", "RequiredQuestsForStart", "Predicates"});
        if (!j.contains("QuestContainer")) Fail(Join(at, "QuestContainer"), "a quest needs its container");
        // A value that is not a string gives an empty key here, and the Container call below then
        // refuses it with the field's name.
        const std::string key = j.at("QuestContainer").is_string() ? j.at("QuestContainer").get<std::string>() : "";
        auto data = std::make_shared<QuestData>(key.empty() ? file + "#" + std::to_string(index) : key);
        data->Container = Container(j.at("QuestContainer"), Join(at, "QuestContainer"));
        data->QuestContainer.assetGUID = key;
        // The order here is holder, stage, group, container, while QuestGroupInfo is filled as
        // group, stage, holder. Mixing the two up would file the quest under another group.
        data->QuestDataInfo = {group.QuestsHolderIndex, group.QuestStageIndex, group.QuestGroupIndex,
                               ZEMTFramework::Core::IndexGenerator::GetIndexForType(key)};
        if (j.contains("IsManualyStarted")) {
            if (!j.at("IsManualyStarted").is_boolean()) Fail(Join(at, "IsManualyStarted"), "expected true or false");
            data->IsManualyStarted = j.at("IsManualyStarted").get<bool>();
        }
        if (const json* required = List(j, at, "RequiredQuestsForStart"))
            for (std::size_t i = 0; i < required->size(); ++i) {
                const std::string field = Item(at, "RequiredQuestsForStart", i);
                // Called only for its checks: it refuses a value that is not a string, or an
                // unknown key, before the key is hashed.
                Container((*required)[i], field);
                RequiredQuest quest;
                quest.QuestContainerIndex =
                    ZEMTFramework::Core::IndexGenerator::GetIndexForType((*required)[i].get<std::string>());
                // Makes the id known to RequiredQuest::IsValid, which otherwise accepts only ids
                // from the containers map.
                RequiredQuest::AddContentContainer(quest.QuestContainerIndex);
                data->RequiredQuestsForStart.push_back(quest);
            }
        data->Predicates = ReadPredicates(j, at);
        RequiredQuest::AddContentContainer(data->QuestDataInfo.QuestContainerIndex);
        return data;
    }

    std::shared_ptr<QuestsHolderBluePrint> Read(const std::string& key, const json& j) {
        Only(j, "", {"QuestsHolderIndex", "QuestStages"});
        auto holder = std::make_shared<QuestsHolderBluePrint>(key);
        if (j.contains("QuestsHolderIndex")) {
            if (!j.at("QuestsHolderIndex").is_number_integer()) Fail("QuestsHolderIndex", "expected an integer");
            holder->QuestsHolderIndex = j.at("QuestsHolderIndex").get<int>();
        }
        // A file without stages skips the loop and is refused by the holder's check at the end.
        const json* stages = List(j, "", "QuestStages");
        for (std::size_t s = 0; stages && s < stages->size(); ++s) {
            const std::string at = Item("", "QuestStages", s);
            Only((*stages)[s], at, {"QuestsGroups", "Predicates"});
            // With the key "MainQuests" the first stage is named "MainQuests.stage0".
            auto stage = std::make_shared<QuestStage>(key + ".stage" + std::to_string(s));
            stage->QuestStageInfo = {static_cast<int>(s), holder->QuestsHolderIndex};
            stage->Predicates = ReadPredicates((*stages)[s], at);
            const json* groups = List((*stages)[s], at, "QuestsGroups");
            for (std::size_t g = 0; groups && g < groups->size(); ++g) {
                const std::string groupAt = Item(at, "QuestsGroups", g);
                Only((*groups)[g], groupAt, {"QuestDatas", "Predicates"});
                auto group = std::make_shared<QuestGroup>(stage->name() + ".group" + std::to_string(g));
                // The second group of the first stage of holder 0 gets {1, 0, 0}. These numbers
                // are what the group's and the stage's IsValid match on later.
                group->GroupQuestInfo = {static_cast<int>(g), static_cast<int>(s), holder->QuestsHolderIndex};
                group->Predicates = ReadPredicates((*groups)[g], groupAt);
                const json* datas = List((*groups)[g], groupAt, "QuestDatas");
                for (std::size_t d = 0; datas && d < datas->size(); ++d)
                    assets.Datas.push_back(
                        ReadData((*datas)[d], Item(groupAt, "QuestDatas", d), group->GroupQuestInfo, d));
                assets.Groups.push_back(group);
            }
            assets.Stages.push_back(stage);
        }
        // A required quest of this holder carries its place, as the editor
        // copies it from the quest's container.
        for (const auto& data : assets.Datas)
            for (RequiredQuest& required : data->RequiredQuestsForStart)
                for (const auto& other : assets.Datas)
                    if (other->QuestDataInfo.QuestContainerIndex == required.QuestContainerIndex) {
                        // Done after the whole file is read, so a quest may require one that
                        // stands further down. A required quest of another holder matches nothing
                        // here and keeps the info it was created with.
                        required.QuestDataInfo = other->QuestDataInfo;
                        break;
                    }
        // The editor's checks, in its order: groups, then stages, then the holder.
        for (const auto& group : assets.Groups)
            if (!group->IsValid(assets)) Fail("QuestStages", "group " + group->name() + " has no quest");
        // A stage's check needs the QuestDatas filled by the group checks above, and the holder's
        // check needs the QuestsGroups filled here. In another order a good file would be refused.
        for (const auto& stage : assets.Stages)
            if (!stage->IsValid(assets)) Fail("QuestStages", "stage " + stage->name() + " has no group");
        if (!holder->IsValid(assets)) Fail("QuestStages", "the holder has no stage");
        // Moving the owners keeps the predicates at the same addresses, so the pointers in stages,
        // groups and quests still hold.
        holder->ContentPredicates = std::move(readPredicates);
        return holder;
    }
};

}  // namespace

std::shared_ptr<QuestsHolderBluePrint> ReadQuestsHolder(const std::string& key, const nlohmann::json& json,
                                                        const std::string& file, const QuestContainerLookup& containers,
                                                        const QuestPredicateReader& predicates) {
    // The flat asset set ends with the reader; the stages, groups and quests live on through the
    // shared pointers placed in the holder's arrays.
    QuestFileReader reader{file, containers, predicates, {}, {}};
    return reader.Read(key, json);
}

}  // namespace Components
