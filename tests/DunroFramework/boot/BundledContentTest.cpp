// The bundled scriptable assets load, and the game's start-up walks them.
#include <gtest/gtest.h>

#include "DunroFramework/boot/DunroTypes.h"
#include "DunroFramework/services/JsonSaver.h"
#include "MorvaneFramework/boot/ScriptableBoot.h"
#include "MorvaneFramework/channels/GameInitializer.h"
#include "MorvaneFramework/timers/Timer.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/app/Engine.h"
#include "support/ScriptableTestKit.h"

namespace {

using namespace MorvaneFramework;

// Adds nothing to the shared fixture; the name only groups the tests.
class BundledContentTest : public TestSupport::ScriptableFixture {};

TEST_F(BundledContentTest, BootGoesThroughTheInitializer) {
    engine::Engine engine;
    engine::Application::SetContentPath(std::string(ZEMT_SOURCE_DIR) + "/data");
    engine::Application::SetPersistentDataPath(folder.string());
    DunroFramework::RegisterDunroTypes();
    ScriptableAssets::Current().Load();
    // The saver is checked after the load and before start-up, so it has to be in place without
    // any frame having run.
    EXPECT_NE(dynamic_cast<DunroFramework::JsonSaver*>(GlobalData::Instance().GetSaver()), nullptr);
    GameInitializer* init = ScriptableBootSetup::Start(ScriptableAssets::Current());
    ASSERT_NE(init, nullptr);
    // Gives the initializer up to five frames. The loop also ends when they run out, so the check
    // after it is what tells success from a timeout.
    for (int i = 0; i < 5 && !init->IsDone(); ++i) engine.RunFrame(1.f / 60.f);
    EXPECT_TRUE(init->IsDone());
    EXPECT_TRUE(Logged("GameInitializer: Initialized: TimerManager"));
    EXPECT_TRUE(ScriptableAssets::Current().Get<Timer>("DailyBonusTimer")->Started());
    engine.scene().Clear();
}

// Builds a tiny content folder with one faulty asset and checks that the error points to it.
TEST_F(BundledContentTest, AWrongAssetFileNamesTheFileAndTheField) {
    const auto content = folder / "content";
    // Creates the content folder and its S subfolder in one call; both files below need them.
    std::filesystem::create_directories(content / "S");
    WriteFile((content / "ScriptableObjects.json").string(),
              R"({"assets":[{"key":"Flag","type":"BoolVariable","path":"S/Flag.json"}]})");
    // A string stands where the BoolVariable expects a boolean, which makes this the single wrong
    // field.
    WriteFile((content / "S" / "Flag.json").string(), R"({"saving": "yes"})");
    engine::Application::SetContentPath(content.string());
    DunroFramework::RegisterDunroTypes();
    try {
        ScriptableAssets::Current().Load();
        // Reached only if Load accepts the file; without it, a missing exception would let the
        // test pass.
        FAIL() << "no error";
    } catch (const ZEMTFramework::Engine::ContentError& e) {
        // The expected name is the path as the catalogue writes it, not the full path on disk.
        EXPECT_EQ(e.File, "S/Flag.json");
        EXPECT_EQ(e.Field, "saving");
    }
}

}  // namespace
