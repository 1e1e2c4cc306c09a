// The bundled game booted in process, played the way a player plays it: each
// of the factory's windows opens from its state, its event or its button; a
// cataclysm kill loses the level into the lose window, whose restart builds a
// new level; and the loading screen comes up and goes around a level load
// instead of being dropped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "DunroFramework/boot/DunroTypes.h"
#include "DunroFramework/boot/GameContentTypes.h"
#include "DunroFramework/cases/AppSettings.h"
#include "DunroFramework/cases/CaseScreens.h"
#include "DunroFramework/cases/Cases.h"
#include "DunroFramework/cases/LanguagePopup.h"
#include "DunroFramework/cases/PlaytimeRewardViews.h"
#include "DunroFramework/cases/RoulettePopup.h"
#include "DunroFramework/leaderboards/LeaderboardView.h"
#include "DunroFramework/leaderboards/LikeButton.h"
#include "DunroFramework/services/GameSession.h"
#include "DunroFramework/skin-model/SkinApplicator.h"
#include "DunroFramework/skins/SkinPickButton.h"
#include "DunroFramework/skins/SkinSelector.h"
#include "DunroFramework/skins/SkinsScreen.h"
#include "DunroFramework/windows/hud/InventoryView.h"
#include "DunroFramework/windows/hud/LoadingScreen.h"
#include "DunroFramework/windows/hud/RewardedView.h"
#include "DunroFramework/windows/hud/UIFactory.h"
#include "DunroFramework/windows/hud/WhatToDoHint.h"
#include "DunroFramework/windows/menu/MiniGameLauncher.h"
#include "DunroFramework/windows/stack/Window.h"
#include "DunroFramework/windows/stack/WindowIds.h"
#include "MorvaneFramework/app/Localization.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/boot/ScriptableBoot.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/rewards/PickerWheel.h"
#include "MorvaneFramework/shop/Shop.h"
#include "MorvaneFramework/skins/FunnySkinsScreen.h"
#include "MorvaneFramework/ui/UISettingsScreen.h"
#include "MorvaneFramework/ui/UITimerViews.h"
#include "MorvaneFramework/variables/GlobalData.h"
#include "MorvaneFramework/variables/Variables.h"
#include "commands/records/GameFlowCommands.h"
#include "commands/records/UICommands.h"
#include "core/base/IndexGenerator.h"
#include "core/bridge/BaseGameController.h"
#include "core/bridge/EntityContainerContent.h"
#include "core/ecs/EntityManager.h"
#include "core/ecs/World.h"
#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/base/Log.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraRig.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITest.h"
#include "game/camera/CinemachineCameraController.h"
#include "game/save/ILegacySave.h"
#include "game/services/ServiceLocator.h"
#include "game/states/GameStateComponent.h"
#include "gameplay/factory/GameFactory.h"
#include "gameplay/modes/LevelEndScreen.h"
#include "gameplay/modes/ModeSupport.h"
#include "gameplay/player/Body.h"
#include "gameplay/player/PlayerDeath.h"
#include "gameplay/player/PlayerWin.h"
#include "sdk/simulated/SimulatedSdks.h"
#include "strategies/runners/StrategyLibrary.h"
#include "support/BootedGameKit.h"
#include "ui/system/UIComponents.h"

namespace {

using States = Commands::GameStateIdentifierMap;
using DunroFramework::WindowIds;
using engine::UITest::Click;

const std::string LevelRoot = "UIRoot (Clone)/";
const std::string MenuButtons = LevelRoot + "MenuButtonsHolder (Clone)/";

// The game as the executable boots it on data/, with a save folder of its own.
class BootedGameTest : public TestSupport::BootedGame {
protected:
    // From the main menu, as the player does: confirm the character, play the main mode.
    void PlayTheMainMode() {
        const std::string menu = "UIRoot (Clone)/MainMenuPanel (Clone)/";
        ASSERT_TRUE(Click(menu + "CharacterPick/Confirm"));
        ASSERT_TRUE(Click(menu + "ModePick/Play"));
        ASSERT_TRUE(RunUntil(States::LevelInProgressState, 10));
        Frames(2);  // the UI root of the menu goes, the level's templates settle
    }
    DunroFramework::UIFactory& UIFactory() const { return *Game::ServiceLocator::TryGet<DunroFramework::UIFactory>(); }
    Gameplay::GameFactory& GameFactory() const { return *Game::ServiceLocator::TryGet<Gameplay::GameFactory>(); }
    // The live windows of `id` under the current UI root.
    int OpenCount(int id) const {
        std::string key;
        engine::GameObject* root = UIFactory().UIRoot();
        if (!root || !UIFactory().StaticData().TryGetWindow(id, key)) return 0;
        std::vector<DunroFramework::Window*> windows;
        root->GetComponentsInChildren(windows, false);
        int count = 0;
        for (auto* w : windows) count += w->gameObject()->name() == key + " (Clone)" ? 1 : 0;
        return count;
    }
    // A cataclysm's touch, as its trigger calls it.
    void ACataclysmKillsThePlayer() {
        Parkour::PlayerDeath* death = GameFactory().PlayerDeath();
        ASSERT_NE(death, nullptr);
        death->KillPlayer("Tornado", false);
        Frames(2);
    }
    // The loading screen's windows, and whether the first one shows.
    std::vector<ZEMTFramework::Core::Entity*> LoadingScreens() const {
        std::vector<ZEMTFramework::Core::Entity*> found;
        auto* filter = ZEMTFramework::Core::EntityManager::Default()->GetFilter<Components::UITagComponent>();
        filter->ForceUpdateFilter();
        for (ZEMTFramework::Core::Entity* e : filter->ToArray())
            if (e && e->IsAlive() &&
                e->GetComponent<Components::UITagComponent>()->ViewTypeId() ==
                    Commands::UIIdentifierMap::LoadingScreen_UIIdentifier)
                found.push_back(e);
        return found;
    }
    bool LoadingScreenShows() const {
        engine::GameObject* screen = game->scene().Find("LoadingScreen (Clone)");
        return screen && screen->activeInHierarchy();
    }
};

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

    std::vector<DunroFramework::Modules::Level::UI_LevelEndScreen*> screens;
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

// The main menu's own screens, walked as a player walks them: each opens from
// its button in the menu's column and closes by its own close button, and
// the menu stays usable after each.
class MenuScreensTest : public BootedGameTest {
protected:
    const std::string Menu = "UIRoot (Clone)/MainMenuPanel (Clone)/";
    template <class T>
    T* OpenScreen() const {
        std::vector<T*> found;
        game->scene().FindObjectsOfType(found);
        for (T* one : found)
            if (one->gameObject()->activeInHierarchy()) return one;
        return nullptr;
    }
    std::string PathOf(engine::GameObject& go) const {
        std::string path = go.name();
        for (engine::Transform* t = go.transform()->parent(); t; t = t->parent())
            path = t->gameObject()->name() + "/" + path;
        return path;
    }
    void Tap(const std::string& path) {
        ASSERT_TRUE(Click(path)) << path;
        Frames(1);
    }
};

// The menu's Lucky spin opens the roulette popup over the menu's own prize
// wheel: drawn from the wheel's content, ready on a new save (its first
// launch ends the shared cooldown), and a spin that turns the wheel to the
// content's first scripted result and pays it.
TEST_F(MenuScreensTest, TheLuckySpinPopupDrivesItsWheelOnTheWheelsCooldown) {
    using DunroFramework::Modules::Roulette::UIRoulettePopup;
    Frames(2);
    Tap(Menu + "LuckySpin");
    auto* popup = OpenScreen<UIRoulettePopup>();
    ASSERT_NE(popup, nullptr);
    MorvaneFramework::PickerWheel* wheel = popup->roulette.Get();
    ASSERT_NE(wheel, nullptr);
    auto* config =
        MorvaneFramework::ScriptableAssets::Current().Get<MorvaneFramework::PickerWheelConfig>("PickerWheelConfig");
    ASSERT_NE(config, nullptr);
    ASSERT_FALSE(config->randomList.empty());
    EXPECT_EQ(wheel->PieceViews().size(), config->slots.size());
    EXPECT_EQ(wheel->randomList, config->randomList);
    EXPECT_TRUE(popup->spinButton->activeSelf());
    EXPECT_FALSE(popup->cooldownVisual->activeSelf());

    Tap(PathOf(*popup->spinButton));
    EXPECT_TRUE(wheel->IsSpinning());
    EXPECT_FALSE(popup->closeButton->activeSelf());
    for (int i = 0; i < 60 * 4 * wheel->spinDuration && wheel->IsSpinning(); ++i) Frames(1);
    EXPECT_FALSE(wheel->IsSpinning());
    EXPECT_FALSE(popup->isSpining);
    EXPECT_TRUE(Logged("[PickerWheel] spinning to piece " + std::to_string(config->randomList.front())));
    Tap(PathOf(*popup->closeButton));
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(MenuScreensTest, EachMenuScreenOpensFromItsButtonAndClosesByItsOwn) {
    Frames(2);  // the menu's screen controller loads its templates
    using PlaytimeScreen = DunroFramework::Modules::UIPlaytimeRewardsScreen;
    using Wheel = MorvaneFramework::UIRouletteScreen;
    using Settings = MorvaneFramework::UISettingsScreen;
    ASSERT_EQ(OpenScreen<PlaytimeScreen>(), nullptr);
    ASSERT_EQ(OpenScreen<Wheel>(), nullptr);
    ASSERT_EQ(OpenScreen<Settings>(), nullptr);

    // The Rewards button carries the countdown to the next playtime reward.
    std::vector<MorvaneFramework::UINextPlaytimeRewardTimer*> timers;
    game->scene().FindObjectsOfType(timers);
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_TRUE(timers[0]->transform()->IsChildOf(engine::UITest::Find(Menu + "MenuScreens/Rewards")->transform()));
    Tap(Menu + "MenuScreens/Rewards");
    PlaytimeScreen* rewards = OpenScreen<PlaytimeScreen>();
    ASSERT_NE(rewards, nullptr);
    std::vector<::UIPlaytimeRewardFrame*> frames;
    rewards->gameObject()->GetComponentsInChildren(frames, false);
    EXPECT_EQ(frames.size(), rewards->rewardsData->Rewards.size());
    Tap(PathOf(*rewards->gameObject()) + "/Close");
    EXPECT_EQ(OpenScreen<PlaytimeScreen>(), nullptr);

    Tap(Menu + "MenuScreens/Wheel");
    Wheel* wheel = OpenScreen<Wheel>();
    ASSERT_NE(wheel, nullptr);
    ASSERT_NE(wheel->roulette, nullptr);
    // One piece view per configured slot; on a first launch the spin is there, not the cooldown.
    EXPECT_EQ(wheel->roulette->PieceViews().size(), wheel->slots.size());
    EXPECT_TRUE(wheel->spinButton->activeSelf());
    EXPECT_FALSE(wheel->cooldownVisual->activeSelf());
    Tap(PathOf(*wheel->gameObject()) + "/Close");
    EXPECT_EQ(OpenScreen<Wheel>(), nullptr);

    // The wheel spins once its cooldown has ended, and pays the piece it stops on.
    wheel->timer->EndTimer();
    Tap(Menu + "MenuScreens/Wheel");
    ASSERT_TRUE(wheel->spinButton->activeSelf());
    auto* coins = MorvaneFramework::ScriptableAssets::Current().Get<MorvaneFramework::IntVariable>("CoinsAmount");
    auto* gems = MorvaneFramework::ScriptableAssets::Current().Get<MorvaneFramework::IntVariable>("GemsAmount");
    const int wealth = coins->Value() + gems->Value();
    Tap(PathOf(*wheel->spinButton));
    EXPECT_TRUE(wheel->isSpining);
    EXPECT_FALSE(wheel->closeButton->activeSelf());
    for (int i = 0; i < 900 && wheel->isSpining; ++i) Frames(1);
    EXPECT_FALSE(wheel->isSpining);
    EXPECT_TRUE(wheel->closeButton->activeSelf());
    EXPECT_GT(coins->Value() + gems->Value(), wealth);
    Tap(PathOf(*wheel->gameObject()) + "/Close");

    Tap(Menu + "MenuScreens/Settings");
    Settings* settings = OpenScreen<Settings>();
    ASSERT_NE(settings, nullptr);
    Tap(PathOf(*settings->gameObject()) + "/Language");
    auto* popup = OpenScreen<DunroFramework::UILanguagePopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Buttons().size(), popup->localizationData->LanguagesList.size());
    // The popup's buttons share one name; each is pressed as itself.
    popup->Buttons()[1]->button->onClick.Invoke();
    EXPECT_EQ(popup->localizationData->CurrentLanguage()->name(), "Russian");
    popup->Buttons()[0]->button->onClick.Invoke();
    EXPECT_EQ(popup->localizationData->CurrentLanguage()->name(), "English");
    Tap(PathOf(*popup->gameObject()) + "/Close");
    EXPECT_EQ(OpenScreen<DunroFramework::UILanguagePopup>(), nullptr);
    Tap(PathOf(*settings->gameObject()) + "/Close");
    EXPECT_EQ(OpenScreen<Settings>(), nullptr);

    // The two window openers of the column: each tap a new window, closed by its own button.
    for (const auto& [button, id] : {std::pair{"Trails", WindowIds::TrailShop}, {"More", WindowIds::InDevelopment}}) {
        Tap(Menu + "MenuScreens/" + button);
        EXPECT_EQ(OpenCount(id), 1) << button;
        std::vector<DunroFramework::Window*> windows;
        UIFactory().UIRoot()->GetComponentsInChildren(windows, false);
        for (auto* w : windows)
            if (w->gameObject()->name() != "MainMenuPanel (Clone)" && w->closeButton)
                Tap(PathOf(*w->closeButton->gameObject()));
        Frames(1);
        EXPECT_EQ(OpenCount(id), 0) << button;
    }

    // The skins: a head skin bought with coins is worn after the screen closes and is in the save.
    using namespace DunroFramework::Modules::DunroSkin;
    Tap(Menu + "MenuScreens/Skins");
    auto* skins = OpenScreen<UISkinsScreen>();
    ASSERT_NE(skins, nullptr);
    Tap(PathOf(*skins->gameObject()) + "/Types/Head");
    UISkinSelector* selector = skins->skinSelector.Get();
    ASSERT_NE(selector, nullptr);
    UISkinPickButton* cap = nullptr;
    for (auto* button : selector->instancedButtons)
        if (button->GetSkin() && button->GetSkin()->name() == "Cap") cap = button;
    ASSERT_NE(cap, nullptr);
    ASSERT_FALSE(cap->GetSkin()->Unlocked());
    coins->SetValue(cap->GetSkin()->UnlockPrice);
    cap->button->onClick.Invoke();  // the grid's buttons share one name
    Frames(1);
    EXPECT_EQ(selector->applicator->GetSkin(SkinType::HEAD), cap->GetSkin());  // previewed
    Tap(PathOf(*selector->gameObject()) + "/Buy");
    EXPECT_TRUE(cap->GetSkin()->Unlocked());
    EXPECT_EQ(coins->Value(), 0);
    EXPECT_FALSE(skins->mainBackButton->activeSelf());  // the type's grid goes back to the list first
    Tap(PathOf(*skins->backToTypeButton));
    Tap(PathOf(*skins->mainBackButton));
    EXPECT_EQ(OpenScreen<UISkinsScreen>(), nullptr);
    EXPECT_EQ(selector->applicator->GetSkin(SkinType::HEAD)->name(), "Cap");
    std::string saved;
    ASSERT_NE(MorvaneFramework::CurrentSaver(), nullptr);
    EXPECT_TRUE(MorvaneFramework::CurrentSaver()->TryGetString("PLAYERSKINS_HEAD", saved));
    EXPECT_EQ(saved, "head_cap");

    // The case the player holds: previewed with every item it can give, then
    // opened by a tap; the first, scripted draw is epic and gives the case's epic hat.
    Tap(Menu + "MenuScreens/Cases");
    auto* preview = OpenScreen<DunroFramework::UICasePreviewScreen>();
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->_currentCase, nullptr);
    EXPECT_EQ(preview->_frames.size(), preview->_currentCase->Items.size());
    ASSERT_EQ(preview->_currentCase->AvailableCount->Value(), 1);
    Tap(PathOf(*preview->gameObject()) + "/Open");
    auto* opening = OpenScreen<DunroFramework::UICaseOpenScreen>();
    ASSERT_NE(opening, nullptr);
    Tap(PathOf(*opening->gameObject()));
    EXPECT_EQ(preview->_currentCase->AvailableCount->Value(), 0);  // consumed at the tap
    for (int i = 0; i < 300 && !opening->claimButton->activeSelf(); ++i) Frames(1);
    ASSERT_TRUE(opening->claimButton->activeSelf());
    EXPECT_FALSE(opening->openMoreButton->activeSelf());  // none left
    EXPECT_EQ(opening->rarityMesh->text(), "EPIC");
    auto* hat = MorvaneFramework::ScriptableAssets::Current().Get<HeadSkin>("Cool Hat");
    ASSERT_NE(hat, nullptr);
    EXPECT_TRUE(hat->Unlocked());
    Tap(PathOf(*opening->claimButton));
    EXPECT_EQ(OpenScreen<DunroFramework::UICaseOpenScreen>(), nullptr);
    Tap(PathOf(*preview->gameObject()) + "/Close");
    EXPECT_EQ(OpenScreen<DunroFramework::UICasePreviewScreen>(), nullptr);

    // The leaderboard: its fixed rows, numbered, and the one-time like button.
    Tap(Menu + "MenuScreens/Leaders");
    auto* table = OpenScreen<Game::LeaderboardView>();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->items.size(), 10u);
    EXPECT_EQ(table->items[2]->placeMesh->text(), "3");
    const std::string board = PathOf(*table->transform()->parent()->gameObject());
    auto* like = OpenScreen<Game::LikeButton>();
    ASSERT_NE(like, nullptr);
    Tap(board + "/Like");
    EXPECT_FALSE(like->isShowLikeBtn->Value());
    EXPECT_EQ(OpenScreen<Game::LikeButton>(), nullptr);  // hidden for good
    Tap(board + "/Close");
    EXPECT_EQ(OpenScreen<Game::LeaderboardView>(), nullptr);

    // The menu still leads into a level.
    PlayTheMainMode();
    EXPECT_EQ(State(), States::LevelInProgressState);
}

// The funny skins, from the column's Funny button: a slot lists its skins
// unlocked first, each group in rarity order; a locked pick is only
// previewed and undone on leaving the slot; an unlocked hat empties the
// saved hair and the other way round; closing writes the save.
TEST_F(MenuScreensTest, TheFunnySkinsScreenKeepsOnlyUnlockedPicksInTheOutfit) {
    Frames(2);
    using namespace MorvaneFramework;
    auto& assets = ScriptableAssets::Current();
    auto* outfit = assets.Get<FunnySkinApplicator>("PlayerFunnySkins");
    ASSERT_NE(outfit, nullptr);
    ASSERT_NE(CurrentSaver(), nullptr);
    outfit->Load();  // as the dressed figure does: the defaults are worn, and so unlocked
    CurrentSaver()->SetBool("BaseballCap", true);
    ASSERT_EQ(OpenScreen<UIFunnySkinsScreen>(), nullptr);

    Tap(Menu + "MenuScreens/Funny");
    auto* screen = OpenScreen<UIFunnySkinsScreen>();
    ASSERT_NE(screen, nullptr);
    const std::string at = PathOf(*screen->gameObject());
    UIFunnySkinSelector* selector = screen->skinSelector;
    ASSERT_NE(selector, nullptr);
    EXPECT_FALSE(selector->gameObject()->activeSelf());
    const auto gridIds = [&] {
        std::vector<std::string> ids;
        for (auto* b : selector->instancedButtons) ids.push_back(b->Skin() ? b->Skin()->ID : "-");
        return ids;
    };
    const auto pick = [&](const std::string& id) {
        for (auto* b : selector->instancedButtons)
            if (b->Skin() && b->Skin()->ID == id) {
                b->button->onClick.Invoke();  // the grid's buttons share one name
                Frames(1);
                return true;
            }
        return false;
    };
    const auto savedSlot = [](const char* key) {
        std::string value = "(none)";
        CurrentSaver()->TryGetString(key, value);
        return value;
    };

    struct SlotCase {
        const char* button;
        FunnySkinType slot;
        std::vector<std::string> grid;  // "-" is the empty button
        const char* counter;
        std::string selected;  // the worn skin's button starts picked
    };
    const SlotCase slots[] = {
        {"Hat", FunnySkinType::HAT, {"-", "BaseballCap", "CowboyHat", "Crown"}, "1/3", "-"},
        {"Shoes", FunnySkinType::SHOE, {"Sneakers", "GoldenBoots"}, "1/2", "Sneakers"},
        // The cap, worn above, took the default short hair off.
        {"Hair", FunnySkinType::HAIR, {"-", "ShortHair", "CurlyHair", "Mohawk"}, "1/3", "-"},
    };
    for (const SlotCase& c : slots) {
        Tap(at + "/Types/" + c.button);
        EXPECT_TRUE(selector->gameObject()->activeSelf()) << c.button;
        EXPECT_FALSE(screen->mainBackButton->activeSelf()) << c.button;
        EXPECT_EQ(selector->currentCategory, c.slot) << c.button;
        EXPECT_EQ(gridIds(), c.grid) << c.button;
        ASSERT_NE(selector->unlockedCounter, nullptr);
        EXPECT_EQ(selector->unlockedCounter->textMesh->text(), c.counter) << c.button;
        ASSERT_NE(selector->selectedButton, nullptr) << c.button;
        EXPECT_EQ(selector->selectedSkin ? selector->selectedSkin->ID : "-", c.selected) << c.button;
        if (c.slot == FunnySkinType::HAT) {
            // A skin that is not sold tells how to get it; the unlocked cap is worn and saved.
            ASSERT_TRUE(pick("Crown"));
            EXPECT_TRUE(selector->unlockDescription->gameObject()->activeSelf());
            EXPECT_FALSE(selector->shopButton->activeSelf());
            EXPECT_EQ(savedSlot("PLAYERFUNNYSKINS_HAT"), "");
            ASSERT_TRUE(pick("BaseballCap"));
            EXPECT_FALSE(selector->unlockDescription->gameObject()->activeSelf());
            EXPECT_EQ(savedSlot("PLAYERFUNNYSKINS_HAT"), "BaseballCap");
            EXPECT_EQ(outfit->GetSkin(FunnySkinType::HAIR), nullptr);
            EXPECT_EQ(savedSlot("PLAYERFUNNYSKINS_HAIR"), "");
        }
        Tap(PathOf(*screen->backToTypeButton));
        EXPECT_FALSE(selector->gameObject()->activeSelf()) << c.button;
        EXPECT_TRUE(screen->typeSelector->activeSelf()) << c.button;
    }
    // An unlocked hair takes the cap off in turn.
    Tap(at + "/Types/Hair");
    ASSERT_TRUE(pick("ShortHair"));
    EXPECT_EQ(outfit->GetSkin(FunnySkinType::HAT), nullptr);
    EXPECT_EQ(savedSlot("PLAYERFUNNYSKINS_HAT"), "");
    EXPECT_EQ(savedSlot("PLAYERFUNNYSKINS_HAIR"), "ShortHair");

    // A locked, colourable hair: previewed with its colour row and the shop, not saved.
    ASSERT_TRUE(pick("CurlyHair"));
    EXPECT_EQ(outfit->GetSkin(FunnySkinType::HAIR)->ID, "CurlyHair");
    EXPECT_EQ(savedSlot("PLAYERFUNNYSKINS_HAIR"), "ShortHair");
    EXPECT_TRUE(selector->shopButton->activeSelf());
    ASSERT_NE(selector->colorPick, nullptr);
    EXPECT_TRUE(selector->colorPick->gameObject()->activeSelf());
    ASSERT_EQ(selector->colorPick->buttons.size(), 3u);
    Tap(PathOf(*selector->colorPick->buttons[2]->gameObject()));
    EXPECT_EQ(assets.Get<FunnySkin>("CurlyHair")->ColorIndex(), 2);
    EXPECT_TRUE(selector->colorPick->buttons[2]->focus->activeSelf());
    // Bought while picked: worn and saved.
    selector->OnBuyButtonSuccess();
    EXPECT_TRUE(assets.Get<FunnySkin>("CurlyHair")->Unlocked());
    EXPECT_EQ(savedSlot("PLAYERFUNNYSKINS_HAIR"), "CurlyHair");
    EXPECT_FALSE(selector->shopButton->activeSelf());

    // Leaving the slot puts the saved outfit back; a locked pick would have been undone.
    ASSERT_TRUE(pick("Mohawk"));
    Tap(PathOf(*screen->backToTypeButton));
    EXPECT_EQ(outfit->GetSkin(FunnySkinType::HAIR)->ID, "CurlyHair");
    EXPECT_TRUE(selector->saveRequired);
    EXPECT_EQ(selector->instancedButtons.size(), 0u);

    Tap(PathOf(*screen->mainBackButton));
    EXPECT_EQ(OpenScreen<UIFunnySkinsScreen>(), nullptr);
    EXPECT_FALSE(selector->saveRequired);  // written
    // The menu still answers.
    Tap(Menu + "MenuScreens/Funny");
    EXPECT_EQ(OpenScreen<UIFunnySkinsScreen>(), screen);
    Tap(PathOf(*screen->mainBackButton));
}

// A player short of gems goes from the case preview to the shop's currency
// page, and the shop's close brings back the menu, whose case button still works.
TEST_F(MenuScreensTest, TheCasePreviewsShopButtonOpensTheShopOnItsCurrencyPage) {
    Frames(2);
    auto* page = MorvaneFramework::ScriptableAssets::Current().Get<MorvaneFramework::IntVariable>("ShopSelectedPage");
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(OpenScreen<MorvaneFramework::UIShopScreen>(), nullptr);
    for (int round = 0; round < 2; ++round) {  // the second time, the page is already the currency's
        Tap(Menu + "MenuScreens/Cases");
        auto* preview = OpenScreen<DunroFramework::UICasePreviewScreen>();
        ASSERT_NE(preview, nullptr) << round;
        Tap(PathOf(*preview->gameObject()) + "/Shop");
        EXPECT_EQ(OpenScreen<DunroFramework::UICasePreviewScreen>(), nullptr) << round;
        auto* shop = OpenScreen<MorvaneFramework::UIShopScreen>();
        ASSERT_NE(shop, nullptr) << round;
        ASSERT_TRUE(shop->snap) << round;
        EXPECT_EQ(shop->snap->CurrentPage(), MorvaneFramework::UIShopScreen::CurrencyPage) << round;
        EXPECT_EQ(page->Value(), MorvaneFramework::UIShopScreen::CurrencyPage) << round;
        Tap(PathOf(*shop->gameObject()) + "/Close");
        EXPECT_EQ(OpenScreen<MorvaneFramework::UIShopScreen>(), nullptr) << round;
        EXPECT_EQ(page->Value(), 0) << round;  // the next opening starts on the first page
        if (round == 0) page->SetValue(MorvaneFramework::UIShopScreen::CurrencyPage);
    }
}

}  // namespace
