/*
 * Checks that pressing F1 saves a PNG under the next free number in the working folder, and that
 * nothing is written without the key. The fixture moves the process into a scratch folder and adds
 * a camera to capture; a press is two frames, button down and then up, so a second press counts as
 * new. The old working folder is restored before the scratch folder goes.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/camera/Camera.h"
#include "engine/input/InputSystem.h"
#include "gameplay/controls/TakeScreenshot.h"
#include "support/EngineTestKit.h"
#include "support/RenderTestKit.h"

namespace {

using Parkour::TakeScreenshot;

// Runs in a scratch working folder, with a camera to capture.
class TakeScreenshotTest : public rendertest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // On a skip, previous stays empty, which tells TearDown that the working folder was never
        // changed.
        if (IsSkipped()) return;
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder.path());
        GameObject()->AddComponent<engine::Camera>();
        key = GameObject()->AddComponent<TakeScreenshot>();
    }
    void TearDown() override {
        if (!previous.empty()) std::filesystem::current_path(previous);
        RenderFixture::TearDown();
    }
    static engine::GameObject* GameObject() { return engine::GameObject::Create("Tools"); }
    void PressF1() {
        engine.input().QueueButton("<Keyboard>/f1", true);
        engine.RunFrame(1.f / 60.f);
        engine.input().QueueButton("<Keyboard>/f1", false);
        engine.RunFrame(1.f / 60.f);
    }

    enginetest::ScratchFolder folder{"screenshot"};
    std::filesystem::path previous;
    TakeScreenshot* key = nullptr;
};

TEST_F(TakeScreenshotTest, F1WithScreenshotsOneAndTwoPresentWritesScreenshotThree) {
    folder.Write("screenshot1.png", "old");
    folder.Write("screenshot2.png", "old");
    PressF1();
    ASSERT_TRUE(std::filesystem::exists(folder.path() / "screenshot3.png"));
    // A PNG file starts with one byte outside ASCII, followed by the letters PNG.
    EXPECT_EQ(folder.Read("screenshot3.png").substr(1, 3), "PNG");
    EXPECT_EQ(folder.Read("screenshot1.png"), "old");
    // The count jumps from 0 to 3, the number that was free, and not to 1 for the first shot.
    EXPECT_EQ(key->screenshotCount, 3);
    EXPECT_EQ(key->imagePath, (folder.path() / "screenshot3.png").string());

    PressF1();
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "screenshot4.png"));
}

TEST_F(TakeScreenshotTest, NothingIsWrittenWithoutTheKey) {
    engine.RunFrames(3, 1.f / 60.f);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    EXPECT_EQ(key->screenshotCount, 0);
}

}  // namespace
