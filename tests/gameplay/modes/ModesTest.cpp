// The mini-game modes: red light, green light's kill rule and lose window,
// the colour tower's rings, countdown and gem reward, and the colour finish
// race's rows, colour calls and finishing place, and the colour modes'
// player placer.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include <nlohmann/json.hpp>

#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/variables/Variables.h"
#include "core/base/Random.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/base/Time.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraRig.h"
#include "engine/physics/CharacterStates.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Text.h"
#include "game/input/InputData.h"
#include "game/services/ServiceLocator.h"
#include "gameplay/modes/ColorFinishRace.h"
#include "gameplay/modes/ColorTower.h"
#include "gameplay/modes/ModeSupport.h"
#include "gameplay/modes/ModesContent.h"
#include "gameplay/modes/PlayerSpawner.h"
#include "gameplay/modes/RedGreenLight.h"
#include "gameplay/modes/RedGreenLightBots.h"
#include "support/ColorRowsKit.h"
#include "support/GameplayTestKit.h"
#include "support/RedGreenLightKit.h"
#include "support/TestFiles.h"

namespace {

namespace RG = LegacyMirlo::RedGreenLight;
namespace CM = ColorModes;
using ZEMTFramework::Core::Random;

// ---- red light, green light ---------------------------------------------------

// The bundled head-up view and what of it shows.
class RedGreenViewedTest : public TestSupport::PlayerFixture {
protected:
    // The template is built on the first call and kept for the rest of the test, and later calls
    // copy it. A test that loops over cases can therefore take a fresh view for each case without
    // reading the JSON again. The mode behaviours are registered before the template is built.
    RG::RedGreenUIView* MakeView() {
        Gameplay::RegisterModeBehaviours();
        if (!viewTemplate) {
            const char* file = "UI/Factory/RedGreenUIView.json";
            content.LoadAsset("RedGreenUIView", "Template", TestSupport::ReadBundledJson(file), file);
            viewTemplate = content.BuildTemplate("RedGreenUIView");
        }
        return engine::Instantiate(*viewTemplate)->GetComponent<RG::RedGreenUIView>();
    }
    // A part counts as shown only if its handle is alive and its parents are active too, so a
    // label left on inside a hidden panel reads as hidden. A missing part also reads as hidden.
    static bool Shown(const engine::Handle<engine::GameObject>& part) { return part && part->activeInHierarchy(); }
    static bool Shown(const engine::Handle<engine::TextLabel>& part) {
        return part && part->gameObject()->activeInHierarchy();
    }
    // Declared before the template, so it is destroyed after it: members go in reverse order of
    // declaration.
    ZEMTFramework::Engine::ContentStore content;
    std::unique_ptr<engine::GameObject> viewTemplate;
};

// Drives the main game state by hand, with no scene frames, and counts the calls it makes to the
// outside. The state holds pointers to this rig's input and step, and the actions capture the rig
// itself, so it must stay where it was built.
struct MainStateRig {
    RG::RedGreenUIView* view;
    Game::InputData input;
    float dt = 0.05f;
    int kills = 0, loseScreens = 0, shots = 0;
    std::unique_ptr<RG::MainGameState> state;

    MainStateRig(const Game::RedGreenLightConfig& config, RG::RedGreenUIView* view) : view(view) {
        // Both inputs get a neutral value before the state is entered, so the state has a value to
        // read from its first update.
        input.Set("Movement", glm::vec2(0.f));
        input.Set("Jump", false);
        RG::MainGameActions actions;
        actions.disablePlayerMovement = [this] { ++kills; };
        actions.showLoseScreen = [this] { ++loseScreens; };
        actions.playGunshotAudio = [this] { ++shots; };
        state = std::make_unique<RG::MainGameState>(view, actions, config, &input, &dt);
        state->OnEnter();
    }
    // Rounds to the nearest whole number of steps, because 0.3 / 0.05 in floats may fall just
    // under 6 and a plain cast would lose a step. A time under half a step, such as 0.02 s, runs
    // no update at all.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / dt)); ++i) state->OnUpdate();
    }
    void Move(bool on) { input.Set("Movement", on ? glm::vec2(0.f, 1.f) : glm::vec2(0.f)); }
};

// Compares ways of moving in one red phase. In the first case the player moves for 8 steps, rests
// for 6 and moves for 2 more. Neither stretch kills alone, but together they make 0.5 s, so a
// count that restarted on each stop would fail here.
TEST_F(RedGreenViewedTest, MovingInRedAddsUpOverThePhaseAndAJumpKillsAtOnce) {
    struct Case {
        const char* name;
        std::vector<std::pair<float, bool>> redMoves;  // (seconds, moving) from the start of red
        bool jump;
        bool killed;
    };
    const std::vector<Case> cases = {
        {"0.4 s, a stop, 0.1 s more", {{0.4f, true}, {0.3f, false}, {0.1f, true}}, false, true},
        {"0.4 s then still", {{0.4f, true}, {1.f, false}}, false, false},
        {"a jump in red", {{0.1f, false}}, true, true},
    };
    for (const Case& c : cases) {
        MainStateRig rig(TestSupport::FixedRedGreenPhases(), MakeView());
        // Twenty steps of 0.05 s use up the fixed green phase, so the moves below are timed from
        // the start of red. The assert stops the test if the light has not changed, since the
        // timings would then mean nothing.
        rig.Run(1.f);  // green: moving is allowed
        ASSERT_TRUE(rig.state->IsRed()) << c.name;
        for (auto [seconds, moving] : c.redMoves) {
            rig.Move(moving);
            rig.Run(seconds);
        }
        if (c.jump) {
            // The jump is held for a single step, which has to be enough: unlike moving, it has no
            // time to build up.
            rig.input.Set("Jump", true);
            rig.Run(0.05f);
        }
        // The kill and the lose screen are counted rather than just noted, so an action that fires
        // again on a later step shows up as 2. The dead text and the main panel swap places.
        EXPECT_EQ(rig.state->PlayerDead(), c.killed) << c.name;
        EXPECT_EQ(rig.kills, c.killed ? 1 : 0) << c.name;
        EXPECT_EQ(rig.loseScreens, c.killed ? 1 : 0) << c.name;
        EXPECT_EQ(Shown(rig.view->deadText), c.killed) << c.name;
        EXPECT_EQ(Shown(rig.view->mainGameParent), !c.killed) << c.name;
    }
}

TEST_F(RedGreenViewedTest, GreenForgivesMovingAndJumpingAndResetsTheRedCount) {
    MainStateRig rig(TestSupport::FixedRedGreenPhases(), MakeView());
    // Steps until the light leaves the given colour, but for no more than 100 updates, which is 5
    // s. If the light stopped changing, the test would fail on a later check instead of hanging.
    auto runWhile = [&](bool red) {
        for (int i = 0; i < 100 && rig.state->IsRed() == red; ++i) rig.state->OnUpdate();
    };
    rig.Move(true);
    rig.input.Set("Jump", true);
    rig.Run(0.5f);
    EXPECT_FALSE(rig.state->PlayerDead());
    // The jump has to be released before red begins, because a jump held into red kills at once
    // and would hide what the rest of the test looks at.
    rig.input.Set("Jump", false);
    rig.Move(false);
    runWhile(false);  // red now
    rig.Move(true);
    rig.Run(0.4f);
    rig.Move(false);
    runWhile(true);   // green again
    runWhile(false);  // red again: the 0.4 s is gone
    // A second burst of 0.4 s brings the total to 0.8 s over two red phases. That is well past the
    // 0.5 s that kills within one phase, so the player lives only if the count went back to zero
    // in between.
    rig.Move(true);
    rig.Run(0.4f);
    EXPECT_FALSE(rig.state->PlayerDead());
}

// With a chance of 1 each roll succeeds, and rolling every 0.5 s over 2 s of red leaves room for
// more than two shots. The maximum is then the one thing that can hold the count at 2. The player
// stands still, so no kill adds a shot.
TEST_F(RedGreenViewedTest, FakeShotsStopAtTheirMaximumInACycle) {
    Game::RedGreenLightConfig c = TestSupport::FixedRedGreenPhases();
    c.MaxFakeShots = 2;
    c.FakeShotChance = 1.f;
    c.FakeShotRollInterval = 0.5f;
    MainStateRig rig(c, MakeView());
    rig.Run(1.f + 2.f);  // green, then a whole red phase
    EXPECT_EQ(rig.shots, 2);
}

class RedGreenGameTest : public TestSupport::PlayerFixture {};

// Notes the frame along with the window's name, so a test can measure the delay before the window
// opens in whole frames.
struct RecordingOpener : Gameplay::IWindowOpener {
    std::vector<std::pair<std::string, int>> opened;
    bool OpenWindow(const std::string& name) override {
        opened.emplace_back(name, engine::Time::frameCount());
        return true;
    }
};

TEST_F(RedGreenGameTest, TheLoseWindowOpensThreeSecondsAfterTheKill) {
    auto opener = std::make_shared<RecordingOpener>();
    // The recorder is registered before the game object exists, so it is in place whenever the
    // game looks the service up.
    Game::ServiceLocator::SetService<Gameplay::IWindowOpener>(opener);
    auto input = std::make_shared<Game::InputData>();
    input->Set("Movement", glm::vec2(0.f));
    input->Set("Jump", false);
    engine::GameObject* level = engine::GameObject::Create("RedGreenLight");
    auto* game = level->AddComponent<RG::RedGreenLightGame>();
    game->prepareTimer.duration = 1.f;
    Game::RedGreenLightConfig c = TestSupport::FixedRedGreenPhases();
    game->Initialize(c, input);
    Frames(1);
    EXPECT_TRUE(game->IsInit());
    // At 0.02 s a frame, 50 frames make 1 s. The first block covers the shortened preparation and
    // the second the green phase, which brings the game into red.
    Frames(50);  // 1 s of preparation, then green for 1 s
    Frames(50);
    ASSERT_TRUE(game->IsRedLight);
    input->Set("Jump", true);
    Frames(1);
    ASSERT_TRUE(game->MainState()->PlayerDead());
    // Read after the frame in which the jump killed the player, so the difference taken below
    // starts from the kill itself.
    const int killFrame = engine::Time::frameCount();
    input->Set("Jump", false);
    // Ten frames more than the 150 the delay needs, so the window has time to open, and a second
    // opening just after it would break the count of one.
    Frames(160);
    ASSERT_EQ(opener->opened.size(), 1u);
    EXPECT_EQ(opener->opened[0].first, "LoseWindow");
    // 3 s at 0.02 s a frame.
    EXPECT_EQ(opener->opened[0].second - killFrame, 150);
    EXPECT_GE(game->GunshotsPlayed(), 1);
    Game::ServiceLocator::Reset();
}

TEST_F(RedGreenGameTest, BotsWalkOnGreenStopOnRedAndStayStoppedOnceAcross) {
    engine::GameObject* level = engine::GameObject::Create("RedGreenLight");
    auto* game = level->AddComponent<RG::RedGreenLightGame>();
    game->prepareTimer.duration = 0.1f;
    Game::RedGreenLightConfig c = TestSupport::FixedRedGreenPhases();
    // Equal bounds take the chance out of the bot's reaction time: it is 0.2 s, or 10 frames, at
    // every change of light.
    c.MinBotDelay = c.MaxBotDelay = 0.2f;
    game->Initialize(c, std::make_shared<Game::InputData>());
    engine::GameObject* botObject = engine::GameObject::Create("Bot", level->transform());
    botObject->AddComponent<RG::BotMove>();
    auto* bot = botObject->AddComponent<RG::RedGreenLightBotBehaviour>();
    bot->gamePath = ".";
    // Counted from the start, green runs from about frame 5 to 55, red to 155 and green again to
    // 205. The bot follows each change about 10 frames late, so the checks below are placed a few
    // frames after that delay has passed.
    Frames(5 + 10);  // the preparation, then 0.2 s into green
    EXPECT_FALSE(game->IsRedLight);
    Frames(2);
    EXPECT_EQ(bot->Movement(), glm::vec2(0.f, 1.f));
    // This reaches frame 69: red came at about 55 and the bot's delay ended near 65, so it has had
    // time to stop.
    Frames(40 + 12);  // red, and the bot's delay
    EXPECT_TRUE(game->IsRedLight);
    EXPECT_EQ(bot->Movement(), glm::vec2(0.f));
    Frames(100);  // green again
    EXPECT_EQ(bot->Movement(), glm::vec2(0.f, 1.f));

    engine::GameObject* line = engine::GameObject::Create("Line");
    // The bot meets the line as a collider whose object carries this tag. The trigger is called
    // directly, so no physics step is involved.
    line->SetTag("Finish");
    bot->OnTriggerEnter(*line->AddComponent<engine::BoxCollider>());
    EXPECT_TRUE(bot->IsFinished());
    // Frame 181 or so, still within the second green phase. The bot standing still here is
    // therefore due to the finish and not to the light.
    Frames(12);
    EXPECT_EQ(bot->Movement(), glm::vec2(0.f));
    // A full cycle is 50 green and 100 red frames, so 150 frames lead through another red and back
    // into green. A bot still in play would be walking again by now.
    Frames(150);  // later lights change nothing
    EXPECT_EQ(bot->Movement(), glm::vec2(0.f));
}

// Ten steps of 0.5 s cover the 5 s of preparation. The loop ends early once the state reports its
// start, and the limit of ten keeps it finite if it never does.
TEST_F(RedGreenViewedTest, ThePreparationShowsTheTipThenThreeTwoOne) {
    RG::RedGreenUIView* view = MakeView();
    RG::PrepareTimer timer;
    timer.duration = 5.f;
    float dt = 0.5f;
    bool started = false;
    RG::PreparingState state(
        view, &timer, [&] { started = true; }, nullptr, &dt);
    state.OnEnter();
    std::vector<std::string> shown;
    for (int i = 0; i < 10 && !started; ++i) {
        state.OnUpdate();
        const std::string number = view->countDownText->text();
        // A number is noted while its label can be seen and when it differs from the last one
        // noted. Two steps on the same second thus give one entry, and text written to a hidden
        // label is left out.
        if (Shown(view->countDownText) && (shown.empty() || shown.back() != number)) shown.push_back(number);
        // The first three steps end with 1.5 s gone and 3.5 s left, before the count reaches 3, so
        // the tip must still be up.
        if (i < 3) {
            EXPECT_TRUE(Shown(view->tipText)) << i;
        }
    }
    EXPECT_TRUE(started);
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
}

// Each step of the game shows its own parts of the view and hides the rest,
// whatever came before it.
TEST_F(RedGreenViewedTest, EachStepShowsItsOwnPartsOfTheView) {
    // The steps are pointers to the view's own methods, called in the order given. The flags are
    // then compared as a whole, so a part left over from an earlier step fails its case.
    struct Case {
        const char* name;
        std::vector<void (RG::RedGreenUIView::*)()> steps;
        // prepare, tip, countdown, main, go, stop, dead
        std::array<bool, 7> shown;
    };
    using V = RG::RedGreenUIView;
    // Some flags stay on inside a panel that is off. After a shot in red the stop panel keeps its
    // flag although the main panel is hidden, and the tip keeps its flag all through the main
    // game.
    const std::vector<Case> cases = {
        {"preparing", {&V::PrepareState}, {true, true, false, false, false, false, false}},
        {"main game on green",
         {&V::PrepareState, &V::MainGameState, &V::ShowGreenLight},
         {false, true, false, true, true, false, false}},
        {"green turns red",
         {&V::MainGameState, &V::ShowGreenLight, &V::ShowRedLight},
         {false, true, false, true, false, true, false}},
        {"red turns green",
         {&V::MainGameState, &V::ShowRedLight, &V::ShowGreenLight},
         {false, true, false, true, true, false, false}},
        {"shot in red",
         {&V::MainGameState, &V::ShowRedLight, &V::ShowDeadText},
         {false, true, false, false, false, true, true}},
        {"shot, then preparing again",
         {&V::ShowDeadText, &V::PrepareState},
         {true, true, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        RG::RedGreenUIView* view = MakeView();
        for (auto step : c.steps) (view->*step)();
        // The tip and the countdown sit in the prepare panel, the go and stop
        // panels in the main one: only the panel's own flag is read here.
        const std::array<bool, 7> got = {view->prepareParent->activeSelf(),
                                         view->tipText->gameObject()->activeSelf(),
                                         view->countDownText->gameObject()->activeSelf(),
                                         view->mainGameParent->activeSelf(),
                                         view->goPanel->activeSelf(),
                                         view->stopPanel->activeSelf(),
                                         view->deadText->gameObject()->activeSelf()};
        EXPECT_EQ(got, c.shown) << c.name;
        engine::Object::Destroy(view->gameObject());
    }
}

TEST_F(RedGreenViewedTest, TheCountdownWritesEachNewNumberOnceAndHidesTheTip) {
    RG::RedGreenUIView* view = MakeView();
    // Opens the prepare panel first. The countdown label sits inside it, and the visibility check
    // below needs the whole chain of parents to be active.
    view->PrepareState();
    view->ShowPrepareTimer(3);
    EXPECT_EQ(view->countDownText->text(), "3");
    EXPECT_TRUE(Shown(view->countDownText));
    EXPECT_FALSE(Shown(view->tipText));
    // The same number again changes nothing, even a tip shown meanwhile.
    view->tipText->gameObject()->SetActive(true);
    view->ShowPrepareTimer(3);
    EXPECT_TRUE(Shown(view->tipText));
    view->ShowPrepareTimer(2);
    EXPECT_EQ(view->countDownText->text(), "2");
    EXPECT_FALSE(Shown(view->tipText));
}

// ---- the colour modes ---------------------------------------------------------

class ColorModesTest : public TestSupport::ColorRowsFixture {};

TEST_F(ColorModesTest, ThirtyRingsMakeRowsZeroToTwentyNine) {
    // The colours are drawn at random, so a fixed seed makes each run of the test build the same
    // tower.
    Random::Seed(5);
    engine::GameObject* root = engine::GameObject::Create("Tower");
    auto* generator = root->AddComponent<CM::TowerGenerator>();
    generator->rings = 30;
    auto* nav = root->AddComponent<CM::AINavigationData>();
    auto* manager = root->AddComponent<CM::ColorTowerManager>();
    auto ring = Row(4);
    auto finish = Finish();
    generator->Generate(*ring, finish.get(), Palette(3), *nav, *manager);
    // Rows count from 0, so 30 rings end at row 29, and four blocks to a ring give 30 * 4 = 120
    // elements.
    EXPECT_EQ(nav->MaxY(), 29);
    ASSERT_EQ(manager->colorElements.size(), 120u);
    // The list is filled ring by ring, so an index splits into column and row by division: element
    // 7 is column 3 of row 1, and element 119 is column 3 of row 29.
    for (std::size_t k = 0; k < manager->colorElements.size(); ++k) {
        EXPECT_EQ(manager->colorElements[k]->x, static_cast<int>(k % 4));
        EXPECT_EQ(manager->colorElements[k]->y, static_cast<int>(k / 4));
    }
    EXPECT_TRUE(nav->finish);
}

// The cycle of either manager, driven by hand.
template <class Manager>
Manager* CycleManager(int waitSeconds, CM::ColorsDataSO palette) {
    engine::GameObject* root = engine::GameObject::Create("Manager");
    auto* m = root->AddComponent<Manager>();
    m->waitingForRemoveBlockDuration = waitSeconds;
    m->gameplayPauseDuraion = 1.f;
    m->colorsData = std::move(palette);
    return m;
}

TEST_F(ColorModesTest, TheCountdownShowsTheWholeSecondsLeft) {
    auto* tower = CycleManager<CM::ColorTowerManager>(6, Palette(3));
    tower->SwitchFromGameplayPauseToWaiting();
    EXPECT_EQ(tower->ElapsedTimeToRemoveBlock(), 6.f);
    // The shown value is cut down to whole seconds, not rounded: 5.9 s reads as 5.
    tower->Tick(0.1f);  // 5.9 s left
    EXPECT_EQ(tower->ElapsedTimeToRemoveBlock(), 5.f);
    // This leaves 0.1 s. Less than a second remains, yet the tower is still waiting, which is
    // where it differs from the race below.
    tower->Tick(5.8f);
    EXPECT_EQ(tower->state, CM::GameState::WAITING_FOR_BLOCK_REMOVES);
    tower->Tick(0.1f);  // the tower's call ends at 0
    EXPECT_EQ(tower->state, CM::GameState::GAMEPLAY_PAUSE);

    // The race's ends when less than a second is left: 5, 4, 3, 2, 1.
    auto* race = CycleManager<CM::ColorFinishManager>(5, Palette(3));
    race->SwitchFromGameplayPauseToWaiting();
    // Collects the distinct values in order, starting with the one shown before the first tick.
    // Steps of 0.25 s are exact in binary, so whole seconds are hit without drift.
    std::vector<float> shown{race->ElapsedTimeToRemoveBlock()};
    while (race->state == CM::GameState::WAITING_FOR_BLOCK_REMOVES) {
        race->Tick(0.25f);
        if (race->ElapsedTimeToRemoveBlock() != shown.back()) shown.push_back(race->ElapsedTimeToRemoveBlock());
    }
    // At 1 s left the race still waits. The next tick leaves 0.75 s, which ends the call and shows
    // as 0, hence the last entry here and the timer value below.
    EXPECT_EQ(shown, (std::vector<float>{5, 4, 3, 2, 1, 0}));
    EXPECT_NEAR(race->waitingTimer, 0.75f, 1e-4f);
}

TEST_F(ColorModesTest, ThePlaceBecomesGems) {
    struct Case {
        int place, gems;
    };
    // The expected rewards fit 15 gems for first place less 3 for each place after it, with a
    // floor of 5. Third gives 15 - 6 = 9, while fifth would give 3 and is lifted to 5, as is
    // ninth.
    for (Case c : {Case{1, 15}, Case{3, 9}, Case{5, 5}, Case{9, 5}}) {
        EXPECT_EQ(CM::GemsReward(5, 10, 3, c.place), c.gems);
    }
    engine::GameObject* popup = engine::GameObject::Create("LevelEnd");
    auto* screen = popup->AddComponent<CM::UI_LevelEndScreen>();
    Frames(1);
    // Third place earns 9, as in the cases above. The 2 gems already held make the later total of
    // 11 differ from the reward, so adding can be told from overwriting.
    screen->playerPositionVar->SetValue(3);
    screen->gemsAmount->SetValue(2);
    screen->Open();
    EXPECT_EQ(screen->gemsReward, 9);
    // Without gem images nothing flies, so the reward counts at once.
    EXPECT_EQ(screen->gemsAmount->Value(), 11);
    EXPECT_TRUE(screen->ContinueShown());
}

TEST_F(ColorModesTest, APlayerIsRankedBelowEveryBotOnAHigherRow) {
    auto* tower = CycleManager<CM::ColorTowerManager>(5, Palette(2));
    Frames(1);
    std::vector<std::unique_ptr<CM::ColorBot>> bots;
    // The rows cover the ends of the range: -1, which must still count as higher than a player off
    // the blocks, and the largest 32-bit int, which must not upset the comparison.
    for (int row : {-1, 3, 7, 2147483647}) {
        engine::GameObject* b = engine::GameObject::Create("Bot");
        auto* bot = b->AddComponent<CM::ColorBot>();
        bot->currentY = row;
        // The manager learns a bot's row from this call, and the ranking below works from the
        // heights reported here.
        tower->OnBotHeightChanged(bot);
    }
    tower->playerHeight = CM::ColorPlayer::OffTheBlocks;
    tower->CalculatePlayerPosition();
    // All four bots are higher, so the place is 4 + 1.
    EXPECT_EQ(tower->playerPosition->Value(), 5);
    tower->playerHeight = 3;
    tower->CalculatePlayerPosition();
    // The bots on row 7 and on the largest row are higher, which gives 2 + 1. The bot on row 3 is
    // level with the player and does not push it down.
    EXPECT_EQ(tower->playerPosition->Value(), 3);
}

TEST_F(ColorModesTest, TheRaceHasTwentyToSeventyNineRowsThreeUnitsApart) {
    auto row = Row(8);
    auto finish = Finish();
    std::set<int> counts;
    // Forty fixed seeds try many lengths while each run of the test stays repeatable.
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        Random::Seed(seed);
        engine::GameObject* root = engine::GameObject::Create("Race");
        auto* generator = root->AddComponent<CM::ColorFinishGenerator>();
        auto* nav = root->AddComponent<CM::AINavigationData>();
        auto* manager = root->AddComponent<CM::ColorFinishManager>();
        Frames(1);
        // The upper bound is exclusive, so the longest race has one row less than that constant.
        const int n = Random::Range(CM::ColorFinishManager::MinRows, CM::ColorFinishManager::MaxRowsExclusive);
        generator->Generate(n, *row, finish.get(), Palette(4), *nav, *manager);
        counts.insert(n);
        ASSERT_EQ(nav->MaxY(), n - 1);
        ASSERT_EQ(manager->colorElements.size(), static_cast<std::size_t>(n) * 8);
        // Column 3 is sampled for each row. Rows start at z = 0 and lie 3 units apart, and the
        // finish lies 13.5 beyond the last one: with 20 rows that is 57 + 13.5 = 70.5.
        for (int y = 0; y < n; ++y) EXPECT_FLOAT_EQ(nav->At(3, y)->position().z, 3.f * y);
        EXPECT_FLOAT_EQ(nav->finish->position().z, 3.f * (n - 1) + 13.5f);
        // The race is removed before the next seed builds another, so the rounds do not pile up in
        // the scene.
        engine::Object::Destroy(root);
    }
    // The set is sorted, so its ends are the shortest and longest race drawn. The check holds the
    // lengths within bounds and does not ask for 20 or 79 to turn up.
    EXPECT_GE(*counts.begin(), 20);
    EXPECT_LE(*counts.rbegin(), 79);
}

TEST_F(ColorModesTest, TheRaceNeverCallsAColourTwiceInARowAndAOneColourPaletteRepeats) {
    // Two colours make this the strictest case: with no repeats the calls have to alternate, and a
    // plain random draw would be very unlikely to do so 50 times.
    auto* race = CycleManager<CM::ColorFinishManager>(2, Palette(2));
    Frames(1);
    Random::Seed(11);
    // Taken before the first call, so even that one must move away from the starting index.
    int previous = race->nextColorIndex->Value();
    for (int call = 0; call < 50; ++call) {
        race->SwitchFromGameplayPauseToWaiting();
        EXPECT_NE(race->nextColorIndex->Value(), previous) << call;
        previous = race->nextColorIndex->Value();
    }
    // One colour: the call repeats it rather than drawing for ever.
    auto* single = CycleManager<CM::ColorFinishManager>(2, Palette(1));
    Frames(1);
    single->SwitchFromGameplayPauseToWaiting();
    single->SwitchFromGameplayPauseToWaiting();
    EXPECT_EQ(single->nextColorIndex->Value(), 0);
}

TEST_F(ColorModesTest, ThePlayersPlaceIsTheFinishedBotsPlusOne) {
    engine::GameObject* finishObject = engine::GameObject::Create("Finish");
    auto* finish = finishObject->AddComponent<CM::ColorFinishFinish>();
    Frames(1);
    // Sets the shared count directly instead of sending four bots through the finish.
    finish->finishedBots->SetValue(4);
    engine::GameObject* hero = engine::GameObject::Create("Player");
    hero->AddComponent<CM::ColorPlayer>();
    auto* collider = hero->AddComponent<engine::BoxCollider>();
    finish->OnTriggerEnter(*collider);
    EXPECT_EQ(finish->playerFinishPosition->Value(), 5);

    // A bot that reaches the finish counts for the next place.
    engine::GameObject* botObject = engine::GameObject::Create("Bot");
    auto* bot = botObject->AddComponent<CM::ColorFinishBot>();
    // Bot and finish hold the same variable, so a change made through either is seen by both. The
    // count must go from 4 to 5 for this bot, not to 6.
    bot->finishedBots = finish->finishedBots;
    finish->OnTriggerEnter(*botObject->AddComponent<engine::BoxCollider>());
    EXPECT_TRUE(bot->finished);
    EXPECT_EQ(finish->finishedBots->Value(), 5);
    // The place is worked out anew each time the player enters, so the same collider now gets 5 +
    // 1 = 6.
    finish->OnTriggerEnter(*collider);
    EXPECT_EQ(finish->playerFinishPosition->Value(), 6);
}

TEST_F(ColorModesTest, TheFloorFailsThePlayerOnceAndRemovesABot) {
    engine::GameObject* floorObject = engine::GameObject::Create("Floor");
    auto* floor = floorObject->AddComponent<CM::ColorFinishFloor>();
    int lost = 0, popups = 0;
    Frames(1);
    floor->OnPlayerLosed->AddListener([&] { ++lost; });
    floor->ShowLosePopup->AddListener([&] { ++popups; });
    engine::GameObject* hero = engine::GameObject::Create("Player");
    hero->AddComponent<CM::ColorPlayer>();
    floor->OnTriggerEnter(*hero->AddComponent<engine::BoxCollider>());
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(popups, 1);
    // The failure is also sent as an event, and the fixture's probe counts how often.
    EXPECT_EQ(probe->Count("COLORTOWER_LEVEL_FAILED"), 1);

    engine::GameObject* botObject = engine::GameObject::Create("Bot");
    botObject->AddComponent<CM::ColorFinishBot>();
    // A handle turns false once its object is destroyed, which a raw pointer cannot tell. The
    // frame run after the trigger gives the removal time to take effect.
    engine::Handle<engine::GameObject> bot = botObject;
    floor->OnTriggerEnter(*botObject->AddComponent<engine::BoxCollider>());
    Frames(1);
    EXPECT_FALSE(bot);
    // Still 1 from the player's own fall: a bot on the floor must not lose the level for the
    // player.
    EXPECT_EQ(lost, 1);
}

TEST_F(ColorModesTest, ABotSpreadsOverTheStartRowAndAimsAtTheFinishNearTheEnd) {
    auto row = Row(8);
    engine::GameObject* root = engine::GameObject::Create("Race");
    auto* generator = root->AddComponent<CM::ColorFinishGenerator>();
    auto* nav = root->AddComponent<CM::AINavigationData>();
    auto* manager = root->AddComponent<CM::ColorFinishManager>();
    auto finish = Finish();
    Frames(1);
    generator->Generate(20, *row, finish.get(), Palette(3), *nav, *manager);
    engine::GameObject* b = engine::GameObject::Create("Bot");
    auto* bot = b->AddComponent<CM::ColorFinishBot>();
    bot->Init(manager, nav, "Bob");
    // The last of the 20 rows. The position is set by hand as well, so the next cell depends on
    // known numbers apart from the sideways choice.
    bot->maxY = 19;
    bot->currentX = 4;
    bot->currentY = 10;
    bot->CalculateNextCell();
    // The bot aims two rows ahead, 10 + 2, and at most one column to either side of column 4. The
    // column may vary, so it is checked as a range.
    EXPECT_EQ(bot->DestinationY(), 12);
    EXPECT_GE(bot->DestinationX(), 3);
    EXPECT_LE(bot->DestinationX(), 5);
    // Two rows on from 17 is 19, the last row. The target's depth must then be the finish's 70.5
    // instead of the row's own 57, or the bot would stop short on the last blocks.
    bot->currentY = 17;
    bot->CalculateNextCell();
    EXPECT_EQ(bot->DestinationY(), 19);
    EXPECT_FLOAT_EQ(bot->targetCellPosition.z, nav->finish->position().z);
}

// ---- the colour modes' player placer ---------------------------------------

// A player root as the app's is: the follow root is a child.
struct FollowedRoot : engine::Behaviour, ColorTower::IPlayerRoot {
    engine::Handle<engine::Transform> followRoot;
    // Gives the cameras the child to follow, which is a different transform from the player's own.
    // The tests can thus tell which of the two was used.
    engine::Transform* CameraFollowTarget() const override { return followRoot.Get(); }
};

// Builds the scene a spawner needs: a tagged camera, a player with its follow root, and a follow
// camera. The spawner is given the player and the follow camera, but not the main camera, which it
// has to find for itself.
class PlayerSpawnerTest : public ColorModesTest {
protected:
    engine::GameObject* mainCamera = nullptr;
    engine::GameObject* hero = nullptr;
    engine::Transform* followRoot = nullptr;
    engine::VirtualCamera* followCamera = nullptr;
    engine::CharacterStateController* states = nullptr;
    ColorTower::PlayerSpawner* spawner = nullptr;

    void SetUp() override {
        ColorModesTest::SetUp();
        mainCamera = engine::GameObject::Create("Main Camera");
        mainCamera->SetTag("MainCamera");
        mainCamera->AddComponent<engine::Camera>();
        hero = engine::GameObject::Create("Player");
        hero->transform()->SetPosition(glm::vec3(0.f, 0.f, -20.f));
        states = hero->AddComponent<engine::CharacterStateController>();
        hero->AddComponent<CM::ColorPlayer>();
        followRoot = engine::GameObject::Create("CameraFollowRoot")->transform();
        followRoot->SetParent(hero->transform(), false);
        followRoot->SetLocalPosition(glm::vec3(0.f, 1.5f, 0.f));
        hero->AddComponent<FollowedRoot>()->followRoot = followRoot;
        followCamera = engine::GameObject::Create("Follow")->AddComponent<engine::VirtualCamera>();
        engine::GameObject* placer = engine::GameObject::Create("Spawner");
        // The object is off while its fields are filled in and is switched on afterwards, so code
        // that runs on activation finds the player and the camera already set.
        placer->SetActive(false);
        spawner = placer->AddComponent<ColorTower::PlayerSpawner>();
        spawner->player = hero;
        spawner->playerFollowCamera = followCamera;
        placer->SetActive(true);
    }
};

TEST_F(PlayerSpawnerTest, TheFirstSpawnPlacesThePlayerAndAimsTheCamerasAndASecondOneLeavesItAlone) {
    EXPECT_EQ(spawner->SpawnAtPosition(glm::vec3(1.f, 2.f, 3.f)), hero);
    EXPECT_EQ(hero->transform()->position(), glm::vec3(1.f, 2.f, 3.f));
    EXPECT_EQ(states->externalReference.Get(), mainCamera->transform());
    EXPECT_EQ(followCamera->follow.Get(), followRoot);
    EXPECT_EQ(followCamera->lookAt.Get(), followRoot);

    // Later spawns hand back the same player where it has got to, and change nothing else.
    hero->transform()->SetPosition(glm::vec3(5.f, 0.f, 9.f));
    // Cleared on purpose as a marker: if the second spawn aimed the cameras again, the target
    // would come back and the last check would fail.
    followCamera->follow = nullptr;
    EXPECT_EQ(spawner->SpawnAtPosition(glm::vec3(-7.f, 0.f, -7.f)), hero);
    EXPECT_EQ(hero->transform()->position(), glm::vec3(5.f, 0.f, 9.f));
    EXPECT_EQ(followCamera->follow.Get(), nullptr);
}

TEST_F(PlayerSpawnerTest, TheRacePlacesTheScenesPlayerOnItsSpawnPointAndRanksIt) {
    engine::GameObject* root = engine::GameObject::Create("Race");
    // Kept inactive until the spawn points and the spawner are in place, because the race puts the
    // player down when it starts.
    root->SetActive(false);
    auto* race = root->AddComponent<CM::ColorFinishManager>();
    // Twenty points 1.4 apart along x, from -13.3 to 1.4 * 19 - 13.3 = 13.3, so the line is
    // centred on 0.
    for (int i = 0; i < 20; ++i) race->spawnPoints.emplace_back(1.4f * i - 13.3f, 0.05f, -2.5f);
    race->playerSpawner = spawner;
    root->SetActive(true);
    Frames(1);
    ASSERT_TRUE(race->Started());
    // Both bounds are asserts because the index is used to read the list just below. The point
    // itself is drawn by the race, so the test takes whichever it chose.
    ASSERT_GE(race->playerSpawnIndex, 0);
    ASSERT_LT(race->playerSpawnIndex, 20);
    EXPECT_EQ(hero->transform()->position(), race->spawnPoints[race->playerSpawnIndex]);
    EXPECT_EQ(race->player.Get(), hero->GetComponent<CM::ColorPlayer>());
    EXPECT_EQ(followCamera->follow.Get(), followRoot);

    auto* ranked = hero->GetComponent<CM::ColorPlayer>();
    // The row is set before the event goes out, since the call carries no value and the listener
    // has to read it from the player. The result shows that the race subscribed to the player it
    // placed.
    ranked->y = 4;
    ranked->OnHeightChanged.Invoke();
    EXPECT_EQ(race->playerHeight, 4);
    EXPECT_EQ(race->playerHeightVar->Value(), 4);
}

}  // namespace
