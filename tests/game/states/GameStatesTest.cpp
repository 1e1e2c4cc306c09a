// The game-state machine: the start, self-ending states one a frame with
// their log lines, ends and forced changes in one update, the state base's
// guards, and the state ids.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/base/IndexGenerator.h"
#include "game/states/LogHelpers.h"
#include "game/states/WaitForStateJob.h"
#include "support/GameFlowKit.h"

namespace {

using namespace GameFlowTest;
using Strings = std::vector<std::string>;

// Every id is its name's hash, checked when this file compiles.
constexpr bool AllIdsAreNameHashes() {
    // Runs as a constant expression, so the state table and the hash function both have to stay
    // usable at compile time. One entry whose id and name disagree makes the result false and
    // stops the build.
    for (const auto& e : States::All)
        if (e.Id != Core::IndexGenerator::GetIndexForType(e.Name)) return false;
    return true;
}
static_assert(AllIdsAreNameHashes());
// The loop above compares the table with the hash function, so it would still hold if both changed
// together. These literals pin the numbers themselves.
static_assert(States::InitAdsSDKState == -1368580902);
static_assert(States::InitAnalyticsSDKState == -1557812129);
static_assert(States::LoadRemoteConfigState == -629573486);
static_assert(States::InitLegacyServicesState == 1975152522);
static_assert(States::InitServicesState == -1614032611);
static_assert(States::LoadBabyPhaseState == 223441046);
static_assert(States::LoadPhaseTwoLevelState == -1743962056);
static_assert(States::LoadRedGreenLightState == -1888138720);
// Id 0 has an empty name. It is also the value the component holds before the first state is
// entered, as the start test below shows.
static_assert(States::NameOf(States::LoseState) == "LoseState" && States::NameOf(0).empty());

// Builds an expected log line with the game's own formatter, so the expectations below need to
// spell out just the text. The markup itself is compared with a full literal once, at the end of
// the frame-by-frame test.
std::string PhaseLine(const char* text) { return Game::LogHelpers::Format("GamePhasesSystem:", text, std::nullopt); }

class GameStatesTest : public GameFlowFixture {};

TEST_F(GameStatesTest, GlobalStartEntersLoadPlayerStateFromNoStateWithinTheCall) {
    MakeLogic();
    EXPECT_EQ(State().CurrentState, 0);
    // No Frame follows this call, so the checks below see only what the start command did before
    // it returned.
    Start();
    EXPECT_EQ(State().CurrentState, States::LoadPlayerState);
    EXPECT_EQ(State().PreviousState, 0);
    // The player loaded and ended its state inside the transition.
    EXPECT_EQ(recorder->heard, (Strings{"T 0>LoadPlayerState", "Loaded", "E LoadPlayerState"}));
}

// Follows the chain from LoadPlayerState to the menu. A state that ends while it is being entered
// has its end applied in the next frame, so one call to Frame moves exactly one step.
TEST_F(GameStatesTest, SelfEndingStatesAdvanceOneAFrameWithTheirLogLines) {
    MakeLogic();
    Start();
    // Each pair is the state expected after one frame and the text logged on the way in. The text
    // opens with the work of the state being left, so the first one speaks of the loaded player
    // although it leads to InitAdsSDKState.
    const std::vector<std::pair<int, const char*>> steps = {
        {States::InitAdsSDKState, "loaded Player -> InitAdsSDKState"},
        {States::InitAnalyticsSDKState, "Init Ads SDK -> InitAnalyticsSDKState"},
        {States::LoadRemoteConfigState, "Init Analytics SDK -> LoadRemoteConfigState"},
        {States::InitLegacyServicesState, "Load Remote Config -> InitLegacyServicesState"},
        {States::MainMenuState, "Init Legacy Services SDK -> MainMenuState"},
    };
    Strings lines;
    // Start has already entered LoadPlayerState, which makes it the predecessor of the first step.
    int previous = States::LoadPlayerState;
    for (const auto& [state, text] : steps) {
        Frame();
        SCOPED_TRACE(Name(state));
        EXPECT_EQ(State().CurrentState, state);
        EXPECT_EQ(State().PreviousState, previous);
        lines.push_back(PhaseLine(text));
        // Comparing the whole log, not just its last line, also catches a line that is logged
        // twice or in the wrong frame.
        EXPECT_EQ(engineLog, lines);
        previous = state;
    }
    // The menu never ends by itself.
    Frame();
    EXPECT_EQ(State().CurrentState, States::MainMenuState);
    EXPECT_EQ(engineLog.size(), lines.size());
    // PhaseLine uses the game's formatter and would follow a change in it, so one line is written
    // out in full here.
    EXPECT_EQ(engineLog[0],
              "<color=#CC3FF1><b> GamePhasesSystem: </b></color> loaded Player -> InitAdsSDKState<color=#04bc04>  "
              "</color>");
}

TEST_F(GameStatesTest, AnEndAndAForceInOneFrameApplyInOneUpdate) {
    Strings heard;
    // The probe writes its own enter, exit and stop calls to the local list. The recorder keeps a
    // separate list of what passes through the machine, and the two are checked apart.
    auto level = std::make_shared<ProbeState>(States::LoadLevelState, false, heard);
    MakeLogic({level});
    Start();
    // Drops what Start recorded, so the comparison below covers one frame.
    recorder->heard.clear();
    // LoadPlayerState's end is queued; the force arrives in the same frame.
    Force(States::LoadLevelState);
    Frame();
    // The queued end goes first and moves LoadPlayerState to InitAdsSDKState, which ends at once
    // and is then stopped by the force to LoadLevelState. Applying the force first would have left
    // the queued end naming a state that was no longer current.
    EXPECT_EQ(recorder->heard, (Strings{"T LoadPlayerState>InitAdsSDKState", "E InitAdsSDKState", "S InitAdsSDKState",
                                        "T InitAdsSDKState>LoadLevelState"}));
    // The probe is entered from the state in between, not from LoadPlayerState, so the first
    // change was complete before the second began.
    EXPECT_EQ(heard, (Strings{"enter LoadLevelState from InitAdsSDKState"}));
    EXPECT_EQ(State().CurrentState, States::LoadLevelState);
    EXPECT_EQ(State().PreviousState, States::InitAdsSDKState);
    // The stand-in's own end no longer names the current state.
    Frame();
    EXPECT_EQ(State().CurrentState, States::LoadLevelState);
    // The outdated end has been taken off the queue, so it cannot take effect if InitAdsSDKState
    // becomes current again later.
    EXPECT_EQ(driver->QueuedEnds(), 0u);
}

TEST_F(GameStatesTest, ForcedChangesApplyOneAFrameAndAForceToTheCurrentStateReEntersIt) {
    Strings heard;
    auto lose = std::make_shared<ProbeState>(States::LoseState, false, heard);
    MakeLogic({lose});
    Start();
    // Five frames walk the five self-ending steps from LoadPlayerState to the menu.
    for (int i = 0; i < 5; ++i) Frame();
    ASSERT_EQ(State().CurrentState, States::MainMenuState);
    // Both forces are queued before the frame. The first frame applies one and the second frame
    // the other, so a repeated request is neither merged with the first nor dropped.
    Force(States::LoseState);
    Force(States::LoseState);
    Frame();
    EXPECT_EQ(heard, (Strings{"enter LoseState from MainMenuState"}));
    Frame();
    // Forcing the current state runs the full cycle: exit, stop, then enter with itself as the
    // origin. An enter handler can therefore be given its own id as the previous state.
    EXPECT_EQ(heard, (Strings{"enter LoseState from MainMenuState", "exit LoseState", "stop LoseState",
                              "enter LoseState from LoseState"}));
    EXPECT_EQ(State().CurrentState, States::LoseState);
    EXPECT_EQ(State().PreviousState, States::LoseState);

    // LoseState has no successor: its end is logged and it stays.
    Core::EntityManager::Command(Commands::ForceEndCurrentGameStateCommand(*Core::EntityManager::Default()), 0);
    Frame();
    EXPECT_TRUE(Logged("we dont have processing for LoseState"));
    EXPECT_EQ(State().CurrentState, States::LoseState);
    // An id that names no state is applied, and its end names the number.
    Force(12345);
    Frame();
    // The end has to name 12345, because an end for a state that is not current is not queued.
    Core::EntityManager::Command(Commands::EndGameStateCommand(12345), 0);
    Frame();
    EXPECT_EQ(State().CurrentState, 12345);
    EXPECT_TRUE(Logged("we dont have processing for 12345"));
}

TEST_F(GameStatesTest, TwoEndsInOneFrameMoveOnOnce) {
    Strings heard;
    auto menu = std::make_shared<ProbeState>(States::MainMenuState, false, heard);
    MakeLogic({menu});
    Start();
    for (int i = 0; i < 5; ++i) Frame();
    // Both ends name the menu and are sent while it is current. The first moves on to
    // LoadLevelState, after which the second no longer matches the current state and has no
    // effect. Without that check two ends could skip a state.
    menu->EndState();
    menu->EndState();
    Frame();
    EXPECT_EQ(State().CurrentState, States::LoadLevelState);
    // A further frame shows that the second end was dropped, not merely put off.
    Frame();
    EXPECT_EQ(State().CurrentState, States::LoadLevelState);
    EXPECT_EQ(State().PreviousState, States::MainMenuState);
    // An end that names another state is not even queued.
    Core::EntityManager::Command(Commands::EndGameStateCommand(States::MainMenuState), 0);
    EXPECT_EQ(driver->QueuedEnds(), 0u);
}

TEST_F(GameStatesTest, TheStateBaseHonoursItsLockAndTestsTheStateOfEveryCommand) {
    Strings heard;
    auto reset = std::make_shared<ProbeState>(States::ResetState, false, heard);
    // With this lock the probe accepts a transition from WinState and ignores one from LoseState.
    reset->AddLockFromState(States::WinState);
    MakeLogic({reset});
    // Two transitions that must not enter the probe: the first has the right target but a
    // locked-out origin, the second has the right origin but another target.
    Core::EntityManager::Command(
        Commands::TransitionGameStateCommand{.From = States::LoseState, .To = States::ResetState}, 0);
    Core::EntityManager::Command(
        Commands::TransitionGameStateCommand{.From = States::WinState, .To = States::LoseState}, 0);
    EXPECT_TRUE(heard.empty());
    Core::EntityManager::Command(
        Commands::TransitionGameStateCommand{.From = States::WinState, .To = States::ResetState}, 0);
    // The stop for WinState names another state and is ignored; the one for ResetState produces
    // the exit and the stop.
    Core::EntityManager::Command(Commands::StopGameStateGlobalCommand(States::WinState), 0);
    Core::EntityManager::Command(Commands::StopGameStateGlobalCommand(States::ResetState), 0);
    recorder->heard.clear();
    // The first forced end leaves GameState at its default, which does not name the probe, so
    // nothing happens. The second names ResetState and gives one more exit and one recorded end.
    Core::EntityManager::Command(Commands::ForceEndCurrentGameStateCommand{}, 0);
    Commands::ForceEndCurrentGameStateCommand forceEnd;
    forceEnd.GameState = States::ResetState;
    Core::EntityManager::Command(forceEnd, 0);
    EXPECT_EQ(heard,
              (Strings{"enter ResetState from WinState", "exit ResetState", "stop ResetState", "exit ResetState"}));
    EXPECT_EQ(recorder->heard, (Strings{"E ResetState"}));
}

TEST_F(GameStatesTest, WaitForStateJobCompletesWhileItsStateIsCurrent) {
    EXPECT_FALSE(Game::WaitForStateJob(WorldAt(0), 0).IsComplete());  // no game state yet
    MakeLogic();
    Start();
    EXPECT_TRUE(Game::WaitForStateJob(WorldAt(0), States::LoadPlayerState).IsComplete());
    // Created while LoadPlayerState is current, so the job has to wait across several changes of
    // state.
    Game::WaitForStateJob menu(WorldAt(0), States::MainMenuState);
    bool done = false;
    auto& run = WorldAt(0)->GetGlobalUpdateSystem()->RunJob(menu);
    run.OnCompleted([&] { done = true; });
    // Four frames reach InitLegacyServicesState, one step short of the menu.
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_FALSE(done);
    // The menu is entered in the fifth frame's priority update, ahead of the jobs.
    Frame();
    EXPECT_TRUE(done);
}

TEST_F(GameStatesTest, StateComponentMatchesAnyOfUpToFourIds) {
    Components::GameStateComponent state;
    state.SetState(States::WinState);
    state.SetState(States::LoseState);
    // Setting a second state shifts the first into PreviousState.
    EXPECT_EQ(state.PreviousState, States::WinState);
    // The match sits in the fourth place here and in the first place of a two-id call below, so
    // neither position nor the number of ids passed matters.
    EXPECT_TRUE(state.IsNeededState(1, 2, 3, States::LoseState));
    EXPECT_TRUE(state.IsNeededState(States::LoseState, 2));
    EXPECT_FALSE(state.IsNeededState(1, 2, 3, 4));
    // The debug text is empty even though a state is set.
    EXPECT_EQ(state.GameStateDebugString(), "");
}

}  // namespace
