// The UI system on a running game: windows from content under the main
// canvas, the busy tag, priorities, group shows and hides, the close button
// clicked through the event system.
#include "support/UITestKit.h"

#include "commands/CommandBus.h"
#include "commands/bus/RequestWorld.h"
#include "components/presentation/UIWindowComponents.h"
#include "core/bridge/ActorProviderComponent.h"
#include "engine/ui/UI.h"
#include "engine/ui/UITest.h"

namespace UITestKit {
namespace {

class UISystemTest : public UIGameFixture {
protected:
    Core::World* World() const { return Core::EntityManager::Default(); }
    template <class T>
    std::string Failure(engine::Task<T>& task) {
        try {
            task.Result();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(UISystemTest, ACommandSentWhileTheBlueprintsLoadRunsOnceTheyAreIn) {
    AddWindow("MenuWindow", "MainMenu");
    Start(/*loadFrames=*/6);
    ASSERT_TRUE(ui->IsBusy());
    int loaded = 0;
    World()->Command(
        Commands::ShowUICommand{.UIViewType = Id("MainMenu"), .OnUILoad = [&](Core::Entity*) { ++loaded; }});
    EXPECT_TRUE(Windows("MainMenu").empty());
    Frames(20);
    EXPECT_FALSE(ui->IsBusy());
    EXPECT_TRUE(ui->IsLoaded() && ui->IsReady());
    ASSERT_EQ(Windows("MainMenu").size(), 1u);
    EXPECT_EQ(loaded, 1);
    // The window is under the main canvas and its close button hides it.
    EXPECT_NO_THROW(engine::UITest::Find("UIRoot/MenuWindow (Clone)/Close"));
    EXPECT_TRUE(Logged("[UISystem] ready"));

    // Shown again without MultyView: the same window hears it, no new one.
    World()->Command(
        Commands::ShowUICommand{.UIViewType = Id("MainMenu"), .OnUILoad = [&](Core::Entity*) { ++loaded; }});
    Frames(3);
    EXPECT_EQ(Windows("MainMenu").size(), 1u);
    EXPECT_EQ(loaded, 2);
}

// Shown, hidden and shown again while it loads: the one load comes up shown
// and both shows hear it.
TEST_F(UISystemTest, AShowAfterAHideWhileItLoadsKeepsItsOneWindowUp) {
    AddWindow("OtherWindow", "Other");
    Start(/*loadFrames=*/4);
    Frames(10);
    ASSERT_FALSE(ui->IsBusy());
    int loaded = 0;
    const auto count = [&](Core::Entity*) { ++loaded; };
    World()->Command(Commands::ShowUICommand{.UIViewType = Id("Other"), .OnUILoad = count});
    World()->Command(Commands::HideUICommand{.UIViewType = Id("Other")});
    World()->Command(Commands::ShowUICommand{.UIViewType = Id("Other"), .OnUILoad = count});
    Frames(10);
    EXPECT_EQ(loaded, 2);
    ASSERT_EQ(Windows("Other").size(), 1u);
    EXPECT_TRUE(engine::UITest::Find("UIRoot/OtherWindow (Clone)")->activeInHierarchy());
    EXPECT_FALSE(Logged("was hidden while it loaded"));
}

TEST_F(UISystemTest, TheCloseButtonClickedEndsTheWindow) {
    AddWindow("MenuWindow", "MainMenu");
    Start();
    Frames(5);
    World()->Command(Commands::ShowUICommand{.UIViewType = Id("MainMenu")});
    Frames(5);
    ASSERT_EQ(Windows("MainMenu").size(), 1u);
    EXPECT_TRUE(engine::UITest::Click("UIRoot/MenuWindow (Clone)/Close"));
    Frames(2);
    EXPECT_TRUE(Windows("MainMenu").empty());
    EXPECT_THROW(engine::UITest::Find("UIRoot/MenuWindow (Clone)"), engine::UITestError);
}

TEST_F(UISystemTest, AWindowOfPriorityFiveGoesAfterTwoAndBeforeTheExistingFive) {
    for (int p : {2, 5, 7}) {
        const std::string n = std::to_string(p);
        Asset("Prio" + n, "ComponentBluePrint",
              {{"class", "UIPriorityIndexComponentBluePrint"}, {"fields", {{"Priority", p}}}});
        Asset("Prio" + n + "Container", "ActorContainer",
              {{"components", {"Transform", "Prio" + n}}, {"systems", {"HideBP"}}});
        AddWindow("P" + n, "P" + n, {}, "Prio" + n + "Container");
    }
    AddWindow("Plain", "Plain", {}, "WindowContainer");
    Asset("NewFive", "Template",
          {{"name", "NewFive"},
           {"behaviours", {{{"type", "RectTransform"}}, {{"type", "UIActor"}, {"container", "Prio5Container"}}}}});
    Asset("NewFiveBluePrint", "UIBluePrint", {{"UIActor", "NewFive"}, {"UIType", "NewFive"}});
    Start();
    Frames(5);
    for (const char* type : {"Plain", "P7", "P5", "P2"}) {
        World()->Command(Commands::ShowUICommand{.UIViewType = Id(type)});
        Frames(3);
    }
    World()->Command(Commands::ShowUICommand{.UIViewType = Id("NewFive")});
    Frames(3);
    engine::Transform* root = engine::UITest::Find("UIRoot")->transform();
    std::vector<std::string> order;
    for (int i = 0; i < root->childCount(); ++i) order.push_back(root->GetChild(i)->gameObject()->name());
    // The plain window has no priority: every window passes it, and it is never moved itself.
    EXPECT_EQ(order,
              (std::vector<std::string>{"Plain (Clone)", "P2 (Clone)", "NewFive (Clone)", "P5 (Clone)", "P7 (Clone)"}));
}

TEST_F(UISystemTest, ALockedShowWithoutBlueprintFailsWithItsTextAndGivesTheBusyTagBack) {
    AddWindow("MenuWindow", "MainMenu");
    Start();
    Frames(5);
    ASSERT_FALSE(ui->IsBusy());
    auto show = ui->ShowUI(42, false, 0, true, false, /*isLocked=*/true);
    Frames(2);
    ASSERT_TRUE(show.IsFaulted());
    EXPECT_EQ(Failure(show), "we dont have blue print for this ui 42");
    EXPECT_FALSE(ui->IsBusy());
    // A missing additional canvas fails the same way, and later commands still run.
    auto canvas =
        ui->ShowUI(Id("MainMenu"), false, Engine::AdditionalCanvasIdentifier("Popups").Id(), true, false, true);
    Frames(2);
    EXPECT_EQ(Failure(canvas),
              "We dont have additional canvas " + std::to_string(Engine::AdditionalCanvasIdentifier("Popups").Id()));
    EXPECT_FALSE(ui->IsBusy());
    World()->Command(Commands::ShowUICommand{.UIViewType = Id("MainMenu")});
    Frames(5);
    EXPECT_EQ(Windows("MainMenu").size(), 1u);
}

TEST_F(UISystemTest, AGroupShowShowsTheGroupHidesTheOthersAndCallsBackOnce) {
    AddWindow("MenuWindow", "MainMenu", {"Menu"});
    AddWindow("ShopWindow", "Shop", {"Menu"});
    AddWindow("HudWindow", "Hud", {"Game"});
    AddWindow("ToastWindow", "Toast");
    Start();
    Frames(5);
    World()->Command(Commands::ShowUICommand{.UIViewType = Id("MainMenu")});
    World()->Command(Commands::ShowUICommand{.UIViewType = Id("Hud")});
    World()->Command(Commands::ShowUICommand{.UIViewType = Id("Toast")});
    Frames(5);
    ASSERT_EQ(Windows("Hud").size(), 1u);
    int called = 0;
    World()->Command(Commands::UIGroupCommand{
        .Show = true, .UIGroup = Engine::UIGroupIdentifier("Menu").Id(), .OnLoadUI = [&] { ++called; }});
    EXPECT_TRUE(ui->IsBusy());
    Frames(6);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(ui->IsBusy());
    EXPECT_EQ(Windows("MainMenu").size(), 1u);  // reused, not doubled
    EXPECT_EQ(Windows("Shop").size(), 1u);
    EXPECT_TRUE(Windows("Hud").empty());
    EXPECT_TRUE(Windows("Toast").empty());
    auto members = ui->GetGroup(Engine::UIGroupIdentifier("Menu").Id());
    EXPECT_EQ(members.Count(), 2);
    members.Release();

    // A group hide hides only the group's windows.
    World()->Command(Commands::ShowUICommand{.UIViewType = Id("Toast")});
    Frames(4);
    World()->Command(Commands::UIGroupCommand{.Show = false, .UIGroup = Engine::UIGroupIdentifier("Menu").Id()});
    Frames(3);
    EXPECT_TRUE(Windows("MainMenu").empty());
    EXPECT_TRUE(Windows("Shop").empty());
    EXPECT_EQ(Windows("Toast").size(), 1u);
}

TEST_F(UISystemTest, AHideCommandHidesOnlyTheFirstWindowOfItsType) {
    AddWindow("MenuWindow", "MainMenu");
    Start();
    Frames(5);
    World()->Command(Commands::ShowUICommand{.UIViewType = Id("MainMenu"), .MultyView = true});
    World()->Command(Commands::ShowUICommand{.UIViewType = Id("MainMenu"), .MultyView = true});
    Frames(5);
    ASSERT_EQ(Windows("MainMenu").size(), 2u);
    World()->Command(Commands::HideUICommand{.UIViewType = Id("MainMenu")});
    Frames(3);
    EXPECT_EQ(Windows("MainMenu").size(), 1u);
}

// The window comes up and takes the hide (here its hide system ends it), so
// nothing stays on screen and nothing is left loaded.
TEST_F(UISystemTest, AHideWhileTheWindowStillLoadsHidesItOnceItIsUp) {
    AddWindow("LoadingWindow", "Loading");
    Start(/*loadFrames=*/4);
    Frames(10);
    ASSERT_FALSE(ui->IsBusy());
    int loaded = 0;
    World()->Command(
        Commands::ShowUICommand{.UIViewType = Id("Loading"), .OnUILoad = [&](Core::Entity*) { ++loaded; }});
    Frames(1);
    World()->Command(Commands::HideUICommand{.UIViewType = Id("Loading")});
    Frames(10);
    EXPECT_TRUE(Windows("Loading").empty());
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(Logged("[UISystem] window \"LoadingWindow\" was hidden while it loaded; hidden once up"));
    EXPECT_FALSE(ui->IsBusy());
    EXPECT_THROW(engine::UITest::Find("UIRoot/LoadingWindow (Clone)"), engine::UITestError);

    // One hide holds for one show: of two loading windows one stays up, and a
    // hide with nothing shown or loading changes nothing later on.
    World()->Command(Commands::HideUICommand{.UIViewType = Id("Loading")});
    World()->Command(Commands::ShowUICommand{.UIViewType = Id("Loading"), .MultyView = true});
    World()->Command(Commands::ShowUICommand{.UIViewType = Id("Loading"), .MultyView = true});
    Frames(1);
    World()->Command(Commands::HideUICommand{.UIViewType = Id("Loading")});
    Frames(10);
    EXPECT_EQ(Windows("Loading").size(), 1u);
    EXPECT_FALSE(ui->IsBusy());
}

TEST_F(UISystemTest, TheWorldsShowRequestIsAnsweredByTheUISystem) {
    AddWindow("MenuWindow", "MainMenu");
    Start();
    Frames(5);
    using Answer = engine::Task<Core::Entity*>;
    int heard = 0;
    auto first = World()->Request<Answer, Commands::ShowUICommand>(
        Commands::ShowUICommand{.UIViewType = Id("MainMenu"), .OnUILoad = [&](Core::Entity*) { ++heard; }});
    Frames(5);
    ASSERT_TRUE(first.IsCompleted());
    ASSERT_EQ(Windows("MainMenu").size(), 1u);
    EXPECT_EQ(first.Result(), Windows("MainMenu").front());
    EXPECT_EQ(heard, 0);  // the callback travels in the command, the request does not call it
    EXPECT_FALSE(ui->IsBusy());

    // An existing window answers at once, busy or not.
    ui->GetOwner()->AddComponent<Components::UIBusyTagComponent>();
    auto again =
        World()->Request<Answer, Commands::ShowUICommand>(Commands::ShowUICommand{.UIViewType = Id("MainMenu")});
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_EQ(again.Result(), first.Result());
    ui->GetOwner()->RemoveComponent<Components::UIBusyTagComponent>();

    auto missing = World()->Request<Answer, Commands::ShowUICommand>(Commands::ShowUICommand{.UIViewType = 42});
    Frames(2);
    ASSERT_TRUE(missing.IsFaulted());
    EXPECT_EQ(Failure(missing), "we dont have blue print for this ui 42");
    EXPECT_FALSE(ui->IsBusy());
}

}  // namespace
}  // namespace UITestKit
