// Scene scripts: spinners, the loading bar, the screen switcher, desktop
// input, and the course elements' registration with the culling service.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "DunroFramework/skins/CosmeticsContent.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/variables/ScriptableVariable-inl.h"
#include "MorvaneFramework/variables/Variables.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/base/Euler.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/render-state/Rendering.h"
#include "engine/ui/Graphic.h"
#include "game/input/InputData.h"
#include "game/services/ObjectsCullingService.h"
#include "game/services/ServiceLocator.h"
#include "gameplay/factory/GameplayContent.h"
#include "gameplay/player/movement/PCInput.h"
#include "gameplay/props/SceneUtilities.h"
#include "support/GameplayTestKit.h"

namespace {

using namespace Parkour;

class SceneScriptsTest : public TestSupport::PlayerServicesFixture {
protected:
    // A turn about z by an angle t takes the right vector to (cos t, sin t), so atan2 gives the
    // angle back with its sign, from -180 to 180 degrees.
    float ZAngle(const engine::GameObject* go) {
        const glm::vec3 right = go->transform()->right();
        return glm::degrees(std::atan2(right.y, right.x));
    }
};

TEST_F(SceneScriptsTest, ASpinnerTurnsByItsDirectionAndZeroCountsAsOne) {
    for (const auto& [direction, sign] : {std::pair{1, 1.f}, std::pair{-1, -1.f}, std::pair{0, 1.f}}) {
        SCOPED_TRACE(direction);
        engine::GameObject* go = engine::GameObject::Create("Spinner");
        auto* spin = go->AddComponent<RotationAnimation>();
        spin->rotationSpeed = 50;
        spin->direction = direction;
        Frames(10);  // 0.2 s at 50 degrees a second
        EXPECT_NEAR(ZAngle(go), sign * 10.f, 0.01f);
        // The rotation field holds the step of one frame and not the sum: 50 degrees a second *
        // 0.02 s = 1 degree, against 10 degrees turned in all.
        EXPECT_NEAR(spin->rotation, sign * 1.f, 1e-4f);
    }
}

TEST_F(SceneScriptsTest, TheLoadingBarFillsInAFixedNumberOfFramesWhateverTheFrameTime) {
    std::vector<int> counts;
    for (const float dt : {0.02f, 0.05f}) {
        SCOPED_TRACE(dt);
        engine::GameObject* main = engine::GameObject::Create("Main");
        main->SetActive(false);
        engine::GameObject* bar = engine::GameObject::Create("Loading");
        auto* fill = engine::GameObject::Create("Fill", bar->transform())->AddComponent<engine::Image>();
        auto* loading = bar->AddComponent<Loading>();
        loading->loadingFill = fill;
        loading->MainScreen = main;
        int filling = 0;
        // The main screen becoming active marks the end. The cap of 400 frames, about twice what
        // is needed, turns a bar that never finishes into a failed check instead of an endless
        // loop.
        for (int frame = 0; frame < 400 && !main->activeSelf(); ++frame) {
            Engine().RunFrame(dt);
            if (fill->fillAmount() > 0.f) ++filling;
        }
        EXPECT_TRUE(main->activeSelf());
        EXPECT_FALSE(bar->activeSelf());
        // 0.005 a frame: about 200 frames (the float sum takes a step or two more).
        EXPECT_GE(filling, 200);
        EXPECT_LE(filling, 203);
        counts.push_back(filling);
    }
    EXPECT_EQ(counts[0], counts[1]);
}

TEST_F(SceneScriptsTest, TheMenuShowsOneScreenAndEscapeGoesToTheMainMenu) {
    auto* menu = engine::GameObject::Create("Menu")->AddComponent<MenuManager>();
    // Each slot is filled through a reference. The screens are created active, so showing the shop
    // also has to switch the others off.
    for (auto& screen : menu->screens) screen = engine::GameObject::Create("Screen");
    menu->Show_ShopScreen();
    for (int i = 0; i < MenuManager::Count; ++i)
        EXPECT_EQ(menu->screens[std::size_t(i)]->activeSelf(), i == MenuManager::Shop);
    EXPECT_EQ(menu->currentScreen.Get(), menu->screens[MenuManager::Shop].Get());
    // A queued press takes effect in the next frame, so the menu cannot react before Frames(1).
    Engine().input().QueueButton("<Keyboard>/escape", true);
    Frames(1);
    EXPECT_EQ(menu->currentScreen.Get(), menu->screens[MenuManager::MainMenu].Get());
    EXPECT_FALSE(menu->screens[MenuManager::Shop]->activeSelf());
}

TEST_F(SceneScriptsTest, DesktopInputWritesItsActionsAndHonoursTheLocks) {
    auto& assets = MorvaneFramework::ScriptableAssets::Current();
    auto* moveLocked = assets.Add<MorvaneFramework::BoolVariable>("PlayerMoveLocked");
    auto* cursorHidden = assets.Add<MorvaneFramework::BoolVariable>("IsCursorHided");
    auto* pc = engine::GameObject::Create("PC")->AddComponent<Scripts::PCInput>();
    pc->inputData = std::make_shared<Game::InputData>();
    pc->playerMoveLocked = moveLocked;
    pc->isCursorHided = cursorHidden;
    pc->inputIfCursorLocked = true;
    Engine().input().QueueButton("<Keyboard>/space", true);
    Engine().input().QueueButton("<Keyboard>/w", true);
    Engine().input().QueueButton("<Keyboard>/a", true);
    // One frame takes in the queued keys. W and A together give (-1, 1), which is not scaled to
    // unit length, and the same vector is written to the input data under "Movement".
    Frames(1);
    EXPECT_TRUE(pc->HandleJump());
    EXPECT_EQ(pc->HandleMove(), glm::vec2(-1, 1));
    EXPECT_EQ(pc->inputData->GetVector2("Movement"), glm::vec2(-1, 1));
    EXPECT_EQ(pc->HandleLook(), glm::vec2(0.f));  // the cursor is not hidden
    // No frame runs and no key is released after this, so the presses still hold and only the lock
    // changes the answers. Jump must also read false in the shared data, so that its readers do
    // not see the earlier press.
    moveLocked->SetValue(true);
    EXPECT_FALSE(pc->HandleJump());
    EXPECT_FALSE(pc->inputData->GetBool("Jump"));
    EXPECT_EQ(pc->HandleMove(), glm::vec2(0.f));
}

TEST_F(SceneScriptsTest, CourseElementsRegisterWithTheCullingServiceAndHideTheirDrawnParts) {
    engine::Application::SetContentPath(std::string(ZEMT_SOURCE_DIR) + "/data");
    // The behaviours are registered before the template is built, since building it has to create
    // them from the names in the JSON.
    RegisterGameplayBehaviours();
    // The course's stands and figures carry the cosmetics' behaviours.
    DunroFramework::RegisterCosmeticsBehaviours();
    ZEMTFramework::Engine::ContentStore content;
    std::ifstream in(std::string(ZEMT_SOURCE_DIR) + "/data/Templates/Course/ElementBridge.json");
    content.LoadAsset("ElementBridge", "Template", nlohmann::json::parse(in), "ElementBridge");
    auto element = content.BuildTemplate("ElementBridge");
    auto* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    auto service = std::make_shared<Game::ObjectsCullingService>();
    // The service is in the locator before any element is instantiated, so that the elements find
    // it when they register.
    Game::ServiceLocator::SetService<Game::ObjectsCullingService>(service);

    // The camera stays at its default position at the origin, which puts one copy 10 units away
    // and the other 500.
    engine::GameObject* nearby = engine::Instantiate(*element, {0, 0, 10}, glm::quat(1, 0, 0, 0));
    engine::GameObject* far = engine::Instantiate(*element, {0, 0, 500}, glm::quat(1, 0, 0, 0));
    Frames(1);
    EXPECT_EQ(service->Count(), 2u);
    service->UpdateLocal();
    auto drawn = [](engine::GameObject* go) {
        std::vector<engine::Renderer*> renderers;
        // The true argument includes inactive children, so the total covers every renderer under
        // the object.
        go->GetComponentsInChildren(renderers, true);
        int on = 0;
        for (auto* r : renderers) on += r->enabled;
        return std::pair{on, int(renderers.size())};
    };
    const auto [nearOn, nearAll] = drawn(nearby);
    const auto [farOn, farAll] = drawn(far);
    // Without this check a template with no renderers would pass the next one as 0 == 0.
    EXPECT_GT(nearAll, 0);
    EXPECT_EQ(nearOn, nearAll);
    EXPECT_EQ(farOn, 0);  // its own renderers, not the template's or the other copy's
    // Culling switches off the renderers and leaves the object itself active.
    EXPECT_TRUE(far->activeSelf());
    // The element has to leave the service when it is destroyed; the frame lets the destruction go
    // through before the count is read.
    engine::Object::Destroy(far);
    Frames(1);
    EXPECT_EQ(service->Count(), 1u);
}

}  // namespace
