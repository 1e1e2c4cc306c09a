// Editor validation of the quest assets: the holder, its stages and groups
// rebuild their arrays from the project's quest assets and report what is
// out of place; the holder components and quest data check their references.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "components/quests/QuestComponents.h"
#include "components/quests/QuestModel.h"
#include "core/base/Exceptions.h"
#include "core/bridge/EntityContainersMap.h"
#include "engine/base/Log.h"

namespace QuestValidationTest {
namespace {

using namespace Components;

// Keeps its own copy of the text, because the sink receives a view.
struct Logged {
    engine::LogLevel level;
    std::string text;
};

// Stage, Group and Data put named assets into the project's lists with nothing but their indices
// set. The arrays linking them stay empty until a test calls IsValid, which gathers the level
// below from those lists, so the order of these calls decides the outcome.
class QuestValidationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            log.push_back({level, std::string(text)});
        });
    }
    // Drops the lambda that points at this fixture before the fixture goes away.
    void TearDown() override { engine::Log::SetSink({}); }

    // The default holder 0 matches a holder blueprint whose index is left untouched.
    std::shared_ptr<QuestStage> Stage(const std::string& name, int stage, int holder = 0) {
        auto s = std::make_shared<QuestStage>(name);
        s->QuestStageInfo = {stage, holder};
        assets.Stages.push_back(s);
        return s;
    }
    std::shared_ptr<QuestGroup> Group(const std::string& name, int group, int stage, int holder = 0) {
        auto g = std::make_shared<QuestGroup>(name);
        g->GroupQuestInfo = {group, stage, holder};
        assets.Groups.push_back(g);
        return g;
    }
    // The arguments run group, stage, container, holder, but the place is stored holder first:
    // Data("q3", 1, 1, 13) becomes {0, 1, 1, 13}.
    std::shared_ptr<QuestData> Data(const std::string& name, int group, int stage, int container, int holder = 0) {
        auto d = std::make_shared<QuestData>(name);
        d->QuestDataInfo = {holder, stage, group, container};
        assets.Datas.push_back(d);
        return d;
    }
    // Looks at the last line alone, so call it right after the check that logs. The assertion
    // guards back() on an empty log, and on failure it leaves this helper, not the calling test.
    void ExpectLog(engine::LogLevel level, const std::string& text) {
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back().text, text);
        EXPECT_EQ(log.back().level, level);
    }

    QuestAssets assets;
    std::vector<Logged> log;
};

TEST_F(QuestValidationTest, AWellFormedHolderPlacesEveryStageAndGroupAtItsIndex) {
    QuestsHolderBluePrint holder("Daily");
    // Registered out of order on purpose: the slot must come from the index and not from the
    // position in the list.
    Stage("Second", 1);
    Stage("First", 0);
    Stage("OtherHolder", 0, 7);
    Group("B1", 1, 1);
    Group("B0", 0, 1);
    Group("A0", 0, 0);
    Data("q1", 0, 0, 11);
    Data("q2", 0, 0, 12);
    Data("q3", 1, 1, 13);
    Data("q4", 0, 1, 14);
    Data("elsewhere", 0, 0, 15, 7);
    EXPECT_FALSE(holder.IsValid(assets));  // groups not gathered yet: the stages are empty
    log.clear();
    // Works from the bottom up. Groups collect their quests first, then stages collect groups,
    // then the holder collects stages, as a parent is refused while a child is still empty.
    for (auto& g : assets.Groups) ASSERT_TRUE(g->IsValid(assets)) << g->name();
    for (auto& s : assets.Stages) {
        // OtherHolder has no groups, so its own check would fail; the holder must pass all the
        // same, since that stage belongs to holder 7.
        if (s->name() != "OtherHolder") {
            ASSERT_TRUE(s->IsValid(assets)) << s->name();
        }
    }
    ASSERT_TRUE(holder.IsValid(assets));
    EXPECT_TRUE(log.empty());
    ASSERT_EQ(holder.QuestStages.size(), 2u);
    EXPECT_EQ(holder.QuestStages[0]->name(), "First");
    EXPECT_EQ(holder.QuestStages[1]->name(), "Second");
    ASSERT_EQ(holder.QuestStages[1]->QuestsGroups.size(), 2u);
    EXPECT_EQ(holder.QuestStages[1]->QuestsGroups[0]->name(), "B0");
    EXPECT_EQ(holder.QuestStages[1]->QuestsGroups[1]->name(), "B1");
    const auto& datas = holder.QuestStages[0]->QuestsGroups[0]->QuestDatas;
    ASSERT_EQ(datas.size(), 2u);  // in the assets' order, the other holder's quest left out
    EXPECT_EQ(datas[0]->name(), "q1");
    EXPECT_EQ(datas[1]->name(), "q2");
    QuestData* found = nullptr;
    // Holder 0, stage 1, group 1, container 13 is q3, the third quest registered and so Datas[2].
    EXPECT_TRUE(holder.TryGetQuestData({0, 1, 1, 13}, found));
    EXPECT_EQ(found, assets.Datas[2].get());
}

TEST_F(QuestValidationTest, HolderFaultsAreWarnedAndRefused) {
    {
        // Each block takes a new holder, while the stages added between the blocks stay in the
        // assets and build up the next fault.
        QuestsHolderBluePrint holder("Empty");
        EXPECT_FALSE(holder.IsValid(assets));
        ExpectLog(engine::LogLevel::Warning, "we dont have any quests stages in Empty");
    }
    Stage("Lonely", 0);
    {
        QuestsHolderBluePrint holder("Main");
        EXPECT_FALSE(holder.IsValid(assets));
        ExpectLog(engine::LogLevel::Warning, "we dont have groups in Lonely");
    }
    // Both stages claim slot 0. Lonely was registered first and keeps it, so the message names
    // Lonely as the occupant and Twin as the one refused.
    Stage("Twin", 0);
    {
        QuestsHolderBluePrint holder("Main");
        EXPECT_FALSE(holder.IsValid(assets));
        ExpectLog(engine::LogLevel::Warning, "this slot is busy by Lonely we try put here 0 Twin");
    }
    // Two stages give slots 0 and 1, so index 5 has no place. Unlike a stage, which grows its
    // group array, the holder throws.
    assets.Stages[1]->QuestStageInfo.QuestStageIndex = 5;  // past the two slots
    {
        QuestsHolderBluePrint holder("Main");
        EXPECT_THROW(holder.IsValid(assets), ZEMTFramework::Core::ArgumentOutOfRangeException);
    }
}

TEST_F(QuestValidationTest, StageFaultsAreLoggedAndRefused) {
    auto stage = Stage("Chapter", 0);
    EXPECT_FALSE(stage->IsValid(assets));
    ExpectLog(engine::LogLevel::Warning, "stage: we dont have any group in Chapter");

    // A group beyond the count grows the array, leaving a hole before it.
    auto g2 = Group("G2", 2, 0);
    Data("q", 2, 0, 1);
    // The group gathers its quest first, so that the refusal that follows comes from the hole and
    // not from an empty group.
    ASSERT_TRUE(g2->IsValid(assets));
    EXPECT_FALSE(stage->IsValid(assets));
    ExpectLog(engine::LogLevel::Error, "stage: we have null group at here ");
    EXPECT_EQ(stage->QuestsGroups.size(), 3u);

    // These two fill the holes, which lets the check go on to the next fault. Both lack quests,
    // and G0 is named because it comes first.
    auto g0 = Group("G0", 0, 0);
    auto g1 = Group("G1", 1, 0);
    EXPECT_FALSE(stage->IsValid(assets));  // G0 has not gathered its quests
    ExpectLog(engine::LogLevel::Warning, "stage: we dont have quests in group in G0");

    Data("q0", 0, 0, 2);
    Data("q1", 1, 0, 3);
    ASSERT_TRUE(g0->IsValid(assets));
    ASSERT_TRUE(g1->IsValid(assets));
    // The same stage has been checked several times by now. That it passes shows that groups
    // placed by an earlier run do not make their slots busy for the next.
    EXPECT_TRUE(stage->IsValid(assets));

    // Slot 1 is already taken by G1, and the message gives the occupant, the slot and then the
    // newcomer.
    Group("G1bis", 1, 0);
    EXPECT_FALSE(stage->IsValid(assets));
    ExpectLog(engine::LogLevel::Error, "stage: this slot is busy by G1 we try put here 1 G1bis");
}

TEST_F(QuestValidationTest, AGroupWithoutQuestsIsWarned) {
    auto group = Group("Quiet", 0, 0);
    // Each stray differs from the group's place in one part, the first in the stage and the second
    // in the holder. Matching on the group index alone would collect both.
    Data("wrongStage", 0, 1, 1);
    Data("wrongHolder", 0, 0, 1, 3);
    EXPECT_FALSE(group->IsValid(assets));
    ExpectLog(engine::LogLevel::Warning, "we dont have any quest datas in Quiet");
    EXPECT_TRUE(group->QuestDatas.empty());
}

TEST_F(QuestValidationTest, ReferencesNeedAnAssetId) {
    QuestData data("Collect");
    EXPECT_FALSE(data.IsValid());
    ExpectLog(engine::LogLevel::Warning, "we dont have valid quest container Collect");
    // A filled id is enough for this check; no container of that name exists in the test's assets.
    data.QuestContainer.assetGUID = "CollectQuest";
    EXPECT_TRUE(data.IsValid());

    // No reference, a reference without an id, one with an id: for both holders.
    QuestsHolderComponent holder;
    DailyQuestsHolderComponent daily;
    // Base pointers let both components go through the same steps, and the paired name is the
    // ending expected in each message.
    const std::pair<BaseQuestsHolderComponent*, std::string> holders[] = {{&holder, "QuestsHolderComponent"},
                                                                          {&daily, "DailyQuestsHolderComponent"}};
    for (const auto& [h, name] : holders) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(h->IsValid());
        ExpectLog(engine::LogLevel::Warning, "we dont have reference on " + name);
        // Sets a reference that is present but has an empty id, which gets a different message
        // from having no reference.
        h->QuestsHolderBluePrintReference = engine::AssetReference{};
        EXPECT_FALSE(h->IsValid());
        ExpectLog(engine::LogLevel::Warning, "we dont have valid asset reference on " + name);
        h->QuestsHolderBluePrintReference->assetGUID = "DailyQuests";
        EXPECT_TRUE(h->IsValid());
    }
}

TEST_F(QuestValidationTest, RequiredQuestsMustNameKnownContainers) {
    using ZEMTFramework::Core::EntityContainersMap;
    QuestInfoComponent info;
    EXPECT_TRUE(info.IsValid());  // none required
    // Player is an id from the generated map and is accepted without any content having been read.
    // The two entries after it are not known, and the order matters since the first of them is the
    // one reported.
    info.RequiredQuestsForStart.push_back({{0, 0, 0, EntityContainersMap::Player}, EntityContainersMap::Player});
    info.RequiredQuestsForStart.push_back({{}, 12345});
    info.RequiredQuestsForStart.push_back({{}, 999});
    EXPECT_TRUE(info.RequiredQuestsForStart[0].IsValid());
    // Empties the log so that the count below covers this one check.
    log.clear();
    EXPECT_FALSE(info.IsValid());
    ASSERT_EQ(log.size(), 1u);  // stops at the first unknown one
    ExpectLog(engine::LogLevel::Error, "we have invalid id 12345");
}

}  // namespace
}  // namespace QuestValidationTest
