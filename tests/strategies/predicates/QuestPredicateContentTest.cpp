// The predicates of a quests holder file: a stage's and a group's
// activation conditions and a quest's completion test, read in their
// content form, kept alive by the holder, and a bad one names the file and
// the field down to the member of the form.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "components/quests/QuestContent.h"
#include "components/quests/QuestModel.h"
#include "core/base/IndexGenerator.h"
#include "core/bridge/EntityContainer.h"
#include "core/bridge/EntityContainerContent.h"
#include "core/types/StaticRegistries.h"
#include "engine/base/Log.h"
#include "strategies/predicates/Predicates.h"
#include "strategies/predicates/QuestPredicateContent.h"

namespace {

class QuestPredicateContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The registries are static and shared by the whole test program. They are reset both
        // before and after each test, so neither earlier tests nor later ones see this one's
        // state.
        ZEMTFramework::Core::StaticRegistries::ResetAll();
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        container = std::make_unique<ZEMTFramework::Engine::EntityContainer>();
        // The name matches the one key that the lookup in Read knows.
        container->SetName("WinALevelQuest");
    }
    void TearDown() override {
        engine::Log::SetSink({});
        ZEMTFramework::Core::StaticRegistries::ResetAll();
    }
    // Parses the text and reads it as a holder under a fixed name and path. The lookup returns a
    // pointer that the fixture still owns, and null for any other key. With `withReader` false the
    // predicate reader is an empty one, as for a caller that doesn't support predicates.
    std::shared_ptr<Components::QuestsHolderBluePrint> Read(const std::string& text, bool withReader = true) {
        return Components::ReadQuestsHolder(
            "MainQuests", nlohmann::json::parse(text), "Quests/MainQuests.json",
            [this](const std::string& key) { return key == "WinALevelQuest" ? container.get() : nullptr; },
            withReader ? Strategies::QuestPredicatesFromContent() : Components::QuestPredicateReader{});
    }

    std::unique_ptr<ZEMTFramework::Engine::EntityContainer> container;
};

TEST_F(QuestPredicateContentTest, StageGroupAndQuestReadTheirOwnPredicatesWhichLiveWithTheHolder) {
    // Four predicates in all: one on the first stage, two on its group and one on its quest. The
    // second stage has none. The same predicate type appears at two levels with different timers,
    // so mixing up the levels would show.
    auto holder = Read(R"({ "QuestStages": [
        { "Predicates": [ { "type": "QuestManualStartPredicate" } ],
          "QuestsGroups": [ { "Predicates": [ { "type": "HasComponentPredicate",
                                                "fields": { "entityShouldContain": 1, "Index": "QuestTagComponent" } },
                                              { "type": "IsHaveTimerPredicate", "fields": { "TimerIndex": 7 } } ],
                              "QuestDatas": [ { "QuestContainer": "WinALevelQuest",
                                                "Predicates": [ { "type": "IsHaveTimerPredicate",
                                                                  "fields": { "TimerIndex": "Cooldown" } } ] } ] } ] },
        { "QuestsGroups": [ { "QuestDatas": [ { "QuestContainer": "WinALevelQuest" } ] } ] } ] })");
    // A copy is what each load of the holder hands out; the original goes.
    auto copy = std::make_shared<Components::QuestsHolderBluePrint>(*holder);
    // From here on the copy alone has to keep the predicates alive; everything below is read
    // through it.
    holder.reset();

    const Components::QuestStage& first = *copy->QuestStages[0];
    ASSERT_EQ(first.Predicates.size(), 1u);
    // Null entities will do, since neither of these two answers depends on who asks.
    EXPECT_FALSE(first.IsReady(nullptr, nullptr)) << "a manual-start condition never opens the stage";
    EXPECT_TRUE(copy->QuestStages[1]->IsReady(nullptr, nullptr)) << "no predicates: ready";

    const Components::QuestGroup& group = *first.QuestsGroups[0];
    ASSERT_EQ(group.Predicates.size(), 2u);
    // The cast gives null for any other predicate type, so the assertion after it checks the type
    // and also guards the field reads.
    auto* has = dynamic_cast<Strategies::HasComponentPredicate*>(group.Predicates[0]->GetPredicate());
    ASSERT_NE(has, nullptr);
    // The authored number 1 becomes NotContain.
    EXPECT_EQ(has->entityShouldContain, Strategies::HasComponentPredicate::Contains::NotContain);
    EXPECT_EQ(has->Index, ZEMTFramework::Core::IndexGenerator::GetIndexForType("QuestTagComponent"));
    auto* timer = dynamic_cast<Strategies::IsHaveTimerPredicate*>(group.Predicates[1]->GetPredicate());
    ASSERT_NE(timer, nullptr);
    // A number is taken as the id itself, whereas the name "Cooldown" further down is turned into
    // one by the type index.
    EXPECT_EQ(timer->TimerIndex, 7);

    const Components::QuestData& quest = *group.QuestDatas[0];
    ASSERT_EQ(quest.Predicates.size(), 1u);
    auto* own = dynamic_cast<Strategies::IsHaveTimerPredicate*>(quest.Predicates[0]->GetPredicate());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->TimerIndex, ZEMTFramework::Core::IndexGenerator::GetIndexForType("Cooldown"));
    // The holder's own list gathers the predicates of every level: 1 from the stage, 2 from the
    // group and 1 from the quest.
    EXPECT_EQ(copy->ContentPredicates.size(), 4u);
}

// One faulty holder. `name` becomes part of the test's name, so it must be unique and made of
// letters and digits. `field` is the full path expected in the error.
struct BadQuestPredicates {
    const char* name;
    const char* text;
    const char* field;
    bool withReader;
};

// Takes the container and Read from the fixture above, and adds the parameter.
class BadQuestPredicatesTest : public QuestPredicateContentTest,
                               public ::testing::WithParamInterface<BadQuestPredicates> {};

TEST_P(BadQuestPredicatesTest, NamesTheFileAndTheFieldInsideTheForm) {
    try {
        // The result is dropped on purpose, as reaching the next line already means failure.
        Read(GetParam().text, GetParam().withReader);
        FAIL() << "read without an error";
    } catch (const ZEMTFramework::Engine::ContentError& e) {
        EXPECT_EQ(e.File, "Quests/MainQuests.json");
        EXPECT_EQ(e.Field, GetParam().field) << e.what();
    }
}

// Builds a holder with one stage, one group and one quest from adjacent string literals.
// `groupExtra` stands before "QuestDatas" and so must end with a comma, while `questExtra` follows
// the container and must begin with one. Either may be "". Commas inside the raw strings don't
// split the macro's arguments, because each literal is a single token.
#define QUEST_IN_GROUP(groupExtra, questExtra) \
    R"({"QuestStages": [{"QuestsGroups": [{)" groupExtra \
    R"("QuestDatas": [{"QuestContainer": "WinALevelQuest")" questExtra R"(}]}]}]})"

// Each row becomes a test of its own, named after its first member. The paths show where reading
// stops: a Predicates value that is no list is reported at the list, a bare string at its element
// [0], and a missing type at `.type`. The NoReader row holds a valid form and still fails at
// Predicates, so conditions are not dropped silently when nothing can read them.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadQuestPredicatesTest,
    ::testing::Values(
        BadQuestPredicates{"UnknownType",
                           R"({"QuestStages": [{"Predicates": [{"type": "IsRainingPredicate"}],
                               "QuestsGroups": [{"QuestDatas": [{"QuestContainer": "WinALevelQuest"}]}]}]})",
                           "QuestStages[0].Predicates[0].type", true},
        BadQuestPredicates{"UnknownFieldOfTheType",
                           QUEST_IN_GROUP(R"("Predicates": [{"type": "IsHaveTimerPredicate",
                                                             "fields": {"Timer": 1}}], )",
                                          ""),
                           "QuestStages[0].QuestsGroups[0].Predicates[0].fields.Timer", true},
        BadQuestPredicates{"WrongKindOfValue", QUEST_IN_GROUP("", R"(, "Predicates": [{"type": "IsHaveTimerPredicate",
                                                                   "fields": {"TimerIndex": [1]}}])"),
                           "QuestStages[0].QuestsGroups[0].QuestDatas[0].Predicates[0].fields.TimerIndex", true},
        BadQuestPredicates{"NotAForm", QUEST_IN_GROUP("", R"(, "Predicates": ["IsHaveTimerPredicate"])"),
                           "QuestStages[0].QuestsGroups[0].QuestDatas[0].Predicates[0]", true},
        BadQuestPredicates{"NoType", QUEST_IN_GROUP(R"("Predicates": [{"fields": {}}], )", ""),
                           "QuestStages[0].QuestsGroups[0].Predicates[0].type", true},
        BadQuestPredicates{"NotAList",
                           R"({"QuestStages": [{"Predicates": {"type": "QuestManualStartPredicate"},
                               "QuestsGroups": [{"QuestDatas": [{"QuestContainer": "WinALevelQuest"}]}]}]})",
                           "QuestStages[0].Predicates", true},
        BadQuestPredicates{"NoReader", QUEST_IN_GROUP(R"("Predicates": [{"type": "QuestManualStartPredicate"}], )", ""),
                           "QuestStages[0].QuestsGroups[0].Predicates", false}),
    [](const ::testing::TestParamInfo<BadQuestPredicates>& info) { return std::string(info.param.name); });

#undef QUEST_IN_GROUP

}  // namespace
