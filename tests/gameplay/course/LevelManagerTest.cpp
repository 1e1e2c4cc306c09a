// Course generation: part shape, turns, saved progress and the fall reference.
#include <gtest/gtest.h>

#include <cmath>

#include "MorvaneFramework/variables/GlobalData.h"
#include "MorvaneFramework/variables/Leaderboard.h"
#include "gameplay/course/LevelProgress.h"
#include "support/CourseTestKit.h"

namespace {

using Parkour::LevelManager;

// Creates level managers with small, fixed settings and inspects the checkpoints and elements they
// build. The callback given to MakeManager adjusts the manager before the course is built;
// invoking onPlayerFinished then ends the part, which saves the progress and builds the next one.
// Progress lives in the fixture's saver, so a test can plant a saved text before creating a
// manager, or create a second manager that goes on from the first one's save. Setting the minimum
// and maximum element count to the same number fixes the length of a part.
class LevelManagerTest : public TestSupport::CourseFixture {};

// Counts updates and leaves the other operations empty, so the test needs no real leaderboard.
class CountingBoard : public MorvaneFramework::Leaderboard {
public:
    int updates = 0;
    void Update() override { ++updates; }
    void SetScore(int) override {}
    void AddScore(int) override {}
    int GetScore() override { return 0; }
};

TEST_F(LevelManagerTest, TheLevelStartUpdatesTheConfiguredLeaderboardsAndSkipsUnknownIds) {
    auto& assets = MorvaneFramework::ScriptableAssets::Current();
    auto* board = assets.Add<CountingBoard>("DailyBoard");
    auto* map = assets.Add<MorvaneFramework::Leaderboards>("Leaderboards");
    map->Map["Daily"] = board;
    assets.Get<MorvaneFramework::GameConfiguration>(MorvaneFramework::GlobalData::CONFIG_PATH)->leaderboards = map;
    // The configuration has just been given its leaderboards; dropping the global instance makes
    // the next access start from the changed configuration.
    MorvaneFramework::GlobalData::Reset();
    ZEMTFramework::Core::Random::Seed(5);
    // The unknown id comes first on purpose of the check: if it ended the loop over the list,
    // "Daily" would never be updated and the count would stay 0.
    LevelManager* m = MakeManager([](LevelManager& l) { l.levelLeaderboardsList = {"Unknown", "Daily"}; });
    ASSERT_TRUE(m->Started());
    EXPECT_EQ(board->updates, 1);
    EXPECT_EQ(MorvaneFramework::GlobalData::Instance().FindLeaderboard("Unknown"), nullptr);
}

TEST_F(LevelManagerTest, OneElementPartsHaveOneCheckpointAndNoOrdinaryOne) {
    ZEMTFramework::Core::Random::Seed(5);
    LevelManager* m = MakeManager([](LevelManager& l) {
        l.partElementsCountMin = 1;
        l.partElementsCountMax = 1;
    });
    ASSERT_TRUE(m->Started());
    // The total leaves out the start checkpoint: the list holds two, start and end, but the player
    // has only one left to reach.
    EXPECT_EQ(totalCheckpoints->Value(), 1);
    ASSERT_EQ(m->currentCheckpointList.size(), 2u);
    EXPECT_EQ(m->currentElementList.size(), 1u);
    for (const auto& c : m->currentCheckpointList) EXPECT_TRUE(c->finalCheckpoint);
    // The start checkpoint leads to the element, the element to the end one.
    EXPECT_EQ(m->currentCheckpointList[0]->nextElement, m->currentElementList[0]);
    EXPECT_EQ(m->currentElementList[0]->nextCheckpoint, m->currentCheckpointList[1]);
}

TEST_F(LevelManagerTest, SegmentOfThreeTurnsAtTheThirdCheckpointAndBackThreeLater) {
    ZEMTFramework::Core::Random::Seed(11);
    LevelManager* m = MakeManager([](LevelManager& l) {
        l.partElementsCountMin = 7;
        l.partElementsCountMax = 7;
        l.oneDirectionSegmentLenght = 3;
    });
    // Seven elements need eight checkpoints: index 0 and 7 are the big ones, 1 to 6 the ordinary
    // ones.
    ASSERT_EQ(m->currentCheckpointList.size(), 8u);
    auto yaw = [&](std::size_t i) {
        const glm::vec3 f = m->currentCheckpointList[i]->transform()->forward();
        // Yaw in whole degrees, measured from +z: a forward vector of (0,0,1) gives 0 and (1,0,0)
        // gives 90. Rounding hides small float errors from the rotations.
        return std::lround(glm::degrees(std::atan2(f.x, f.z)));
    };
    EXPECT_EQ(yaw(1), 0);
    EXPECT_EQ(yaw(2), 0);
    // The absolute value accepts a turn to either side; the checks that follow require the next
    // two checkpoints to keep the side that was chosen.
    EXPECT_EQ(std::abs(yaw(3)), 90) << "the third ordinary checkpoint turns";
    EXPECT_EQ(yaw(4), yaw(3));
    EXPECT_EQ(yaw(5), yaw(3));
    EXPECT_EQ(yaw(6), 0) << "three checkpoints later the course is back on the forward axis";
    EXPECT_EQ(m->direction, Parkour::LevelDirection::FORWARD);
    // Each element starts where the checkpoint before it ends.
    for (std::size_t i = 0; i < m->currentElementList.size(); ++i) {
        const auto& c = m->currentCheckpointList[i];
        EXPECT_LT(glm::length(m->currentElementList[i]->transform()->position() - c->EndPoint->position()), 1e-4f);
    }
}

TEST_F(LevelManagerTest, SavedProgressHasTheRecordShapeAndRebuildsTheSameElements) {
    auto three = [](LevelManager& l) {
        l.partElementsCountMin = 3;
        l.partElementsCountMax = 3;
    };
    ZEMTFramework::Core::Random::Seed(3);
    LevelManager* first = MakeManager(three);
    EXPECT_EQ(Names(first->currentElementList),
              (std::vector<std::string>{"ElementBridge (Clone)", "ElementRamp (Clone)", "ElementSpheres (Clone)"}));
    onPlayerFinished->Invoke();
    std::string saved;
    ASSERT_TRUE(saver->TryGetString("LevelProgress_World", saved));
    // Each kind was used once, so its index went from 0 to 1. The second part already exists when
    // this text is read, yet its three elements are not counted in it: the record describes the
    // state from which that part was drawn.
    EXPECT_EQ(
        saved,
        R"({"elementsIndexMap":{"_serializedList":[{"Key":7,"Value":1},{"Key":15,"Value":1},{"Key":8,"Value":1}]},)"
        R"("elementsCompletedMap":{"_serializedList":[{"Key":7,"Value":false},{"Key":15,"Value":false},{"Key":8,"Value":false}]}})");
    bool finished = false;
    EXPECT_TRUE(saver->TryGetBool("World_WAS_FINISHED", finished) && finished);
    EXPECT_TRUE(Logged("Saved data " + saved));
    const auto secondPart = Names(first->currentElementList);
    EXPECT_EQ(secondPart[0], "ElementBlocks (Clone)");

    // A new run on the same save builds the part the first run went on with.
    engine->scene().Clear();
    ZEMTFramework::Core::Random::Seed(3);
    LevelManager* again = MakeManager(three);
    EXPECT_TRUE(again->wasFinished);
    // Starting from the saved indices gives the second part again, not the bridge, ramp and
    // spheres that the default progress gave for the same seed.
    EXPECT_EQ(Names(again->currentElementList), secondPart);
}

TEST_F(LevelManagerTest, TheOpeningListRunsInOrderUntilTheWorldIsFinished) {
    LevelManager* m = MakeManager([&](LevelManager& l) {
        l.partElementsCountMin = 3;
        l.partElementsCountMax = 3;
        l.firstTimeElements = Elements({"ElementSpheres", "ElementSpheres"});
    });
    // The opening list fills two of the three places, and the third comes from the ordinary order,
    // which still begins with the bridge.
    EXPECT_EQ(Names(m->currentElementList),
              (std::vector<std::string>{"ElementSpheres (Clone)", "ElementSpheres (Clone)", "ElementBridge (Clone)"}));
    onPlayerFinished->Invoke();
    // The ordinary order goes on after the bridge; the spheres of the opening list do not come
    // back once the world is finished.
    EXPECT_EQ(Names(m->currentElementList)[0], "ElementRamp (Clone)");
}

TEST_F(LevelManagerTest, ALevelsConfigWithNoBigCheckpointTemplateBuildsNoCourse) {
    // The config logs the missing templates; the course has no start to build on.
    levelsConfig->bigCheckpointsPrefabs.clear();
    LevelManager* m = MakeManager();
    EXPECT_TRUE(m->currentCheckpointList.empty());
    EXPECT_TRUE(m->currentElementList.empty());
    // Finishing again must not build on the missing start either.
    onPlayerFinished->Invoke();
    EXPECT_TRUE(m->currentElementList.empty());
}

class BadProgressTest : public TestSupport::CourseFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(BadProgressTest, IsLoggedAndTheCourseStartsFromDefaultProgress) {
    // Planted before the manager exists, because the manager reads its saved progress when it
    // starts.
    saver->SetString("LevelProgress_World", GetParam());
    LevelManager* m = MakeManager();
    EXPECT_TRUE(Logged("[LevelManager] saved \"LevelProgress_World\" is unusable"));
    ASSERT_TRUE(m->Started());
    EXPECT_GE(totalCheckpoints->Value(), 3);
    // The defaults must hold an entry for each of the three kinds, even when the rejected text
    // named only one of them or none.
    ASSERT_EQ(m->elementsIndexMap.size(), 3u);
    // Default progress: the kinds' indices start at 0 and advance with this part only.
    EXPECT_EQ(Names(m->currentElementList)[0], "ElementBridge (Clone)");
    EXPECT_FALSE(*m->elementsCompletedMap.Find(Parkour::LevelElementType::SIMPLE_CUBES));
}

// The texts fail at different depths: not JSON at all, an array where an object belongs, a map
// without its list, a string as key, a negative index, and a number where a boolean belongs. The
// last three are well-formed JSON, so parsing alone does not reject them.
INSTANTIATE_TEST_SUITE_P(Texts, BadProgressTest,
                         ::testing::Values("{not json", "[1,2]", R"({"elementsIndexMap":[]})",
                                           R"({"elementsIndexMap":{"_serializedList":[{"Key":"7","Value":1}]}})",
                                           R"({"elementsIndexMap":{"_serializedList":[{"Key":7,"Value":-4}]}})",
                                           R"({"elementsCompletedMap":{"_serializedList":[{"Key":7,"Value":3}]}})"));

TEST_F(LevelManagerTest, FallReferenceIsTheLowerOfThePartsBigCheckpoints) {
    // Two ramps climb 6 units: measured from the end checkpoint alone, a
    // player at the start would be 6 below it and fail at once.
    LevelManager* m = MakeManager([&](LevelManager& l) {
        l.elements = Elements({"ElementRamp"});
        l.partElementsCountMin = 2;
        l.partElementsCountMax = 2;
    });
    const float start = m->currentCheckpointList.front()->transform()->position().y;
    const float end = m->currentCheckpointList.back()->transform()->position().y;
    EXPECT_NEAR(end - start, 6.f, 1e-4f);
    // Each ramp rises 3 units. With the start at 0 and the end at 6, the reference is the lower
    // one, 0; the next part runs from 6 to 12, so the reference then becomes 6.
    EXPECT_FLOAT_EQ(m->FallReferenceHeight(), start);
    EXPECT_FLOAT_EQ(fallHeight->Value(), start);
    onPlayerFinished->Invoke();
    EXPECT_FLOAT_EQ(m->FallReferenceHeight(), end) << "the next part starts at the old end";
}

TEST(LevelProgressTest, RoundTripsAndKeepsUnknownKinds) {
    Parkour::LevelProgress p;
    p.elementsIndexMap[Parkour::LevelElementType::POPIT] = 2;
    // The cast makes a kind out of a bare number, as a save with a kind the code does not know
    // would. Loading must keep the entry, or saving again would lose it.
    p.elementsIndexMap[static_cast<Parkour::LevelElementType>(99)] = 1;
    p.elementsCompletedMap[Parkour::LevelElementType::POPIT] = true;
    Parkour::LevelProgress back;
    std::string error;
    ASSERT_TRUE(Parkour::LevelProgress::FromJson(p.ToJson(), back, error)) << error;
    // Comparing the texts covers both maps at once, including the completed flag.
    EXPECT_EQ(back.ToJson(), p.ToJson());
    EXPECT_EQ(back.elementsIndexMap.size(), 2u);
}

}  // namespace
