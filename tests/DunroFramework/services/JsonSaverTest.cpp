// The run-time saver: stamps, callbacks, the skip flag and checkpoints.
#include <gtest/gtest.h>

#include "DunroFramework/services/JsonSaver.h"
#include "MorvaneFramework/assets/LocalClock.h"
#include "engine/app/Preferences.h"
#include "support/ScriptableTestKit.h"

namespace {

using DunroFramework::JsonSaver;
using namespace std::chrono_literals;

// Checks the saver through what it leaves behind: the text of the save file and the checkpoint
// table in the preferences. The preferences are reset before and after each test, because
// checkpoints live there and would otherwise carry over and shift the numbers the next test
// expects.
class JsonSaverTest : public TestSupport::ScriptableFixture {
protected:
    void SetUp() override {
        ScriptableFixture::SetUp();
        engine::Preferences::Reset();
    }
    void TearDown() override {
        engine::Preferences::Reset();
        ScriptableFixture::TearDown();
    }
};

TEST_F(JsonSaverTest, SaveStampsTheTimeAndRaisesBothCallbacks) {
    // A fixed clock makes the ticks in the file equal to those computed for the expected text.
    engine::Application::SetSystemTimeSource([] { return std::chrono::system_clock::time_point{} + 1'000'000'000s; });
    JsonSaver saver;
    saver.Load();
    int before = 0, after = 0;
    saver.OnBeforeSave.Subscribe([&] {
        ++before;
        saver.SetInt("late", 1);  // reaches the file
    });
    saver.OnSaved.Subscribe([&] { ++after; });
    saver.Save();
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(saver.SavesCount, 0);
    const std::string text = ReadFile(SavePath());
    // A find that may match only at position 0 is a test for the start of the text; what follows
    // the int table is left open.
    EXPECT_EQ(text.rfind("{\"timestamp\":" + std::to_string(MorvaneFramework::LocalClock::NowTicks()) +
                             ",\"intSaveDict\":{\"_serializedList\":[{\"Key\":\"late\",\"Value\":1}]}",
                         0),
              0u);
}

TEST_F(JsonSaverTest, ResetSaveEmptiesTheFileAndSkipsSavesUntilEnabledAgain) {
    JsonSaver saver;
    saver.Load();
    saver.SetInt("coins", 5);
    saver.Save();
    saver.ResetSave();
    EXPECT_EQ(ReadFile(SavePath()), "");
    int saved = 0;
    saver.OnSaved.Subscribe([&] { ++saved; });
    saver.Save();
    EXPECT_EQ(ReadFile(SavePath()), "");
    EXPECT_EQ(saved, 0);
    int coins = 0;
    EXPECT_TRUE(saver.TryGetInt("coins", coins));  // usable until the app closes
    // OnEnable lifts the skip flag that ResetSave set, so the next save writes again.
    saver.OnEnable();
    saver.Save();
    EXPECT_NE(ReadFile(SavePath()), "");
}

TEST_F(JsonSaverTest, CheckpointsTakeTheFirstFreeNumberAndAreIndependentCopies) {
    JsonSaver saver;
    saver.Load();
    saver.SetInt("coins", 1);
    saver.MakeCheckpoint();
    saver.MakeCheckpoint();
    saver.MakeCheckpoint();
    auto table = saver.GetAvailableCheckpoints();
    ASSERT_EQ(table.size(), 3u);
    table.erase(1);
    // Rewrite with 0 and 2 only, then the next one fills 1.
    std::string text = "{\"_serializedList\":[";
    // Entry 1 was erased only from the local copy, so the stored table is rewritten by hand with
    // the gap.
    text += "{\"Key\":0,\"Value\":" + MorvaneFramework::ToJson(table[0]) + "},";
    text += "{\"Key\":2,\"Value\":" + MorvaneFramework::ToJson(table[2]) + "}]}";
    engine::Preferences::SetString(JsonSaver::CheckpointsKey, text);
    saver.SetInt("coins", 2);
    saver.MakeCheckpoint();
    table = saver.GetAvailableCheckpoints();
    int coins = 0;
    ASSERT_TRUE(table.count(1));
    // Changes the returned copy only: the saver still holds 2, not 3.
    table[1].intSaveDict.Set("coins", 3);
    EXPECT_TRUE(saver.TryGetInt("coins", coins));
    EXPECT_EQ(coins, 2);

    const std::string file = ReadFile(SavePath());
    saver.ApplyCheckpoint(table[0]);
    EXPECT_TRUE(saver.TryGetInt("coins", coins));
    // Checkpoint 0 was taken while coins was 1, before it was set to 2.
    EXPECT_EQ(coins, 1);
    saver.Save();
    // Applying a checkpoint also turns on the skipping, so this save leaves the file as it was.
    EXPECT_EQ(ReadFile(SavePath()), file);  // skipping
    saver.ResetCheckpoints();
    EXPECT_TRUE(saver.GetAvailableCheckpoints().empty());
}

}  // namespace
