// The bundled game booted in process, played the way a player plays it: each
// of the factory's windows opens from its state, its event or its button; a
// cataclysm kill loses the level into the lose window, whose restart builds a
// new level; and the loading screen comes up and goes around a level load
// instead of being dropped.
#include "support/BootedLevelKit.h"

namespace {

struct PlayerWay {
    const char* window;
    int id;
    bool inLevel;  // played from a level in progress, else from the main menu
    std::function<void(BootedGameTest&)> open;
};
void PrintTo(const PlayerWay& way, std::ostream* out) { *out << way.window; }

class EveryWindowOpensInTheGame : public BootedGameTest, public ::testing::WithParamInterface<PlayerWay> {
public:
    void OpenTheWayAPlayerDoes() { GetParam().open(*this); }
    void ClickOpener(const std::string& path) {
        ASSERT_TRUE(Click(path)) << path;
        Frames(1);
    }
    void WalkIntoTheChangeCharacterArea() {
        engine::GameObject* area = game->scene().Find("ChangeCharacterArea");
        ASSERT_NE(area, nullptr);
        GameFactory().Player()->transform()->SetPosition(area->transform()->position());
        Frames(3);
    }
    void ForceWin() {
        ZEMTFramework::Core::EntityManager::Command(
            Commands::ForceGameStateTransitionGlobalCommand{.GameState = States::WinState}, 0);
        ASSERT_TRUE(RunUntil(States::WinState, 3));
        Frames(1);
    }
    void Kill() { ACataclysmKillsThePlayer(); }
};

TEST_P(EveryWindowOpensInTheGame, TheWayAPlayerMeetsIt) {
    const PlayerWay& way = GetParam();
    if (way.inLevel) PlayTheMainMode();
    if (way.id != WindowIds::MainMenu) {
        EXPECT_EQ(OpenCount(way.id), 0) << way.window << " open too early";
    }
    OpenTheWayAPlayerDoes();
    EXPECT_EQ(OpenCount(way.id), 1) << way.window;
}

INSTANTIATE_TEST_SUITE_P(
    Windows, EveryWindowOpensInTheGame,
    ::testing::Values(
        PlayerWay{"MainMenu", WindowIds::MainMenu, false, [](BootedGameTest&) {}},
        PlayerWay{"WinWindow", WindowIds::WinWindow, true,
                  [](BootedGameTest& t) { static_cast<EveryWindowOpensInTheGame&>(t).ForceWin(); }},
        PlayerWay{"LoseWindow", WindowIds::LoseWindow, true,
                  [](BootedGameTest& t) { static_cast<EveryWindowOpensInTheGame&>(t).Kill(); }},
        PlayerWay{
            "ChangeCharacter", WindowIds::ChangeCharacter, true,
            [](BootedGameTest& t) { static_cast<EveryWindowOpensInTheGame&>(t).WalkIntoTheChangeCharacterArea(); }},
        PlayerWay{"CharacterSelect", WindowIds::CharacterSelect, true,
                  [](BootedGameTest& t) {
                      static_cast<EveryWindowOpensInTheGame&>(t).ClickOpener(MenuButtons + "CharacterSelectOpener");
                  }},
        PlayerWay{"ExitConfirm", WindowIds::ExitConfirm, true,
                  [](BootedGameTest& t) {
                      static_cast<EveryWindowOpensInTheGame&>(t).ClickOpener(LevelRoot + "HomeButton (Clone)");
                  }},
        PlayerWay{"InDevelopment", WindowIds::InDevelopment, true,
                  [](BootedGameTest& t) {
                      static_cast<EveryWindowOpensInTheGame&>(t).ClickOpener(MenuButtons + "InDevelopmentOpener");
                  }},
        PlayerWay{"TrailShop", WindowIds::TrailShop, true,
                  [](BootedGameTest& t) {
                      static_cast<EveryWindowOpensInTheGame&>(t).ClickOpener(MenuButtons + "TrailShopOpener (Clone)");
                  }},
        PlayerWay{"GameEffectMenu", WindowIds::GameEffectMenu, true,
                  [](BootedGameTest& t) {
                      static_cast<EveryWindowOpensInTheGame&>(t).ClickOpener(MenuButtons + "GameEffectOpener (Clone)");
                  }},
        PlayerWay{"MiniGames", ZEMTFramework::Core::IndexGenerator::GetIndexForType("MiniGames"), false,
                  [](BootedGameTest& t) {
                      static_cast<EveryWindowOpensInTheGame&>(t).ClickOpener(LevelRoot +
                                                                             "MainMenuPanel (Clone)/MenuScreens/Games");
                  }}),
    [](const auto& info) { return std::string(info.param.window); });

// Red light from the menu, twice: the game's lose window (opened as the
// mode opens it) leads back by its menu button, the game flow stays in the
// menu, and the menu's Play still starts a level.
TEST_F(BootedGameTest, RedLightFromTheMenuLosesIntoItsLoseWindowAndTheMenuButtonBringsTheMenuBack) {
    auto* trips = DunroFramework::MiniGameLauncher::Current();
    ASSERT_NE(trips, nullptr);
    for (int trip = 1; trip <= 2; ++trip) {
        SCOPED_TRACE("trip " + std::to_string(trip));
        ASSERT_TRUE(Click(LevelRoot + "MainMenuPanel (Clone)/MenuScreens/Games"));
        Frames(1);
        ASSERT_TRUE(Click(LevelRoot + "MiniGamesPanel (Clone)/RedLightGreenLight"));
        Frames(5);
        ASSERT_TRUE(trips->Loaded());
        EXPECT_NE(game->scene().Find("RedGreenLight"), nullptr);
        auto* opener = Game::ServiceLocator::TryGet<Gameplay::IWindowOpener>();
        ASSERT_NE(opener, nullptr);
        ASSERT_TRUE(opener->OpenWindow("LoseWindow"));
        Frames(1);
        EXPECT_EQ(OpenCount(WindowIds::LoseWindow), 1);
        ASSERT_TRUE(Click(LevelRoot + "LosePanel (Clone)/MainMenu"));
        Frames(2);
        EXPECT_FALSE(trips->InTrip());
        EXPECT_EQ(game->scene().Find("RedGreenLight"), nullptr);
        EXPECT_EQ(OpenCount(WindowIds::LoseWindow), 0);
        EXPECT_EQ(State(), States::MainMenuState);
    }
    PlayTheMainMode();
}

// The colour race from the menu: a fall raises the floor's lose popup, which
// opens the game's lose window, whose menu button brings the menu back; the
// finish opens the race's level-end popup.
TEST_F(BootedGameTest, TheColourRacesFallOpensTheLoseWindowAndItsFinishTheLevelEndPopup) {
    auto* trips = DunroFramework::MiniGameLauncher::Current();
    ASSERT_NE(trips, nullptr);
    auto& assets = MorvaneFramework::ScriptableAssets::Current();
    auto* fell = assets.Get<MorvaneFramework::VoidEventChannel>("FinishShowLosePopup");
    auto* finished = assets.Get<MorvaneFramework::VoidEventChannel>("FinishOnPlayerEntered");
    ASSERT_TRUE(fell && finished);
    ASSERT_TRUE(Click(LevelRoot + "MainMenuPanel (Clone)/MenuScreens/Games"));
    Frames(1);
    ASSERT_TRUE(Click(LevelRoot + "MiniGamesPanel (Clone)/ColorFinish"));
    Frames(5);
    ASSERT_TRUE(trips->Loaded());

    std::vector<Gameplay::UI_LevelEndScreen*> screens;
    for (engine::GameObject* root : trips->Roots()) root->GetComponentsInChildren(screens, true);
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_FALSE(screens.front()->gameObject()->activeSelf());
    finished->Invoke();
    Frames(1);
    EXPECT_TRUE(screens.front()->gameObject()->activeSelf());

    fell->Invoke();
    Frames(1);
    EXPECT_EQ(OpenCount(WindowIds::LoseWindow), 1);
    ASSERT_TRUE(Click(LevelRoot + "LosePanel (Clone)/MainMenu"));
    Frames(2);
    EXPECT_FALSE(trips->InTrip());
    EXPECT_EQ(game->scene().Find("ColorFinish"), nullptr);
    EXPECT_EQ(OpenCount(WindowIds::LoseWindow), 0);
    EXPECT_EQ(State(), States::MainMenuState);
    // The race's popup listened only while its scene was there.
    fell->Invoke();
    Frames(1);
    EXPECT_EQ(OpenCount(WindowIds::LoseWindow), 0);
}

TEST_F(BootedGameTest, ACataclysmKillLosesTheLevelIntoTheLoseWindowOnce) {
    PlayTheMainMode();
    ACataclysmKillsThePlayer();
    EXPECT_EQ(State(), States::LoseState);
    EXPECT_TRUE(Logged("[Level] a cataclysm killed the player; the level is lost"));
    EXPECT_EQ(OpenCount(WindowIds::LoseWindow), 1);
    // A second touch in the lose state neither ends a state nor opens a window.
    ACataclysmKillsThePlayer();
    EXPECT_EQ(State(), States::LoseState);
    EXPECT_EQ(OpenCount(WindowIds::LoseWindow), 1);
}

// The level's View button turns the follow camera to the player's eyes and,
// tapped again, back behind the player; each tap switches exactly once.
TEST_F(BootedGameTest, TheViewButtonTurnsTheCameraToThePlayersEyesAndBack) {
    PlayTheMainMode();
    Game::CinemachineCameraController* controller = GameFactory().CameraController();
    ASSERT_NE(controller, nullptr);
    engine::VirtualCamera* third = controller->thirdPersonCamera.Get();
    engine::VirtualCamera* first = controller->firstPersonCamera.Get();
    ASSERT_NE(third, nullptr);
    ASSERT_NE(first, nullptr) << "the rig has a first-person camera";
    ASSERT_NE(controller->fpsInputAxisController.Get(), nullptr) << "the look turns the first-person camera too";
    std::vector<engine::Camera*> cameras;
    game->scene().FindObjectsOfType(cameras);
    ASSERT_FALSE(cameras.empty());
    engine::Camera* shown = cameras.front();
    EXPECT_EQ(controller->CurrentMode(), Game::CamMode::ThirdPerson);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    struct ViewCase {
        Game::CamMode mode;
        const char* follow;
        bool nearTheTarget;
    };
    for (const ViewCase& view : {ViewCase{Game::CamMode::FirstPerson, "FirstPersonCamRoot", true},
                                 ViewCase{Game::CamMode::ThirdPerson, "CameraRoot", false}}) {
        ASSERT_TRUE(Click(LevelRoot + "MobileInput (Clone)/CameraMode"));
        Frames(60);
        const bool eyes = view.mode == Game::CamMode::FirstPerson;
        EXPECT_EQ(controller->CurrentMode(), view.mode) << view.follow;
        EXPECT_EQ(first->gameObject()->activeSelf(), eyes) << view.follow;
        EXPECT_EQ(third->gameObject()->activeSelf(), !eyes) << view.follow;
        engine::Transform* target = controller->CurrentFollow();
        ASSERT_NE(target, nullptr) << view.follow;
        EXPECT_EQ(target->gameObject()->name(), view.follow);
        const float away = glm::distance(shown->transform()->position(), target->position());
        if (view.nearTheTarget) EXPECT_LT(away, 0.2f) << "the camera sits at the eyes";
        else EXPECT_GT(away, 3.f) << "the camera is back behind the player";
    }
}

// The level's head-up display as the factory builds it: the inventory drawn
// from the inventory service, and on a new save's first game one free hint
// button in the menu buttons' holder beside one rewarded panel.
TEST_F(BootedGameTest, TheLevelsInventoryIsDrawnAndItsHintButtonIsFreeOnTheFirstGame) {
    PlayTheMainMode();
    auto* inventory = game->scene().Find("Inventory (Clone)");
    ASSERT_NE(inventory, nullptr);
    auto* view = inventory->GetComponent<Scripts::UI::Inventory::InventoryView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Slots().size(), 4u);
    EXPECT_TRUE(Logged("redraw inventory"));
    std::vector<Scripts::UI::RewardedView*> hints;
    UIFactory().MenuButtonsHolder()->GetComponentsInChildren(hints, true);
    std::erase_if(hints, [](auto* v) { return v->id != Services::RewardBoosters::RewardedId::Hint; });
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_TRUE(hints.front()->IsFree());
    std::vector<engine::Transform*> panels;
    for (engine::Transform* child : UIFactory().UIRoot()->transform()->children())
        if (child->gameObject()->name() == "RewardedContainer (Clone)") panels.push_back(child);
    EXPECT_EQ(panels.size(), 1u);
}

// At the goal with a body part missing the level goes on and the
// what-to-do hint shows; stepping out of the goal hides it again.
TEST_F(BootedGameTest, TheGoalReachedWithoutEveryBodyPartShowsTheHintUntilThePlayerLeaves) {
    PlayTheMainMode();
    engine::GameObject* player = GameFactory().Player();
    ASSERT_NE(player, nullptr);
    ASSERT_FALSE(GameFactory().PlayerBody()->IsAllCollected());
    auto* hint = game->scene().Find("WhatToDoHint (Clone)");
    ASSERT_NE(hint, nullptr);
    engine::TextLabel* text = hint->GetComponent<Scripts::UI::WhatToDoHint>()->text.Get();
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->gameObject()->activeInHierarchy());

    // The goal farthest from the start.
    std::vector<engine::BoxCollider*> triggers;
    game->scene().FindObjectsOfType(triggers);
    const glm::vec3 start = player->transform()->position();
    engine::GameObject* goal = nullptr;
    for (engine::BoxCollider* trigger : triggers)
        if (trigger->gameObject()->CompareTag(Parkour::PlayerWin::EndGameTag) &&
            (!goal || glm::distance(trigger->transform()->position(), start) >
                          glm::distance(goal->transform()->position(), start)))
            goal = trigger->gameObject();
    ASSERT_NE(goal, nullptr);
    player->transform()->SetPosition(goal->transform()->position());
    Frames(3);
    EXPECT_EQ(State(), States::LevelInProgressState);
    EXPECT_TRUE(text->gameObject()->activeInHierarchy());
    player->transform()->SetPosition(start);
    Frames(3);
    EXPECT_FALSE(text->gameObject()->activeInHierarchy());
}

// The follow camera's distance is the saved setting's, and follows it.
TEST_F(BootedGameTest, TheFollowCameraKeepsTheSavedCameraDistance) {
    PlayTheMainMode();
    engine::VirtualCamera* third = GameFactory().CameraController()->thirdPersonCamera.Get();
    ASSERT_NE(third, nullptr);
    ASSERT_NE(third->gameObject()->GetComponent<DunroFramework::VirtualCameraDistanceChanger>(), nullptr);
    auto* distance =
        MorvaneFramework::ScriptableAssets::Current().Get<MorvaneFramework::FloatVariable>("CameraDistance");
    ASSERT_NE(distance, nullptr);
    EXPECT_FLOAT_EQ(third->distance, distance->Value());
    distance->SetValue(9.f);
    EXPECT_FLOAT_EQ(third->distance, 9.f);
}

TEST_F(BootedGameTest, TheExitConfirmationLeavesForTheMenuAndItsCloseKeepsTheLevel) {
    PlayTheMainMode();
    ASSERT_TRUE(Click(LevelRoot + "HomeButton (Clone)"));
    ASSERT_TRUE(Click(LevelRoot + "ExitConfirmPanel (Clone)/Close"));
    Frames(1);
    EXPECT_EQ(OpenCount(WindowIds::ExitConfirm), 0);
    EXPECT_EQ(State(), States::LevelInProgressState);
    // Leaving the level stops it: a kill on the way out loses nothing.
    ASSERT_TRUE(Click(LevelRoot + "HomeButton (Clone)"));
    ASSERT_TRUE(Click(LevelRoot + "ExitConfirmPanel (Clone)/ConfirmExit"));
    EXPECT_TRUE(RunUntil(States::MainMenuState, 10));
    EXPECT_EQ(OpenCount(WindowIds::MainMenu), 1);
    EXPECT_FALSE(Logged("[Level] a cataclysm killed the player"));
}

TEST_F(BootedGameTest, TheLoseWindowsButtonsRestartTheLevelOrLeaveForTheMenu) {
    PlayTheMainMode();
    ACataclysmKillsThePlayer();
    ASSERT_EQ(State(), States::LoseState);
    ASSERT_TRUE(Click(LevelRoot + "LosePanel (Clone)/Restart"));
    EXPECT_TRUE(RunUntil(States::LevelInProgressState, 10));
    Frames(2);
    EXPECT_EQ(OpenCount(WindowIds::LoseWindow), 0);  // gone with the old level's UI
    // The new level is lost again by a kill, and its window leaves for the menu.
    ACataclysmKillsThePlayer();
    ASSERT_EQ(State(), States::LoseState);
    ASSERT_TRUE(Click(LevelRoot + "LosePanel (Clone)/MainMenu"));
    EXPECT_TRUE(RunUntil(States::MainMenuState, 10));
}

TEST_F(BootedGameTest, TheLoadingScreenComesUpAroundALevelLoadAndIsKept) {
    EXPECT_TRUE(LoadingScreens().empty());
    PlayTheMainMode();
    Frames(5);
    // Its hide came while it loaded: it is up, hidden, not dropped.
    ASSERT_EQ(LoadingScreens().size(), 1u);
    EXPECT_FALSE(LoadingScreenShows());
    EXPECT_FALSE(Logged("dropped"));

    // The next load shows the same screen while the level builds, then hides it.
    ACataclysmKillsThePlayer();
    ASSERT_TRUE(Click(LevelRoot + "LosePanel (Clone)/Restart"));
    bool shown = false;
    for (int i = 0; i < 10 && State() != States::LevelInProgressState; ++i) {
        Frames(1);
        shown = shown || LoadingScreenShows();
    }
    ASSERT_EQ(State(), States::LevelInProgressState);
    Frames(5);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(LoadingScreenShows());
    EXPECT_EQ(LoadingScreens().size(), 1u);
}

}  // namespace
