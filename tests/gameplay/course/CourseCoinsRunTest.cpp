// The bundled course scene played headless with no player of its own: the
// stand-in runner collects coins on the way and a finished part writes the
// balance into the save file.
#include <gtest/gtest.h>

#include <fstream>

#include "MorvaneFramework/shop/Currency.h"
#include "MorvaneFramework/variables/GlobalData.h"
#include "core/base/Random.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/driver/Engine.h"
#include "gameplay/course/CourseContent.h"
#include "gameplay/course/LevelManager.h"
#include "support/CourseTestKit.h"
#include "support/TestFiles.h"

namespace {

using namespace Parkour;

// Builds the bundled course scene around a fixed random seed and steps the engine until the level
// manager has logged two parts, then checks the coin balance in memory, in the log and in the save
// file. The second log line is the sign that the first part was finished. The expected save
// message is built from the balance at that moment, so the loop must stop there.
class CourseCoinsRunTest : public TestSupport::ScriptableFixture {
protected:
};

TEST_F(CourseCoinsRunTest, TheRunnerCollectsCoinsAndAFinishedPartSavesThem) {
    ZEMTFramework::Engine::ContentStore content;
    engine::Engine engine;
    engine::Application::SetPersistentDataPath(folder.string());
    auto& assets = TestSupport::LoadBundledGameTypes();
    TestSupport::LoadBundledCourse(content, engine);
    ZEMTFramework::Core::Random::Seed(7);
    content.BuildScene("Course", engine.scene());

    auto* coins = assets.Get<MorvaneFramework::CurrencyDefinition>("Coins");
    ASSERT_NE(coins, nullptr);
    int parts = 0;
    // At most 3600 steps of 1/60 s, one simulated minute; a runner that gets stuck ends in the
    // assertion below and not in an endless loop.
    for (int frame = 0; frame < 60 * 60 && parts < 2; ++frame) {
        engine.RunFrame(1.f / 60.f);
        parts = CountLogged("[LevelManager] part");
    }
    ASSERT_EQ(parts, 2) << "the runner finished the first part";
    EXPECT_GT(coins->Balance(), 0);
    EXPECT_TRUE(Logged("[Coin] collected 1 Coins, balance 1"));
    EXPECT_TRUE(Logged("[CourseAutoRunner] saved: Coins " + std::to_string(coins->Balance())));
    const std::string file = ReadFile(SavePath());
    EXPECT_NE(file.find("CoinsAmount"), std::string::npos);
    EXPECT_NE(file.find("LevelProgress_World1"), std::string::npos);

    // The scene goes first, while the global data and assets its objects refer to still exist.
    engine.scene().Clear();
    MorvaneFramework::GlobalData::Reset();
    MorvaneFramework::ScriptableAssets::Reset();
}

}  // namespace
