// The UI factory and the window service on the bundled content: the UI root,
// windows by identifier, the home button clicked through the event system.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <nlohmann/json.hpp>

#include "DunroFramework/boot/GameContentTypes.h"
#include "DunroFramework/course/CourseScreens.h"
#include "DunroFramework/windows/hud/RewardedView.h"
#include "DunroFramework/windows/hud/UIFactory.h"
#include "DunroFramework/windows/stack/Window.h"
#include "DunroFramework/windows/stack/WindowService.h"
#include "core/base/IndexGenerator.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/app/Engine.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/UI.h"
#include "engine/ui/UITest.h"
#include "game/data/ProgressService.h"
#include "game/data/RewardBoosters.h"
#include "game/input/MobileButtons.h"
#include "game/input/MobileViewWidgets.h"
#include "game/input/OnScreenControls.h"
#include "game/input/WebInputService.h"
#include "game/services/ServiceLocator.h"
#include "game/services/SettingVariable.h"
#include "support/RecordingDebug.h"

namespace {

using DunroFramework::UIFactory;
using DunroFramework::WindowService;
using ZEMTFramework::Core::IndexGenerator;

// Gives each test a loaded content store and an initialised factory, but no UI root. CreateUIRoot
// is left to the test bodies, so a test can also check what the factory does before a root exists.
class UIFactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The order matters from here to Init: the content path and the content types are in place
        // before Load, and the loaded assets are registered with the engine before the factory
        // starts on them.
        engine::Application::SetContentPath(std::string(ZEMT_SOURCE_DIR) + "/data");
        DunroFramework::RegisterGameContentTypes();
        content.Load();
        content.RegisterAssets(game.assets());
        // Factory and service refer to each other. The service got the factory's address in its
        // constructor, so the way back has to be set here, after both exist.
        factory.SetWindowService(&windows);
        factory.Init();
        game.RunFrames(2, 1.f / 60.f);
    }
    void TearDown() override {
        // TearDown runs before the fixture's members are destroyed, so the scene objects go while
        // the factory, the services and the content are still alive, and before the component
        // registry is reset.
        game.scene().Clear();
        engine::ComponentRegistry::Reset();
    }
    // Dereferences the root, so it may be called only between CreateUIRoot and the end of Cleanup.
    int ChildCount() const { return factory.UIRoot()->transform()->childCount(); }

    // Members are destroyed in reverse order: the window service first, then the factory, the
    // content and last the engine. Keep the service below the factory whose address it takes.
    engine::Engine game;
    ZEMTFramework::Engine::ContentStore content;
    UIFactory factory;
    WindowService windows{&factory};
};

TEST_F(UIFactoryTest, EveryOpenMakesANewWindowAndAnUnknownIdMakesNone) {
    EXPECT_TRUE(factory.IsInitialized());
    // A known identifier without a UI root throws. That differs from an unknown identifier further
    // down, which gives null.
    EXPECT_THROW(windows.OpenWindow(IndexGenerator::GetIndexForType("MainMenu")), DunroFramework::MissingTemplateError);
    ASSERT_NE(factory.CreateUIRoot(), nullptr);
    DunroFramework::Window* first = windows.OpenWindow(IndexGenerator::GetIndexForType("MainMenu"));
    DunroFramework::Window* second = windows.OpenWindow(IndexGenerator::GetIndexForType("MainMenu"));
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->IsInitialized());
    EXPECT_EQ(first->transform()->parent(), factory.UIRoot()->transform());
    // The root exists by now, so the null comes from the identifier alone. The child count stays
    // at the two windows opened above, so the failed call left nothing behind.
    EXPECT_EQ(windows.OpenWindow(IndexGenerator::GetIndexForType("NoSuchWindow")), nullptr);
    EXPECT_EQ(ChildCount(), 2);

    // Closing destroys the window; cleanup takes the whole root.
    first->Close();
    // The count is read a frame after Close, so the test does not ask for the removal to happen
    // inside the call. It drops from 2 to 1: the second window is untouched.
    game.RunFrame(1.f / 60.f);
    EXPECT_EQ(ChildCount(), 1);
    // The second window is still open here, so the root is taken down with a child under it.
    factory.Cleanup();
    game.RunFrame(1.f / 60.f);
    EXPECT_EQ(factory.UIRoot(), nullptr);
}

TEST_F(UIFactoryTest, TheHomeButtonClickedOpensItsWindow) {
    factory.CreateUIRoot();
    ASSERT_NE(factory.CreateHomeButton(), nullptr);
    game.RunFrame(1.f / 60.f);
    // UITest finds objects by the names along their path, so the "(Clone)" endings are part of it.
    // Renaming a bundled prefab breaks these strings.
    EXPECT_TRUE(engine::UITest::Click("UIRoot (Clone)/HomeButton (Clone)"));
    // No frame runs between the click and this lookup, so the window must already be in the scene
    // when Click returns. Find is expected to throw for a path that leads nowhere.
    EXPECT_NO_THROW(engine::UITest::Find("UIRoot (Clone)/ExitConfirmPanel (Clone)"));
    EXPECT_EQ(engine::UITest::ReadText("UIRoot (Clone)/ExitConfirmPanel (Clone)/Title"), "Leave the level?");
}

TEST_F(UIFactoryTest, TheBundledInputUIHasItsJoystickAndDrivesTheServicesButtons) {
    // The service gets null for all six collaborators, so this test can use only what works
    // without them: the jump button and the pick-up button calls.
    auto input = std::make_shared<Game::WebInputService>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    // Registered before the input UI is created, so the service can be found from the moment the
    // widgets are built.
    Game::ServiceLocator::SetService(input);
    factory.CreateUIRoot();
    engine::GameObject* ui = factory.CreateInputUI();
    ASSERT_NE(ui, nullptr);
    game.RunFrame(1.f / 60.f);
    Game::UIVirtualJoystick* joystick = factory.UIVirtualJoystick();
    ASSERT_NE(joystick, nullptr);
    EXPECT_TRUE(joystick->containerRect && joystick->handleRect && joystick->joystickArea);
    EXPECT_FALSE(joystick->IsJoystickDragging());

    // A click on the on-screen jump button presses the service's jump in its next update.
    EXPECT_FALSE(input->JumpButton().IsPressedThisFrame());
    EXPECT_TRUE(engine::UITest::Click("UIRoot (Clone)/MobileInput (Clone)/Jump"));
    // The click alone does not show in the button's state; UpdateLocal takes it over. The first
    // update gives true and the second false, so one click counts as pressed for exactly one
    // update.
    input->JumpButton().UpdateLocal();
    EXPECT_TRUE(input->JumpButton().IsPressedThisFrame());
    input->JumpButton().UpdateLocal();
    EXPECT_FALSE(input->JumpButton().IsPressedThisFrame());

    // The pick-up button shows while someone asks for it.
    struct User : Game::IMobileButtonUser {
    } user;
    const auto pickUp = engine::UITest::Find("UIRoot (Clone)/MobileInput (Clone)/PickUp");
    EXPECT_FALSE(pickUp->activeSelf());
    // The same user object is passed to show and to hide, because the request belongs to the one
    // who made it. With this single user, hiding its request switches the button off again.
    input->ShowPickupButton(&user);
    EXPECT_TRUE(pickUp->activeSelf());
    input->HidePickupButton(&user);
    EXPECT_FALSE(pickUp->activeSelf());
    // Off the phone, the camera-mode button names its key.
    EXPECT_EQ(engine::UITest::ReadText("UIRoot (Clone)/MobileInput (Clone)/CameraMode/Key"), "C");
    // The locator is static and outlives the fixture, and TearDown does not touch it, so the test
    // drops its own service.
    Game::ServiceLocator::Reset();
}

// The small widgets sit where they serve: the look zone catches the pointer
// without being drawn, the joystick area is a plain image, the jump button
// logs its clicks beside pressing jump.
TEST_F(UIFactoryTest, TheBundledInputUIBuildsItsSmallWidgets) {
    auto debug = std::make_shared<TestSupport::RecordingDebug>();
    // The recorder goes in before any widget is made, so no log line of theirs can be missed.
    ZEMTFramework::Core::ZEMTDebug::Init(debug);
    auto input = std::make_shared<Game::WebInputService>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    Game::ServiceLocator::SetService(input);
    factory.CreateUIRoot();
    ASSERT_NE(factory.CreateInputUI(), nullptr);
    game.RunFrame(1.f / 60.f);
    const std::string view = "UIRoot (Clone)/MobileInput (Clone)/";
    // One row per expected component. LookZone has two rows because it must carry both. The check
    // is a plain function pointer, which works because none of the lambdas captures anything.
    struct Placed {
        const char* path;
        bool (*has)(engine::GameObject&);
    };
    const Placed placed[] = {
        {"LookZone", [](engine::GameObject& g) { return g.GetComponent<Game::EmptyGraphics>() != nullptr; }},
        {"LookZone", [](engine::GameObject& g) { return g.GetComponent<Game::PointerUpDownHandleZone>() != nullptr; }},
        {"JoystickArea", [](engine::GameObject& g) { return g.GetComponent<Game::PassThroughImage>() != nullptr; }},
        {"Jump", [](engine::GameObject& g) { return g.GetComponent<Game::ButtonPointClickHandler>() != nullptr; }},
    };
    for (const auto& p : placed) {
        // Adds the path to a failure message, since the same checks run for every row.
        SCOPED_TRACE(p.path);
        engine::GameObject* object = engine::UITest::Find(view + p.path);
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(p.has(*object));
    }
    // Counts the lines that begin with the prefix: rfind with position 0 can match only at the
    // start, so a line with "Click!" further in is not counted. The list is read anew on each
    // call, so later calls see later lines.
    auto logged = [&debug](const std::string& prefix) {
        return std::count_if(debug->lines.begin(), debug->lines.end(),
                             [&prefix](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    };
    EXPECT_TRUE(engine::UITest::Click(view + "LookZone"));
    EXPECT_EQ(logged("Click!"), 1);
    // The two prefixes tell the widgets apart: after the look zone's click the counts are 1 and 0,
    // and only the jump button's click raises the second to 1.
    EXPECT_EQ(logged("OnPointerClick: "), 0);
    EXPECT_TRUE(engine::UITest::Click(view + "Jump"));
    EXPECT_EQ(logged("OnPointerClick: "), 1);
    input->JumpButton().UpdateLocal();
    EXPECT_TRUE(input->JumpButton().IsPressedThisFrame());
    Game::ServiceLocator::Reset();
    // The debug sink is global as well, so a silent one replaces the recorder when the test is
    // done.
    ZEMTFramework::Core::ZEMTDebug::Init(std::make_shared<ZEMTFramework::Core::NullDebug>());
}

// The three booster buttons go into the menu holder, each bound to its own
// booster of the service; a free press switches that booster on.
TEST_F(UIFactoryTest, TheRewardedBoosterButtonsSitInTheMenuHolderBoundToTheirBoosters) {
    using Services::RewardBoosters::RewardedId;
    auto boosters = std::make_shared<Services::RewardBoosters::RewardBoosterService>(Game::ServiceAssets{});
    boosters->Init();
    Game::ServiceLocator::SetService(boosters);
    factory.CreateUIRoot();
    // The UI root is already there, so the exception must come from the absent holder. The next
    // call, CreateIconsForMainMode, supplies it.
    EXPECT_THROW(factory.CreateMoveSpeedRewardButton(), DunroFramework::MissingTemplateError)
        << "the buttons need the menu buttons holder first";
    factory.CreateIconsForMainMode();
    // A braced list is evaluated from left to right, so the buttons are created in the order
    // written and made[2] is the shield.
    const struct {
        Scripts::UI::RewardedView* view;
        RewardedId id;
    } made[] = {{factory.CreateMoveSpeedRewardButton(), RewardedId::MoveSpeed},
                {factory.CreateJumpBoostRewardButton(), RewardedId::JumpForce},
                {factory.CreateShieldRewardButton(), RewardedId::Shield}};
    for (const auto& [view, id] : made) {
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->id, id);
        EXPECT_TRUE(view->IsInitialized());
        EXPECT_EQ(view->transform()->parent(), factory.MenuButtonsHolder()->transform());
    }
    game.RunFrame(1.f / 60.f);
    // The view must be free before the press. Invoke runs the button's listeners directly, without
    // going through the event system as UITest::Click does.
    made[2].view->SetFree(true);
    made[2].view->activateButton->onClick.Invoke();
    EXPECT_TRUE(boosters->GetRewardedBooster(RewardedId::Shield)->IsActive());
    // Guards against a button that switches on more than its own booster.
    EXPECT_FALSE(boosters->GetRewardedBooster(RewardedId::MoveSpeed)->IsActive());
    Game::ServiceLocator::Reset();
}

// Each call makes a hint button in the menu holder, the rewarded panel only
// once; the hint is free while the first game's flag is set.
TEST_F(UIFactoryTest, EveryHintButtonCallMakesAButtonAndTheRewardedPanelOnlyOnce) {
    using Services::RewardBoosters::RewardedId;
    auto boosters = std::make_shared<Services::RewardBoosters::RewardBoosterService>(Game::ServiceAssets{});
    boosters->Init();
    Game::ServiceLocator::SetService(boosters);
    auto firstGame = std::make_shared<Game::SettingValue<bool>>(true);
    Game::ServiceAssets assets;
    // Every boolean setting, whatever its name, is this one shared value, so setting firstGame
    // also changes what the progress service reads.
    assets.boolSetting = [firstGame](const std::string&) { return firstGame; };
    auto progress = std::make_shared<Game::ProgressService>(assets);
    progress->Init();
    Game::ServiceLocator::SetService(progress);
    factory.CreateUIRoot();
    factory.CreateIconsForMainMode();
    engine::GameObject* first = factory.CreateHintRewarded();
    engine::GameObject* second = factory.CreateHintRewarded();
    // Cleared between the second and the third call. The loop below reads IsFree only afterwards
    // and still expects true for the first two: the flag is taken when the button is made and not
    // followed later.
    firstGame->SetValue(false);
    engine::GameObject* later = factory.CreateHintRewarded();
    const struct {
        engine::GameObject* button;
        bool free;
    } made[] = {{first, true}, {second, true}, {later, false}};
    for (const auto& [button, free] : made) {
        ASSERT_NE(button, nullptr);
        auto* view = button->GetComponent<Scripts::UI::RewardedView>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->id, RewardedId::Hint);
        EXPECT_EQ(view->IsFree(), free);
        EXPECT_EQ(button->transform()->parent(), factory.MenuButtonsHolder()->transform());
    }
    EXPECT_NE(first, second);
    // Counted by name among the root's direct children. After three hint calls the sum must still
    // be 1.
    int panels = 0;
    for (engine::Transform* child : factory.UIRoot()->transform()->children())
        panels += child->gameObject()->name() == "RewardedContainer (Clone)" ? 1 : 0;
    EXPECT_EQ(panels, 1);
    Game::ServiceLocator::Reset();
}

// The bundled panel carries its controller and a switched-off widget
// template of its own, which the controller clones per active effect.
TEST_F(UIFactoryTest, TheIndicatorPanelHoldsItsControllerAndItsWidgetTemplate) {
    // Without a UI root there is no parent for the panel, and the call throws instead of returning
    // null.
    EXPECT_THROW(factory.CreateIndicatorPanel(), DunroFramework::MissingTemplateError);
    factory.CreateUIRoot();
    engine::GameObject* panel = factory.CreateIndicatorPanel();
    ASSERT_EQ(panel, factory.IndicatorPanel());
    EXPECT_EQ(panel->transform()->parent(), factory.UIRoot()->transform());
    game.RunFrame(1.f / 60.f);
    auto* indicators = panel->GetComponent<Parkour::UIIndicatorController>();
    ASSERT_NE(indicators, nullptr);
    ASSERT_NE(indicators->indicatorPrefab, nullptr);
    EXPECT_FALSE(indicators->indicatorPrefab->gameObject()->activeSelf());
    EXPECT_EQ(indicators->indicatorPrefab->transform()->parent(), panel->transform());
    // The container is the panel itself, which is also the template's parent, so whatever is put
    // into the container sits beside the switched-off template.
    EXPECT_EQ(indicators->container.Get(), panel->transform());
}

// Needs neither engine nor content, so it is a plain TEST without the fixture.
TEST(UIFactoryStaticDataTest, AWindowListedTwiceIsRefusedByName) {
    // Parsing accepts the double "A"; only Init refuses it. FromJson stays outside the try block,
    // so an exception from it would fail the test instead of passing for the expected one.
    auto data = DunroFramework::UIFactoryStaticData::FromJson(
        nlohmann::json::parse(R"({"windows":[{"Id":"A","Window":"P"},{"Id":"A","Window":"Q"}]})"));
    try {
        data.Init();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("window \"A\" is listed twice"), std::string::npos);
    }
    // A value of the wrong type, here a number for the root prefab, is already refused by
    // FromJson, before any Init.
    EXPECT_THROW(DunroFramework::UIFactoryStaticData::FromJson(nlohmann::json::parse(R"({"UIRootPrefab":3})")),
                 std::runtime_error);
}

}  // namespace
