// The menu and level states and the service boot: a restart and a return to
// the menu in the driver's order, a menu left without its window, the boot's
// services and update order from the bundled content, and a failing boot
// step that neither hides itself nor stops the boot.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "DunroFramework/boot/DunroTypes.h"
#include "DunroFramework/leaderboards/LeaderboardService.h"
#include "DunroFramework/review/PlayerReviewService.h"
#include "DunroFramework/services/AppServices.h"
#include "DunroFramework/states/LegacyServicesBoot.h"
#include "DunroFramework/states/LevelStates.h"
#include "DunroFramework/states/MenuFlowStates.h"
#include "DunroFramework/windows/level/ModeWindowOpener.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/variables/GlobalData.h"
#include "MorvaneFramework/variables/Variables.h"
#include "commands/records/AnalyticsCommands.h"
#include "engine/app/Application.h"
#include "game/data/RewardBoosters.h"
#include "game/input/WebInputService.h"
#include "game/services/LockServices.h"
#include "game/services/ObjectsCullingService.h"
#include "game/services/ServiceLocator.h"
#include "gameplay/effects/GameEffectService.h"
#include "gameplay/factory/GameFactory.h"
#include "support/AnalyticsTestKit.h"
#include "support/GameFlowKit.h"

namespace {

using namespace GameFlowTest;
using Strings = std::vector<std::string>;

// Notes the game effects' deactivation among the analytics events.
struct EffectsRecorder : Gameplay::IGameEffectService {
    // Keeps a reference to the test's list, not a copy, so that the deactivation falls into the
    // same sequence as the analytics events. The list must outlive this recorder.
    explicit EffectsRecorder(Strings& heard) : heard(heard) {}
    void Activate(int, const Gameplay::IEffectProperties*) override {}
    void Deactivate(int) override {}
    void DeactivateAll() override { heard.push_back("DeactivateAll"); }
    Strings& heard;
};

// These tests load scriptable assets and boot services that make the global
// data (its saver, its timer store): all of it goes with the test, so a later
// suite in the same process starts without this one's saves.
class ScriptableFlowFixture : public GameFlowFixture {
protected:
    // The global data and assets are cleared first, while what the base fixture set up still
    // stands; the base teardown comes last.
    void TearDown() override {
        MorvaneFramework::GlobalData::Reset();
        MorvaneFramework::ScriptableAssets::Reset();
        MorvaneFramework::GlobalData::SetTimerSaverFactory(nullptr);
        GameFlowFixture::TearDown();
    }
};

class GameFlowStatesTest : public ScriptableFlowFixture {
protected:
    // The flow with the real menu and level states, at the main menu.
    void ToMainMenu() {
        // The same object is one of the logic's systems and the receiver of the analytics command
        // registered below, so it is made before both. Registering ahead of Start means the events
        // of the first states are heard too.
        analytics = std::make_shared<TestSupport::AnalyticsHeard>();
        MakeLogic(
            {std::make_shared<Systems::MainMenuStateSystem>(), std::make_shared<Systems::ResetStateSystem>(),
             std::make_shared<Systems::ReturnToMainMenuStateSystem>(), std::make_shared<Systems::LoadLevelSystem>(),
             std::make_shared<Systems::LevelInProgressStateSystem>(), std::make_shared<Systems::LoseStateSystem>(),
             std::make_shared<Systems::WinStateSystem>(), analytics});
        WorldAt(0)->AddGlobalReactCommand<Commands::AnalyticsEventCommand>(analytics.get());
        Start();
        // Five frames give the flow time to pass from its start to the menu; the check below fails
        // if it has not arrived.
        for (int i = 0; i < 5; ++i) Frame();
        ASSERT_EQ(State().CurrentState, States::MainMenuState);
    }
    // Empties both records, so that a later comparison of whole lists covers just the steps that
    // follow.
    void Reset() {
        analytics->heard.clear();
        recorder->heard.clear();
    }
    // The analytics events name every state's entry and exit.
    std::shared_ptr<TestSupport::AnalyticsHeard> analytics;
};

TEST_F(GameFlowStatesTest, RestartStopsTheLoseStateThenResetsThenLoadsTheLevel) {
    ToMainMenu();
    Force(States::LoadLevelState);
    // The first frame enters the load state and the second reaches the level in progress.
    Frame();
    Frame();
    ASSERT_EQ(State().CurrentState, States::LevelInProgressState);
    Force(States::LoseState);
    Frame();
    ASSERT_EQ(State().CurrentState, States::LoseState);

    Reset();
    Force(States::ResetState);  // the lose window's restart
    Frame();
    EXPECT_EQ(State().CurrentState, States::ResetState);
    Frame();
    EXPECT_EQ(State().CurrentState, States::LoadLevelState);
    Frame();
    EXPECT_EQ(State().CurrentState, States::LevelInProgressState);
    // S marks a state that was stopped from outside, E one that ended by itself, and T the change
    // between two states. The lose state is forced out and gives S, while the reset and the load
    // finish on their own and give E.
    EXPECT_EQ(recorder->heard,
              (Strings{"S LoseState", "T LoseState>ResetState", "E ResetState", "T ResetState>LoadLevelState",
                       "E LoadLevelState", "T LoadLevelState>LevelInProgressState"}));
    EXPECT_EQ(analytics->heard, (Strings{"Exit:LoseState", "Enter:ResetState", "Exit:ResetState",
                                         "Enter:LoadLevelState", "Exit:LoadLevelState", "Enter:LevelInProgressState"}));
}

TEST_F(GameFlowStatesTest, ReturnToTheMenuGoesThroughTheResetAndLandsInTheMainMenu) {
    ToMainMenu();
    Force(States::LoadLevelState);
    Frame();
    Frame();
    Reset();
    // Made after Reset and writing into the analytics list, so the list shows where the
    // deactivation falls among the exits and entries.
    auto effects = std::make_shared<EffectsRecorder>(analytics->heard);
    Game::ServiceLocator::SetService<Gameplay::IGameEffectService>(effects);
    Force(States::ReturnToMainMenuState);  // the exit window
    // Three frames cover the three changes: level to return, return to reset, reset to menu.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(State().CurrentState, States::MainMenuState);
    EXPECT_EQ(State().PreviousState, States::ResetState);
    // The reset is left differently here than on a restart. There it ends by itself and goes on to
    // LoadLevelState; here it is stopped and MainMenuState follows.
    EXPECT_EQ(recorder->heard, (Strings{"S LevelInProgressState", "T LevelInProgressState>ReturnToMainMenuState",
                                        "E ReturnToMainMenuState", "T ReturnToMainMenuState>ResetState", "S ResetState",
                                        "T ResetState>MainMenuState"}));
    // The effects must be off before the level reports its exit, so DeactivateAll comes first. The
    // strings are compared exactly as the events carry them.
    EXPECT_EQ(analytics->heard,
              (Strings{"DeactivateAll", "Exit:LevelInProgressState", "Enter:ReturnToMainMenuState",
                       "Exit:ReturnToMainMenuState", "Enter:ResetState", "Exit:ResetState", "Enter:MainManuState"}));
}

TEST_F(GameFlowStatesTest, AMenuWithoutItsWindowIsLeftWithAWarning) {
    ToMainMenu();
    EXPECT_TRUE(Logged("MainMenuStateSystem: no window, expected a MainMenuWindow; skipped"));
    Force(States::LoadLevelState);
    Frame();
    EXPECT_EQ(State().CurrentState, States::LoadLevelState);
    EXPECT_TRUE(Logged("MainMenuStateSystem: no main-menu window on exit; the picked character is not stored"));
    // The load state has already finished its work in the frame that entered it, so its exit event
    // is out while CurrentState still names it. The change to the next state comes a frame later.
    EXPECT_EQ(analytics->heard.back(), "Exit:LoadLevelState");
}

TEST_F(GameFlowStatesTest, TheWinSavesThePlayerAndEndsOnlyOnTheNextGameWhileItIsCurrent) {
    ToMainMenu();
    // The same command that ends the win below is sent from the menu first, where it must change
    // nothing.
    Core::EntityManager::Command(Commands::NextGameSelectedCommand{}, 0);
    Frame();
    EXPECT_EQ(State().CurrentState, States::MainMenuState);

    Reset();
    Force(States::WinState);
    Frame();
    ASSERT_EQ(State().CurrentState, States::WinState);
    // The save has to exist as soon as the win is entered, before the player picks the next game.
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
    EXPECT_EQ(analytics->heard, (Strings{"Exit:MainManuState", "Enter:WinState", "Player Win"}));
    Core::EntityManager::Command(Commands::NextGameSelectedCommand{}, 0);
    Frame();
    // From a win the reset leads on to a level load, as it does after a loss.
    EXPECT_EQ(State().CurrentState, States::ResetState);
    Frame();
    EXPECT_EQ(State().CurrentState, States::LoadLevelState);
}

// The service boot on an entity of its own, with the flow's recorder.
class LegacyBootTest : public ScriptableFlowFixture {
protected:
    // Puts the boot system and the recorder on one entity, both before Init, so the recorder hears
    // the boot state end. The returned pointer is borrowed: the boot member keeps the system
    // alive.
    Systems::InitLegacyServicesStateSystem* MakeBoot() {
        Core::Entity* entity = WorldAt(0)->GetEntityFromPool("GameLogic");
        boot = std::make_shared<Systems::InitLegacyServicesStateSystem>();
        entity->AddZemtSystem(boot);
        entity->AddZemtSystem(recorder);
        Listen(recorder.get());
        entity->Init();
        return boot.get();
    }
    std::shared_ptr<Systems::InitLegacyServicesStateSystem> boot;
};

TEST_F(LegacyBootTest, TheBundledBootRegistersItsServicesAndTicksThemInOrder) {
    engine::Application::SetContentPath(std::string(ZEMT_SOURCE_DIR) + "/data");
    // The types are registered before Load, which reads the bundled assets that may use them.
    DunroFramework::RegisterDunroTypes();
    MorvaneFramework::ScriptableAssets::Current().Load();
    auto* system = MakeBoot();
    // The update service is there once the entity is initialised, before the boot state is
    // processed.
    ASSERT_NE(Game::ServiceLocator::TryGet<Game::IUpdateService>(), nullptr);
    // The state is processed by a direct call, so the registrations below are checked without
    // running a frame.
    system->ProcessState(States::LoadRemoteConfigState, States::InitLegacyServicesState);

    EXPECT_EQ(recorder->heard, (Strings{"E InitLegacyServicesState"}));
    EXPECT_NE(Game::ServiceLocator::TryGet<Gameplay::GameFactory>(), nullptr);
    EXPECT_NE(Game::ServiceLocator::TryGet<Game::IPlayerReviewService>(), nullptr);
    EXPECT_NE(Game::ServiceLocator::TryGet<Game::ILeaderboardService>(), nullptr);
    EXPECT_NE(Game::ServiceLocator::TryGet<DunroFramework::ITimerService>(), nullptr);
    EXPECT_NE(Game::ServiceLocator::TryGet<DunroFramework::IPauseService>(), nullptr);
    EXPECT_NE(Game::ServiceLocator::TryGet<DunroFramework::IUISoundService>(), nullptr);
    // The cast checks which class stands behind the interface. A missing service also fails,
    // because casting null gives null.
    EXPECT_NE(dynamic_cast<DunroFramework::ModeWindowOpener*>(Game::ServiceLocator::TryGet<Gameplay::IWindowOpener>()),
              nullptr);
    EXPECT_NE(dynamic_cast<DunroFramework::ChangeCharacterWindows*>(
                  Game::ServiceLocator::TryGet<Parkour::IChangeCharacterWindows>()),
              nullptr);
    EXPECT_TRUE(MorvaneFramework::ScriptableAssets::Current().Get<MorvaneFramework::BoolVariable>("IsMobile")->Value());
    auto* effects =
        dynamic_cast<Gameplay::GameEffectService*>(Game::ServiceLocator::TryGet<Gameplay::IGameEffectService>());
    ASSERT_NE(effects, nullptr);
    EXPECT_NE(effects->GetEffectById(Gameplay::GameEffectService::CatGrabEffectId), nullptr);
    // A step left out for want of a description or of another step logs a line with this word; the
    // line itself is printed when the check fails.
    for (const std::string& line : debug->lines) EXPECT_EQ(line.find("skipped"), std::string::npos) << line;

    // Registrations apply at the next tick.
    EXPECT_EQ(system->UpdateService()->Count(), 0u);
    Frame();
    // A predicate that accepts everything returns the whole membership, in the order compared
    // below.
    const auto members = system->UpdateService()->GetObjectsByPredicate([](const Game::IUpdatable&) { return true; });
    // The expected update order. The two lock services are looked up by interfaces that need a
    // cast to IUpdatable; the others convert directly.
    const std::vector<Game::IUpdatable*> expected{
        dynamic_cast<Game::IUpdatable*>(Game::ServiceLocator::TryGet<Game::IMoveLockService>()),
        dynamic_cast<Game::IUpdatable*>(Game::ServiceLocator::TryGet<Game::ICameraLockService>()),
        Game::ServiceLocator::TryGet<Game::ObjectsCullingService>(),
        Game::ServiceLocator::TryGet<Game::WebInputService>(),
        Game::ServiceLocator::TryGet<Services::RewardBoosters::RewardBoosterService>(),
        effects};
    // Sizes are compared first, so an extra member fails the test and the loop cannot read past
    // the end.
    ASSERT_EQ(members.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        // A null here means a missing service or a failed cast, which the address check alone
        // would not tell from a wrong order.
        EXPECT_NE(expected[i], nullptr);
        EXPECT_EQ(members[i].get(), expected[i]);
    }
    // The locator is global, so the booted services are released before the teardown resets the
    // global data and the assets.
    Game::ServiceLocator::Reset();
}

TEST_F(LegacyBootTest, AFailingStepIsLoggedAndTheStepsThatDoNotNeedItStillRun) {
    auto* system = MakeBoot();
    Strings ran;
    // A step is a name, the names of the steps it needs, and its action. D needs A, which
    // succeeds, so D must run although it comes after both the failure and the skip.
    const std::vector<Systems::InitLegacyServicesStateSystem::Step> steps{
        {"A", {}, [&] { ran.push_back("A"); }},
        {"B", {}, [] { throw std::runtime_error("no disk"); }},
        {"C", {"B"}, [&] { ran.push_back("C"); }},
        {"D", {"A"}, [&] { ran.push_back("D"); }},
    };
    // The result lists the steps that did not complete, whether they threw, as B did, or were
    // skipped, as C was.
    EXPECT_EQ(system->RunSteps(steps), (Strings{"B", "C"}));
    EXPECT_EQ(ran, (Strings{"A", "D"}));
    // Step numbers in the log count from 1, so B, second in the list, is step 2.
    EXPECT_TRUE(Logged("[InitLegacyServices] step 2 (B) failed: no disk"));
    EXPECT_TRUE(Logged("[InitLegacyServices] step 3 (C) skipped: it needs B"));
}

TEST_F(LegacyBootTest, ABootWithoutContentStillEndsItsState) {
    // The path leads to the test's own folder, and neither the type registration nor the asset
    // load of the bundled test is done here.
    engine::Application::SetContentPath(folder.string());
    auto* system = MakeBoot();
    system->ProcessState(States::LoadRemoteConfigState, States::InitLegacyServicesState);
    // The state has to end even though steps were skipped; otherwise the flow would stay in the
    // boot.
    EXPECT_EQ(recorder->heard, (Strings{"E InitLegacyServicesState"}));
    // A missing description is reported as a skip with its reason, in the same form as a step
    // whose requirement failed.
    EXPECT_TRUE(
        Logged("[InitLegacyServices] step 2 (MoveLockService) skipped: "
               "MoveLockServiceDescription description with id -988081744 not found"));
}

}  // namespace
