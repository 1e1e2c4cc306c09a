// The main menu window from the bundled content, clicked through the event
// system: the character pick wraps and drives the figure, the mode pick
// reports once per vote and only the main mode forces the level load; a
// reader handed another window class skips it with a warning.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DunroFramework/windows/menu/MainMenuWindow.h"
#include "DunroFramework/windows/player/CharacterPreview.h"
#include "DunroFramework/windows/stack/Window-inl.h"
#include "commands/records/AnalyticsCommands.h"
#include "commands/records/GameFlowCommands.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/UITest.h"
#include "game/services/ServiceLocator.h"

#include "support/WindowTestKit.h"

namespace {

using namespace ZEMTFramework;
using DunroFramework::MainMenuWindow;
using engine::UITest::Click;
using Game::BodyType;

// What the window sends to world 0, in order.
struct MenuFlowRecorder : Core::BaseSystem,
                          Core::IReactGlobalCommand<Commands::AnalyticsEventCommand>,
                          Core::IReactGlobalCommand<Commands::ForceGameStateTransitionGlobalCommand> {
    // Both kinds of command go into one list, so a test can check their order across kinds and not
    // only that each arrived.
    std::vector<std::string> heard;
    void InitSystem() override {}
    void ListenOn(Core::World& world) {
        world.AddGlobalReactCommand<Commands::AnalyticsEventCommand>(this);
        world.AddGlobalReactCommand<Commands::ForceGameStateTransitionGlobalCommand>(this);
    }
    void CommandGlobalReact(const Commands::AnalyticsEventCommand& c) override { heard.push_back(c.EventName); }
    void CommandGlobalReact(const Commands::ForceGameStateTransitionGlobalCommand& c) override {
        heard.push_back("force " + std::to_string(c.GameState));
    }
};

// Instances carry the " (Clone)" suffix, so these paths name the opened window and not its prefab.
const std::string Menu = "UIRoot (Clone)/MainMenuPanel (Clone)/";

class MainMenuWindowTest : public WindowTestKit::BundledWindowsFixture<MenuFlowRecorder> {
protected:
    void BeforeTemplatesLoad() override {
        // This only requests the load. OpenMenu dereferences the result, so the load has to be
        // complete before a test body calls it.
        previewTemplate = engine.assets().LoadAsync<engine::GameObject>("CharacterPreview");
    }
    void TearDown() override {
        engine.assets().Release(previewTemplate);
        BundledWindowsFixture::TearDown();
    }
    // Opens the menu and hands it a figure, as the main-menu state does.
    MainMenuWindow* OpenMenu() {
        // WindowAs gives null for a missing window or one of another class. The figure is then
        // still made but handed to nobody, and the caller gets the null.
        auto* menu = DunroFramework::WindowAs<MainMenuWindow>(windows.OpenWindow(MainMenuWindow::Id), "test");
        figure = engine::Instantiate(*previewTemplate.Result())->GetComponent<DunroFramework::CharacterPreview>();
        figure->Initialize();
        if (menu) menu->SetCharacterPreview(figure);
        Frame();
        return menu;
    }
    // Reads the first body part place only. The object's name matches the body type's, so Noobie
    // shows as "Noobie", and an empty place reads "none".
    std::string ShownBody() const {
        engine::GameObject* shown = figure->bodyPartPlaces.front()->Shown();
        return shown ? shown->name() : "none";
    }

    engine::AssetHandle<engine::GameObject> previewTemplate;
    // Points at the figure of the latest OpenMenu call; a second call in the same test replaces
    // it.
    DunroFramework::CharacterPreview* figure = nullptr;
};

TEST_F(MainMenuWindowTest, ThePickWrapsAtBothEndsAndShowsTheCharacterFacingForward) {
    UseCharacters({Game::BodyType::Noobie, Game::BodyType::CatGirl, Game::BodyType::Ninja});
    MainMenuWindow* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->Picker()->Elements().size(), 3u);
    EXPECT_EQ(menu->CurrentCharacter(), Game::BodyType::Noobie);
    EXPECT_EQ(ShownBody(), "Noobie");

    // With three characters, Previous from index 0 goes to index 2, the Ninja, and Next from there
    // comes back to 0.
    EXPECT_TRUE(Click(Menu + "CharacterPick/Previous"));
    EXPECT_EQ(menu->CurrentCharacter(), Game::BodyType::Ninja);
    EXPECT_EQ(ShownBody(), "Ninja");
    EXPECT_TRUE(Click(Menu + "CharacterPick/Next"));
    EXPECT_EQ(menu->Picker()->CurrentIndex(), 0);

    // A drag of +10 turns the figure by -10 degrees about the up axis; picking
    // (even the current character, through its element) faces it forward again.
    figure->rotateSpeed = 1.f;
    figure->Rotate(10.f);
    const glm::quat turned = figure->parentPreview->localRotation();
    EXPECT_NEAR(glm::degrees(glm::angle(turned)), 10.f, 1e-3f);
    // The angle of a quaternion has no sign, so 10 degrees alone would not tell the direction. A
    // turn of -10 about +y reads back as +10 about -y, which is why the axis must be close to -1.
    EXPECT_LT(glm::axis(turned).y, -0.99f);
    menu->Picker()->OnPreviewClick(
        &Game::ServiceLocator::Get<DunroFramework::CharacterSelectWindowConfig>().CharactersAvailable[0]);
    EXPECT_NEAR(glm::angle(figure->parentPreview->localRotation()), 0.f, 1e-4f);
    EXPECT_EQ(ShownBody(), "Noobie");

    EXPECT_TRUE(Click(Menu + "CharacterPick/Elements/ElementTemplate (Clone)"));  // the first clone
    std::vector<bool> outlines;
    for (const auto& e : menu->Picker()->Elements())
        outlines.push_back(e->activatedOutlineImage->gameObject()->activeSelf());
    // Flags follow the roster's order: the clicked element is outlined and the other two are not.
    EXPECT_EQ(outlines, (std::vector<bool>{true, false, false}));
}

TEST_F(MainMenuWindowTest, PlayWithTheMainModeReportsThenForcesTheLevelLoad) {
    UseCharacters({Game::BodyType::Noobie});
    MainMenuWindow* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(engine::UITest::Find(Menu + "ModePick")->activeSelf());
    EXPECT_TRUE(Click(Menu + "CharacterPick/Confirm"));
    // No mode was clicked, so the main mode is what the menu starts with.
    EXPECT_EQ(menu->CurrentModeId(), DunroFramework::ModeId::MainMode);
    EXPECT_TRUE(Click(Menu + "ModePick/Play"));
    // Opening the window sends the first entry, Confirm the second and Play the other three, with
    // the forced transition last.
    EXPECT_EQ(recorder->heard,
              (std::vector<std::string>{"main_menu:loaded", "main_menu:CharacterSelected", "main_menu:MapSelected",
                                        "loading:MainMode", "force 1927292440"}));
}

TEST_F(MainMenuWindowTest, AFakeModeTakesOneVoteAWindowAndOffersNoPlay) {
    UseCharacters({Game::BodyType::Noobie});
    MainMenuWindow* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    Click(Menu + "CharacterPick/Confirm");
    // Drops what opening and confirming sent, so the list below holds only what the mode pick
    // sends.
    recorder->heard.clear();
    EXPECT_TRUE(Click(Menu + "ModePick/Parkour"));
    EXPECT_FALSE(menu->ModeIsAvailable());
    EXPECT_FALSE(engine::UITest::Find(Menu + "ModePick/Play")->activeSelf());
    EXPECT_TRUE(Click(Menu + "ModePick/Vote"));
    // The button still takes this second click, but no second "Vote_Parkour" is recorded. The
    // limit is per mode: after the switch to BigLocation a vote counts again.
    EXPECT_TRUE(Click(Menu + "ModePick/Vote"));
    EXPECT_TRUE(Click(Menu + "ModePick/BigLocation"));
    EXPECT_TRUE(Click(Menu + "ModePick/Vote"));
    // Called directly because the Play button is hidden for this mode. It still reports the map as
    // selected, but sends neither a "loading:" event nor a forced transition.
    menu->StartGame();  // a mode other than the main one stays in the menu
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"Vote_Parkour", "Vote_BigLocation", "main_menu:MapSelected"}));

    // A new visit is a new window: it takes the votes again.
    menu->Close();
    Frame();
    recorder->heard.clear();
    MainMenuWindow* again = OpenMenu();
    // The methods are called without clicks, so the character pick need not be confirmed first to
    // bring up the mode buttons.
    again->OnModeButtonClicked(DunroFramework::ModeId::Parkour);
    again->VoteForMode();
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"main_menu:loaded", "Vote_Parkour"}));
}

TEST_F(MainMenuWindowTest, NoCharactersLeaveTheChoiceUnknown) {
    MainMenuWindow* menu = OpenMenu();  // no roster registered
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->CurrentCharacter(), Game::BodyType::Unknown);
    EXPECT_TRUE(Logged("CharacterSetup count is zero"));
    // The click lands although there is nothing to step through, and the choice stays Unknown.
    EXPECT_TRUE(Click(Menu + "CharacterPick/Next"));
    EXPECT_EQ(menu->CurrentCharacter(), Game::BodyType::Unknown);
}

TEST_F(MainMenuWindowTest, AReaderGivenAnotherWindowClassSkipsWithAWarning) {
    // The id comes from the type's name as a string, so the window's class need not be declared
    // here.
    const int win = Core::IndexGenerator::GetIndexForType("WinWindow");
    EXPECT_EQ(DunroFramework::WindowAs<MainMenuWindow>(windows.OpenWindow(win), "MainMenuStateSystem"), nullptr);
    // The reader's name given to WindowAs becomes the prefix of the warning, and the window is
    // quoted by its instance name.
    EXPECT_TRUE(Logged("MainMenuStateSystem: window \"WinPanel (Clone)\" is not a MainMenuWindow; skipped"));
    EXPECT_EQ(DunroFramework::WindowAs<MainMenuWindow>(nullptr, "MainMenuStateSystem"), nullptr);
    EXPECT_TRUE(Logged("MainMenuStateSystem: no window, expected a MainMenuWindow; skipped"));
}

TEST_F(MainMenuWindowTest, TheFigureGoesOnItsLayerOrStaysWithAnError) {
    UseCharacters({Game::BodyType::Noobie});
    OpenMenu();
    // No layer has this name yet, so the lookup fails and the figure keeps layer 0.
    EXPECT_TRUE(Logged("No layer with name: CharacterPreview. Check CharacterPreview field layer name in prefab"));
    EXPECT_EQ(figure->parentPreview->gameObject()->layer(), 0);
    engine::Layers::SetName(9, "CharacterPreview");
    // The name now resolves to 9, and this second call finds it and applies it down the figure's
    // children.
    figure->SetLayer();
    // Inactive meshes too.
    EXPECT_EQ(figure->parentPreview->Find("Body/Ninja")->gameObject()->layer(), 9);
    // The model has no part for Unknown. Besides logging the error, the call takes down the Noobie
    // shown until now, so the place ends up empty.
    figure->ShowPreview(Game::BodyType::Unknown);
    EXPECT_TRUE(Logged("No bodypart with type Unknown found on model!"));
    EXPECT_EQ(ShownBody(), "none");
}

}  // namespace
