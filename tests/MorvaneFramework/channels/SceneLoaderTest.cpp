// The scene loader and its button: a click loads the scene by name, with the
// loading screen shown meanwhile and the start and end announced.
#include <gtest/gtest.h>

#include <optional>

#include "MorvaneFramework/channels/SceneLoader.h"
#include "engine/app/Addressables.h"
#include "engine/app/SceneLoading.h"
#include "engine/driver/Engine.h"
#include "engine/ui/UI.h"
#include "engine/ui/UITest.h"
#include "support/ScriptableTestKit.h"

namespace {

using namespace MorvaneFramework;

// Provides an engine with a fixed screen size and one loadable scene that contains a single named
// root object.
class SceneLoaderTest : public TestSupport::ScriptableFixture {
protected:
    void SetUp() override {
        ScriptableFixture::SetUp();
        game.emplace();
        engine::Screen::SetResolution(800, 600);
        game->assets().AddAsset<engine::SceneAsset>("Level 2", [] {
            auto asset = std::make_unique<engine::SceneAsset>();
            asset->build = [](engine::Scene&) {
                return std::vector<engine::GameObject*>{engine::GameObject::Create("Level2Root")};
            };
            return asset;
        });
        // Spreads the load over several frames, so that its start and its end can be observed
        // apart.
        game->assets().SetLoadFrames(3);
        // The name is static, so a value left by another test could otherwise satisfy the check.
        SceneLoader::CurrentSceneName.clear();
    }
    void TearDown() override {
        game.reset();
        engine::Screen::Reset();
        ScriptableFixture::TearDown();
    }
    std::optional<engine::Engine> game;
};

TEST_F(SceneLoaderTest, AClickOnTheButtonLoadsTheSceneAndAnnouncesIt) {
    auto* canvas = engine::RectTransform::Create("Menu");
    canvas->gameObject()->AddComponent<engine::Canvas>();
    auto* buttonRect = engine::RectTransform::Create("Play", canvas);
    buttonRect->SetSizeDelta(glm::vec2(200.f, 80.f));
    buttonRect->gameObject()->AddComponent<engine::Image>();
    buttonRect->gameObject()->AddComponent<engine::Button>();
    // The button is inactive while its loader component gets the scene name, so the name is there
    // when the component is enabled.
    buttonRect->gameObject()->SetActive(false);
    buttonRect->gameObject()->AddComponent<UISceneLoadButton>()->sceneName = "Level 2";
    buttonRect->gameObject()->SetActive(true);

    auto& assets = ScriptableAssets::Current();
    auto* started = assets.Add<VoidEventChannel>("Started");
    auto* finished = assets.Add<VoidEventChannel>("Finished");
    int starts = 0, ends = 0;
    started->AddListener([&] { ++starts; });
    finished->AddListener([&] { ++ends; });
    // Nothing in the test created a loader, so the first request makes one under its own name.
    // Later requests must return the same one, or the channels set below would belong to an unused
    // copy.
    SceneLoader* loader = SceneLoader::Instance();
    EXPECT_EQ(loader->gameObject()->name(), "MorvaneFramework.SceneLoader (Singleton)");
    EXPECT_EQ(SceneLoader::Instance(), loader);
    loader->OnSceneLoadStarted = started;
    loader->OnSceneLoadFinished = finished;

    ASSERT_TRUE(engine::UITest::Click("Menu/Play"));
    // No frame has run since the click, so the start is announced within the click itself, while
    // the end has to wait for the load.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 0);
    // Six frames cover the three load frames and leave some for the switch of scenes.
    game->RunFrames(6, 1.f / 60.f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(SceneLoader::CurrentSceneName, "Level 2");
    // `Find` throws when a path does not exist, so these two checks show that the new root is
    // present and the old menu is gone.
    EXPECT_NO_THROW(engine::UITest::Find("Level2Root"));
    EXPECT_THROW(engine::UITest::Find("Menu"), engine::UITestError);  // the new scene replaced the old
}

}  // namespace
