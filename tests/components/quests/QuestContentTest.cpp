// Quests holders read from content files: stages, groups and quest datas take
// their places as indices, a quest names its container by key, the editor's
// checks run on the file, and what is wrong names the file and the field.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "components/quests/QuestComponents.h"
#include "components/quests/QuestContent.h"
#include "core/base/IndexGenerator.h"
#include "core/bridge/EntityContainer.h"
#include "core/bridge/EntityContainerContent.h"
#include "core/types/StaticRegistries.h"
#include "engine/base/Log.h"

namespace {

using Components::ReadQuestsHolder;
using ZEMTFramework::Core::IndexGenerator;

// The containers map plays the project's assets and log keeps what the checks report. A test calls
// Read with JSON text and looks at the holder it gives, or at the error it throws.
class QuestContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The registries are static, so they outlive a test. Resetting them here and in TearDown
        // keeps a container id made known by one read from counting as known in the next test; the
        // first test needs an id that is still unknown.
        ZEMTFramework::Core::StaticRegistries::ResetAll();
        // The text arrives as a string_view, so it is copied into a string that stays valid after
        // the call.
        engine::Log::SetSink([this](engine::LogLevel, std::string_view text) { log.emplace_back(text); });
        for (const char* key : {"WinALevelQuest", "CollectCoinsQuest"}) {
            auto container = std::make_unique<ZEMTFramework::Engine::EntityContainer>();
            container->SetName(key);
            containers[key] = std::move(container);
        }
    }
    void TearDown() override {
        // The sink holds this, so it must be replaced before the fixture is destroyed.
        engine::Log::SetSink({});
        ZEMTFramework::Core::StaticRegistries::ResetAll();
    }
    // Parses the text and hands it to the reader with a holder name, a file name and a lookup. The
    // names matter to the expectations: "MainQuests" turns up in the logged messages and the path
    // in ContentError::File. Malformed JSON would throw from parse instead, as a different
    // exception type.
    std::shared_ptr<Components::QuestsHolderBluePrint> Read(const std::string& text) {
        return ReadQuestsHolder("MainQuests", nlohmann::json::parse(text), "Quests/MainQuests.json",
                                [this](const std::string& key) -> ZEMTFramework::Engine::EntityContainer* {
                                    auto it = containers.find(key);
                                    // Uses find and not operator[], which would insert an empty
                                    // entry for an unknown key. The null answer is what the "Nope"
                                    // cases turn into an error.
                                    return it == containers.end() ? nullptr : it->second.get();
                                });
    }

    // Owns the containers. The holder's quests give back these same addresses, so the tests
    // compare raw pointers with get().
    std::map<std::string, std::unique_ptr<ZEMTFramework::Engine::EntityContainer>> containers;
    std::vector<std::string> log;
};

TEST_F(QuestContentTest, PlacesAreIndicesAndAQuestNamesItsContainerWhoseIdsCountAsKnown) {
    // Taking an index from a name does not make that id known to the validity test, as the check
    // on unknown shows. The same two indices are expected later in the places read from the file.
    const int coins = IndexGenerator::GetIndexForType("CollectCoinsQuest");
    const int win = IndexGenerator::GetIndexForType("WinALevelQuest");
    Components::RequiredQuest unknown;
    unknown.QuestContainerIndex = win;
    EXPECT_FALSE(unknown.IsValid()) << "a container id is known only once content names it";

    // CollectCoinsQuest stands at stage 0 group 0 and again at stage 1 group 0, while
    // WinALevelQuest stands at stage 1 group 1 and requires the former.
    auto holder = Read(R"({ "QuestsHolderIndex": 2, "QuestStages": [
        { "QuestsGroups": [ { "QuestDatas": [ { "QuestContainer": "CollectCoinsQuest" } ] } ] },
        { "QuestsGroups": [ { "QuestDatas": [ { "QuestContainer": "CollectCoinsQuest", "IsManualyStarted": true } ] },
                            { "QuestDatas": [ { "QuestContainer": "WinALevelQuest",
                                                "RequiredQuestsForStart": ["CollectCoinsQuest"] } ] } ] } ] })");
    ASSERT_EQ(holder->QuestStages.size(), 2u);
    ASSERT_EQ(holder->QuestStages[1]->QuestsGroups.size(), 2u);
    Components::QuestData* found = nullptr;
    // The place reads holder, stage, group, container: holder 2, second stage, second group.
    ASSERT_TRUE(holder->TryGetQuestData({2, 1, 1, win}, found));
    EXPECT_EQ(found->Container, containers["WinALevelQuest"].get());
    EXPECT_EQ(found->QuestContainer.assetGUID, "WinALevelQuest");
    EXPECT_FALSE(found->IsManualyStarted);
    ASSERT_EQ(found->RequiredQuestsForStart.size(), 1u);
    EXPECT_EQ(found->RequiredQuestsForStart[0].QuestContainerIndex, coins);
    // The required key fits two places, {2, 0, 0} and {2, 1, 0}; the first one in the file is the
    // one recorded.
    EXPECT_EQ(found->RequiredQuestsForStart[0].QuestDataInfo, (Components::QuestDataInfo{2, 0, 0, coins}))
        << "a required quest of the holder carries its place, so the history can answer for it";
    EXPECT_TRUE(found->IsValid());
    ASSERT_TRUE(holder->TryGetQuestData({2, 1, 0, coins}, found));
    EXPECT_TRUE(found->IsManualyStarted);
    // A stage's record puts its own index first and the holder second, the reverse of a quest's
    // place, so {0, 2} is stage 0 of holder 2.
    EXPECT_EQ(holder->QuestStages[0]->QuestStageInfo, (Components::QuestStageInfo{0, 2}));

    // The required-quest test accepts the content's containers.
    EXPECT_TRUE(unknown.IsValid());
    Components::QuestInfoComponent info;
    info.RequiredQuestsForStart = holder->QuestStages[1]->QuestsGroups[1]->QuestDatas[0]->RequiredQuestsForStart;
    EXPECT_TRUE(info.IsValid());
    // Changes the component's own copy of the list; the holder's quest keeps its valid index.
    info.RequiredQuestsForStart[0].QuestContainerIndex = 12345;
    EXPECT_FALSE(info.IsValid());

    // A content quest gives its container without a load.
    auto task = holder->QuestStages[0]->QuestsGroups[0]->QuestDatas[0]->GetContainer();
    // No frame has run since the call, so the task must have been complete when it was returned.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), containers["CollectCoinsQuest"].get());
}

// One broken file and the error expected from it. The name becomes part of the test's name, so it
// may hold only letters, digits and underscores; field is compared whole, including the array
// indices.
struct BadQuestFile {
    const char* name;
    const char* text;
    const char* field;
    const char* logged;  // the editor check's message, or empty
};

class BadQuestFileTest : public QuestContentTest, public ::testing::WithParamInterface<BadQuestFile> {};

TEST_P(BadQuestFileTest, NamesTheFileAndTheField) {
    try {
        Read(GetParam().text);
        // Reached only when Read returns normally. An exception of another type is not caught here
        // and fails the test through the framework.
        FAIL() << "read without an error";
    } catch (const ZEMTFramework::Engine::ContentError& e) {
        EXPECT_EQ(e.File, "Quests/MainQuests.json");
        // A wrong key or value is named by its full path. An empty list found by the editor's
        // check is reported as plain "QuestStages" at whatever depth it lies, so those cases also
        // look for the logged message, which names the level, such as MainQuests.stage0.group0.
        EXPECT_EQ(e.Field, GetParam().field);
    }
    if (*GetParam().logged) {
        bool seen = false;
        // Searches for a part of any line, so other messages around it and text before or after it
        // do not matter.
        for (const auto& line : log) seen = seen || line.find(GetParam().logged) != std::string::npos;
        EXPECT_TRUE(seen) << GetParam().logged;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadQuestFileTest,
    ::testing::Values(
        BadQuestFile{"UnknownContainer",
                     R"({"QuestStages": [{"QuestsGroups": [{"QuestDatas": [{"QuestContainer": "Nope"}]}]}]})",
                     "QuestStages[0].QuestsGroups[0].QuestDatas[0].QuestContainer", ""},
        BadQuestFile{"UnknownField", R"({"QuestStages": [{"Groups": []}]})", "QuestStages[0].Groups", ""},
        BadQuestFile{"RequiredUnknown",
                     R"({"QuestStages": [{"QuestsGroups": [{"QuestDatas": [{"QuestContainer": "WinALevelQuest",
                        "RequiredQuestsForStart": ["Nope"]}]}]}]})",
                     "QuestStages[0].QuestsGroups[0].QuestDatas[0].RequiredQuestsForStart[0]", ""},
        BadQuestFile{"NoStages", R"({"QuestsHolderIndex": 0})", "QuestStages",
                     "we dont have any quests stages in MainQuests"},
        BadQuestFile{"EmptyStage", R"({"QuestStages": [{"QuestsGroups": []}]})", "QuestStages",
                     "stage: we dont have any group in MainQuests.stage0"},
        BadQuestFile{"EmptyGroup", R"({"QuestStages": [{"QuestsGroups": [{"QuestDatas": []}]}]})", "QuestStages",
                     "we dont have any quest datas in MainQuests.stage0.group0"},
        BadQuestFile{"ManualNotAFlag",
                     R"({"QuestStages": [{"QuestsGroups": [{"QuestDatas": [{"QuestContainer": "WinALevelQuest",
                        "IsManualyStarted": 1}]}]}]})",
                     "QuestStages[0].QuestsGroups[0].QuestDatas[0].IsManualyStarted", ""}),
    [](const ::testing::TestParamInfo<BadQuestFile>& info) { return std::string(info.param.name); });

}  // namespace
