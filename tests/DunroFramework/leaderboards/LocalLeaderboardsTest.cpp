// Leaderboards without a server: the editor board ranks its rows with the
// player's stored score (stable on equal scores), keeps a TODAY score per
// local date, and waits for a save in progress; the placeholder board only
// lists "Coming Soon" rows.
#include <gtest/gtest.h>

#include <chrono>

#include <nlohmann/json.hpp>

#include "DunroFramework/leaderboards/LocalLeaderboards.h"
#include "MorvaneFramework/variables/EditorSaver.h"
#include "MorvaneFramework/variables/GlobalData.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/app/Application.h"
#include "support/ScriptableTestKit.h"

namespace {

using namespace DunroFramework;
using namespace std::chrono;

// Drives two local boards by hand through a fixture whose clock and saver belong to the test. The
// clock source reads `now` at each call, so changing that field moves the local date under a
// living board. Scores go through the board into the saver under the board's ID, and Update()
// joins the player's score with the editor rows into Data. A board asked to update while
// SavingInProgress is set puts the work off until OnSaved fires. The last test instead builds
// boards from JSON and looks them up through the configuration.
class LocalLeaderboardsTest : public TestSupport::ScriptableFixture {
protected:
    void SetUp() override {
        ScriptableFixture::SetUp();
        saver = UseSaver<MorvaneFramework::EditorSaver>();
        engine::Application::SetSystemTimeSource([this] { return now; });
    }
    // Rows are shared, so a test that keeps its own handle can see the position the board writes
    // into the row.
    static std::shared_ptr<EditorLeaderboardData> Row(int score, const char* name) {
        auto row = std::make_shared<EditorLeaderboardData>();
        row->score = score;
        row->name = name;
        return row;
    }

    // Midday, so that any local offset keeps the date.
    system_clock::time_point now = sys_days{2027y / January / 15} + 12h;
    MorvaneFramework::EditorSaver* saver = nullptr;
};

// Three rows with scores 50, 30 and 30 must come out as positions 1, 2 and 3. Equal scores do not
// share a position: the editor row comes before the player on the tie.
TEST_F(LocalLeaderboardsTest, RowsOfFiftyAndThirtyAndThePlayersThirtyGetPositionsOneTwoThree) {
    EditorLeaderboard board;
    board.tag = "Trophies";
    auto fifty = Row(50, "Fifty");
    auto thirty = Row(30, "Thirty");
    // The lower score is listed first, so the expected order can come only from the ranking and
    // not from the list.
    board.debugDataList = {thirty, fifty};
    board.OnEnable();
    board.SetScore(30);
    int updated = 0;
    // Subscribing after OnEnable() and SetScore() makes `updated` count what Update() alone
    // raises; totalUpdates, which saw the whole sequence, must still be 1.
    board.OnUpdated.Subscribe([&] { ++updated; });
    board.Update();

    ASSERT_EQ(board.Data.size(), 3u);
    EXPECT_EQ(board.Data[0]->Name(), "Fifty");
    EXPECT_EQ(board.Data[0]->Position(), 1);
    EXPECT_EQ(board.Data[1]->Name(), "Thirty");
    EXPECT_EQ(board.Data[1]->Position(), 2);
    EXPECT_TRUE(board.Data[2]->IsPlayer());
    EXPECT_EQ(board.Data[2]->Score(), 30);
    EXPECT_EQ(board.Data[2]->Position(), 3);
    // The editor rows themselves are numbered.
    EXPECT_EQ(fifty->position, 1);
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(board.totalUpdates, 1);
    EXPECT_NE(board.lastUpdate, 0);

    // A refresh replaces the player's row rather than adding one.
    board.AddScore(25);
    board.Update();
    ASSERT_EQ(board.Data.size(), 3u);
    // AddScore() adds to the stored 30, and 30 + 25 = 55 beats the editor row of 50, so the player
    // moves from third to first.
    EXPECT_TRUE(board.Data[0]->IsPlayer());
    EXPECT_EQ(board.Data[0]->Score(), 55);
}

TEST_F(LocalLeaderboardsTest, ScoresLiveUnderTheBoardsIdAndATodayBoardStartsEachDayAtZero) {
    EditorLeaderboard simple;
    EXPECT_EQ(simple.ID(), "");
    simple.AddScore(7);
    EXPECT_EQ(simple.GetScore(), 7);
    int stored = 0;
    // Reading the saver directly with the same key shows that the score lives there and not just
    // in the board object.
    EXPECT_TRUE(saver->TryGetInt("", stored));
    EXPECT_EQ(stored, 7);

    EditorLeaderboard today;
    today.mode = LeaderboardMode::TODAY;
    today.tag = "Daily";
    // In TODAY mode the ID is the tag, an underscore and the local date, so each date has its own
    // key in the saver.
    EXPECT_EQ(today.ID(), "Daily_2027-01-15");
    today.AddScore(12);
    now += 24h;
    EXPECT_EQ(today.ID(), "Daily_2027-01-16");
    EXPECT_EQ(today.GetScore(), 0);
    // Going back a day finds the 12 again: a new day reads another key and does not erase the old
    // score.
    now -= 24h;
    EXPECT_EQ(today.GetScore(), 12);
}

TEST_F(LocalLeaderboardsTest, ABoardAskedDuringASaveRefreshesOnceWhenTheSaveEnds) {
    EditorLeaderboard board;
    board.debugDataList = {Row(10, "Ten")};
    saver->SavingInProgress = true;
    board.Update();
    // The second request during the same save must not queue a second refresh; totalUpdates is
    // checked to be 1 after OnSaved.
    board.Update();
    EXPECT_TRUE(board.waitingForSave);
    EXPECT_TRUE(board.Data.empty());
    saver->SavingInProgress = false;
    saver->OnSaved.Invoke();
    EXPECT_FALSE(board.waitingForSave);
    // Two rows: the editor row of 10 and the player's own.
    EXPECT_EQ(board.Data.size(), 2u);
    EXPECT_EQ(board.totalUpdates, 1);
    // The board gives up its subscription after the delayed refresh, so a later save does not
    // refresh it again.
    saver->OnSaved.Invoke();
    EXPECT_EQ(board.totalUpdates, 1);

    // A board that goes while it waits leaves nothing behind on the saver.
    saver->SavingInProgress = true;
    {
        EditorLeaderboard doomed;
        doomed.Update();
        // A count of exactly one also shows that the first board is no longer subscribed.
        EXPECT_EQ(saver->OnSaved.SubscriberCount(), 1u);
    }
    EXPECT_EQ(saver->OnSaved.SubscriberCount(), 0u);
    saver->SavingInProgress = false;
}

TEST_F(LocalLeaderboardsTest, ThePlaceholderBoardListsComingSoonRowsAndCountsNoUpdates) {
    ComingSoonLeaderboard board;
    board.positionsLimit = 4;
    board.OnEnable();
    board.Update();
    // Repeated updates must leave four rows, not append four more; positions start at 1, so index
    // 3 holds position 4.
    board.Update();
    ASSERT_EQ(board.Data.size(), 4u);
    EXPECT_EQ(board.Data[3]->Position(), 4);
    EXPECT_EQ(board.Data[0]->Name(), "Coming Soon");
    EXPECT_EQ(board.totalUpdates, 0);
    board.SetScore(5);
    // The placeholder board drops the score it is given and keeps reporting 0.
    EXPECT_EQ(board.GetScore(), 0);
}

// References in the JSON are asset names looked up in `assets`, so each asset is added before the
// one that names it is read: board, then map, then configuration.
TEST_F(LocalLeaderboardsTest, TheConfigurationsMapReachesTheGlobalDataAndUnknownIdsFindNothing) {
    auto& assets = MorvaneFramework::ScriptableAssets::Current();
    auto* board = assets.Add<EditorLeaderboard>("TrophyBoard");
    board->ReadFields(nlohmann::json::parse(R"({"mode": "SIMPLE", "tag": "Trophies",
                                                "debugDataList": [{"name": "Mira", "score": 42}]})"),
                      assets, "Scriptable/TrophyBoard.json");
    ASSERT_EQ(board->debugDataList.size(), 1u);
    EXPECT_EQ(board->debugDataList[0]->name, "Mira");
    EXPECT_EQ(board->debugDataList[0]->score, 42);
    auto* map = assets.Add<MorvaneFramework::Leaderboards>("Leaderboards");
    map->ReadFields(nlohmann::json::parse(R"({"Map": {"Trophies": "TrophyBoard"}})"), assets, "L.json");
    auto* config = assets.Get<MorvaneFramework::GameConfiguration>(MorvaneFramework::GlobalData::CONFIG_PATH);
    config->ReadFields(nlohmann::json::parse(R"({"saver": "Saver", "leaderboards": "Leaderboards"})"), assets,
                       "GAME_CONFIG.json");

    auto& data = MorvaneFramework::GlobalData::Instance();
    // The lookup goes from the configuration to the map to the board and must give back the very
    // object added above, not a copy.
    EXPECT_EQ(data.FindLeaderboard("Trophies"), board);
    EXPECT_EQ(data.FindLeaderboard("Unknown"), nullptr);

    using ZEMTFramework::Engine::ContentError;
    MorvaneFramework::Leaderboards wrong;
    // A map entry naming an asset that was never added fails while reading, not later at lookup;
    // an unknown mode name is refused in the same way.
    EXPECT_THROW(wrong.ReadFields(nlohmann::json::parse(R"({"Map": {"X": "Missing"}})"), assets, "L.json"),
                 ContentError);
    EditorLeaderboard wrongMode;
    EXPECT_THROW(wrongMode.ReadFields(nlohmann::json::parse(R"({"mode": "WEEKLY"})"), assets, "B.json"), ContentError);
}

}  // namespace
