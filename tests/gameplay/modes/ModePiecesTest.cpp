// The mini-games' display and reward pieces: the level-end popup's flying
// gems and its analytics, the race's coins and bot names, the colour
// swatch, the tower progress bar, camera-facing labels, and red light, green
// light's sounds, joystick, kill animation, runner numbers and move points.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/variables/Variables.h"
#include "core/base/Random.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Euler.h"
#include "engine/base/Time.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/input/InputData.h"
#include "game/input/OnScreenControls.h"
#include "gameplay/coins/Coins.h"
#include "gameplay/coins/CoinsContent.h"
#include "gameplay/modes/ColorDisplays.h"
#include "gameplay/modes/ColorFinishRace.h"
#include "gameplay/modes/ColorTower.h"
#include "gameplay/modes/LevelEndScreen.h"
#include "gameplay/modes/ModesContent.h"
#include "gameplay/modes/PlayerNumber.h"
#include "gameplay/modes/RedGreenLight.h"
#include "gameplay/modes/RedGreenLightBots.h"
#include "sdk/simulated/SimulatedSdks.h"
#include "support/ColorRowsKit.h"
#include "support/GameplayTestKit.h"
#include "support/RedGreenLightKit.h"

namespace {

namespace PiecesCM = ColorModes;
namespace PiecesRG = LegacyMirlo::RedGreenLight;
using PiecesLevelEnd = Gameplay::UI_LevelEndScreen;
using ZEMTFramework::Core::Random;

// Shared helpers for the tests below. Each test builds its own objects in code and steps the
// engine with Frames, where one frame is 0.02 s of game time (30 frames make 0.6 s).
class ModePiecesTest : public TestSupport::ColorRowsFixture {
protected:
    // The time scale is global engine state. The level-end test sets it to 0 and leaves it there,
    // so it has to go back to 1 here or a later test that runs on scaled time would stand still.
    void TearDown() override {
        engine::Time::SetTimeScale(1.f);
        TestSupport::ColorRowsFixture::TearDown();
    }
    // Returns the first record whose kind and name both match, or null when there is none. Callers
    // therefore assert on the pointer before reading it, and a test that runs several cases needs
    // a new SimulatedSdks per case, or it would keep finding the first case's record.
    static const sdk::analytics::AnalyticsRecord* FindRecord(const sdk::SimulatedSdks& sdks, const std::string& kind,
                                                             const std::string& name) {
        for (const auto& r : sdks.analyticsLog.records())
            if (r.kind == kind && r.name == name) return &r;
        return nullptr;
    }
    // Gives -1 both when the parameter is absent and when it is held as something other than a
    // double. The amounts and places checked here are zero or more, so -1 cannot pass for one of
    // them.
    static double Number(const sdk::analytics::AnalyticsRecord& r, const char* parameter) {
        const auto* v = r.Find(parameter);
        return v && std::holds_alternative<double>(*v) ? std::get<double>(*v) : -1.0;
    }
    // The text counterpart of Number: an absent or non-text parameter reads as a marker word, so a
    // failed comparison prints something readable and does not throw.
    static std::string Word(const sdk::analytics::AnalyticsRecord& r, const char* parameter) {
        const auto* v = r.Find(parameter);
        return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : std::string("<none>");
    }
};

// ---- the level-end popup -------------------------------------------------------

struct LevelEndRig {
    // Builds a popup with the child objects the screen looks up by path. Nothing here destroys the
    // popup; a test that needs it gone calls Destroy itself.
    engine::GameObject* popup = nullptr;
    PiecesLevelEnd* screen = nullptr;
    engine::GameObject* button = nullptr;

    // The popup wakes on Wake(), once its fields are set.
    LevelEndRig(int baseGems, int placeBase) {
        popup = engine::GameObject::Create("LevelEnd");
        // Adding a component to an active object would wake it at once, with its paths and rewards
        // still at their defaults. The popup stays inactive until Wake so that the screen starts
        // with the values set below.
        popup->SetActive(false);
        for (const char* part : {"Gem", "GemsReward", "GemsCounter", "Continue"})
            engine::GameObject::Create(part, popup->transform());
        // The reward and the counter are placed well apart, so the gems have a real distance to
        // fly and cannot land in the frame they start.
        popup->transform()->Find("GemsReward")->SetPosition({100.f, 200.f, 0.f});
        popup->transform()->Find("GemsCounter")->SetPosition({900.f, 700.f, 0.f});
        engine::GameObject* amount = engine::GameObject::Create("Amount", popup->transform()->Find("GemsReward"));
        amount->AddComponent<engine::TextLabel>();
        button = popup->transform()->Find("Continue")->gameObject();
        screen = popup->AddComponent<PiecesLevelEnd>();
        screen->LockMove = screen->LockCamera = false;
        screen->baseGemsReward = baseGems;
        screen->placeGemsBase = placeBase;
        // With this penalty the reward is baseGems plus what is left of placeBase after losing 3
        // for each place behind the first. The place part stops at zero: base 1, place base 0 and
        // place 4 still give 1, not -8.
        screen->placeGemsPenalty = 3;
        // The paths are relative to the popup, so they must match the child names created above.
        screen->gemsImagePath = "Gem";
        screen->gemsRewardImagePath = "GemsReward";
        screen->gemsCounterImagePath = "GemsCounter";
        screen->gemsRewardMeshPath = "GemsReward/Amount";
        screen->continueButtonPath = "Continue";
    }
    void Wake() { popup->SetActive(true); }
};

// Follows one opening from start to end. The label and the completion record are there as soon as
// Open returns, while the gem total, the resource record and the continue button wait until the
// gems have been collected.
TEST_F(ModePiecesTest, TheGemsFlyToTheCounterOnUnscaledTimeAndAreCountedAndReportedWhenTheyLand) {
    sdk::SimulatedSdks sdks;
    sdks.designEvents.Initialize();
    LevelEndRig rig(5, 10);
    rig.Wake();
    Frames(1);
    rig.screen->playerPositionVar->SetValue(3);
    rig.screen->gemsAmount->SetValue(2);
    // Counting the calls, not just noting that they came, also catches an event raised twice.
    int starts = 0, ends = 0;
    rig.screen->OnGemsAnimationStart.Subscribe([&] { ++starts; });
    rig.screen->OnGemsAnimationEnd.Subscribe([&] { ++ends; });
    // The popup's gems fly while the game itself stands still.
    engine::Time::SetTimeScale(0.f);
    rig.screen->Open();

    // Third place with base 5 and place base 10: 5 + (10 - 2 * 3) = 9.
    EXPECT_EQ(rig.screen->gemsReward, 9);
    EXPECT_EQ(
        rig.popup->transform()->Find("GemsReward/Amount")->gameObject()->GetComponent<engine::TextLabel>()->text(),
        "9");
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(rig.screen->GemsInFlight(), 9);
    EXPECT_FALSE(rig.screen->ContinueShown());
    EXPECT_FALSE(rig.button->activeSelf());
    EXPECT_EQ(rig.screen->gemsAmount->Value(), 2) << "the gems count when they land";
    // The resource record goes with the payout, so none may exist while the gems are still in the
    // air.
    EXPECT_EQ(FindRecord(sdks, "resource", "GEMS"), nullptr);
    const auto* completed = FindRecord(sdks, "design", "COLORTOWER_LEVEL_COMPLETED");
    ASSERT_NE(completed, nullptr);
    // The completion record carries the finishing place, 3, and not the gems won.
    EXPECT_EQ(Number(*completed, "value"), 3.0);

    // The limit of 200 frames turns gems that never land into a failed assertion instead of an
    // endless loop.
    for (int i = 0; i < 200 && rig.screen->Collecting(); ++i) Frames(1);
    ASSERT_FALSE(rig.screen->Collecting()) << "the gems never landed";
    // Collecting can end while one last gem is still on its way, so the count here may be 1 and
    // not yet 0.
    EXPECT_LE(rig.screen->GemsInFlight(), 1);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(rig.screen->ContinueShown());
    EXPECT_TRUE(rig.button->activeSelf());
    // The 2 gems held before plus the 9 won.
    EXPECT_EQ(rig.screen->gemsAmount->Value(), 11);
    const auto* gems = FindRecord(sdks, "resource", "GEMS");
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(Number(*gems, "amount"), 9.0);
    EXPECT_EQ(Number(*gems, "flow"), static_cast<double>(sdk::analytics::ResourceFlowType::Source));
    EXPECT_EQ(Word(*gems, "item_type"), "LEVEL");
    EXPECT_EQ(Word(*gems, "item_id"), "0");

    // The last gem lands too and leaves nothing behind but the template.
    Frames(100);
    EXPECT_EQ(rig.screen->GemsInFlight(), 0);
    int gemObjects = 0;
    // rfind with position 0 is a prefix test, so it matches the template "Gem" and whatever copies
    // keep that start of the name. "GemsReward" and "GemsCounter" share the prefix and are left
    // out by name. A result of 1 means the template alone remains.
    for (int c = 0; c < rig.popup->transform()->childCount(); ++c)
        gemObjects += rig.popup->transform()->GetChild(c)->gameObject()->name().rfind("Gem", 0) == 0 &&
                      rig.popup->transform()->GetChild(c)->gameObject()->name() != "GemsReward" &&
                      rig.popup->transform()->GetChild(c)->gameObject()->name() != "GemsCounter";
    EXPECT_EQ(gemObjects, 1);
}

// With no gem or a single gem there is no flight to wait for, so the total, the record and the
// button must all be settled when Open returns. No frame is run between Open and the checks.
TEST_F(ModePiecesTest, ARewardOfAtMostOneGemShowsContinueInTheFrameItOpens) {
    struct Case {
        int baseGems, placeBase, place, reward;
    };
    // The rewards work out as 0 + 0 = 0, then 1 + 0 = 1 because the place part does not go below
    // zero, then 0 + (3 - 3) = 0.
    for (const Case c : {Case{0, 0, 1, 0}, Case{1, 0, 4, 1}, Case{0, 3, 2, 0}}) {
        sdk::SimulatedSdks sdks;
        sdks.designEvents.Initialize();
        LevelEndRig rig(c.baseGems, c.placeBase);
        rig.Wake();
        Frames(1);
        rig.screen->playerPositionVar->SetValue(c.place);
        rig.screen->gemsAmount->SetValue(0);
        rig.screen->Open();
        EXPECT_EQ(rig.screen->gemsReward, c.reward) << c.place;
        EXPECT_TRUE(rig.screen->ContinueShown()) << c.reward << " gems";
        EXPECT_FALSE(rig.screen->Collecting()) << c.reward << " gems";
        EXPECT_EQ(rig.screen->gemsAmount->Value(), c.reward);
        const auto* gems = FindRecord(sdks, "resource", "GEMS");
        // A reward of zero is still reported, as a record with amount 0.
        ASSERT_NE(gems, nullptr);
        EXPECT_EQ(Number(*gems, "amount"), static_cast<double>(c.reward));
        // The frame after Destroy lets the old popup go before the next case creates another with
        // the same names.
        engine::Object::Destroy(rig.popup);
        Frames(1);
    }
}

TEST_F(ModePiecesTest, TheFinishChannelOpensThePopupOnceAndNotAfterItIsGone) {
    LevelEndRig rig(5, 10);
    auto channel = std::make_unique<MorvaneFramework::VoidEventChannel>();
    // The channel has to be set before Wake, because the screen begins listening when it becomes
    // active.
    rig.screen->openOn = channel.get();
    rig.Wake();
    Frames(1);
    rig.screen->playerPositionVar->SetValue(1);
    channel->Invoke();
    // First place loses nothing: 5 + 10 = 15.
    EXPECT_EQ(rig.screen->gemsReward, 15);
    EXPECT_TRUE(rig.screen->Collecting());
    engine::Object::Destroy(rig.popup);
    Frames(1);
    // The channel outlives the popup. A listener left behind would make the next Invoke call into
    // a destroyed screen.
    EXPECT_EQ(channel->ListenerCount(), 0u);
    channel->Invoke();  // nothing left to open
}

// ---- the race's coins and names -------------------------------------------------

TEST_F(ModePiecesTest, CoinsLieOnEverySpacingthRowBelowTheTopAndANewGameReplacesThem) {
    // coinRows lists the rows expected to hold a coin: the multiples of the spacing above row 0
    // and below the top row. For 22 rows and spacing 7 that is 7 and 14, since 21 is the top row.
    // A spacing of 0 means no coins.
    struct Case {
        int rows, spacing;
        std::vector<int> coinRows;
    };
    const std::vector<Case> cases = {
        {20, 5, {5, 10, 15}},
        {21, 5, {5, 10, 15}},  // the top row (20) has none
        {22, 7, {7, 14}},
        {20, 0, {}},
    };
    auto row = Row(8);
    // The template below names its component by the text "Coin", so that type has to be registered
    // before the template is built.
    Parkour::RegisterCoinBehaviours();
    auto coin = engine::BuildTemplate({{"name", "Coin"}, {"components", {{{"type", "Coin"}, {"amount", 1}}}}});
    for (const Case& c : cases) {
        // A fixed seed makes each case place its coins the same way on each run.
        Random::Seed(11);
        engine::GameObject* root = engine::GameObject::Create("Race");
        auto* generator = root->AddComponent<PiecesCM::ColorFinishGenerator>();
        auto* nav = root->AddComponent<PiecesCM::AINavigationData>();
        auto* manager = root->AddComponent<PiecesCM::ColorFinishManager>();
        Frames(1);
        generator->Generate(c.rows, *row, nullptr, Palette(3), *nav, *manager);
        manager->navData = nav;
        manager->coinTemplate = coin.get();
        manager->coinSpacing = c.spacing;
        manager->coinAmount = 4;
        manager->offsetY = 0.5f;
        manager->SpawnCoins();
        ASSERT_EQ(manager->spawnedCoins.size(), c.coinRows.size()) << c.rows << " rows, every " << c.spacing;
        // A copy of the handles, since the second SpawnCoins below fills spawnedCoins with new
        // coins and the old ones could not be checked otherwise.
        std::vector<engine::Handle<engine::GameObject>> first = manager->spawnedCoins;
        for (std::size_t i = 0; i < c.coinRows.size(); ++i) {
            engine::GameObject* placed = manager->spawnedCoins[i].Get();
            ASSERT_NE(placed, nullptr);
            const glm::vec3 at = placed->transform()->position();
            // Rows lie 3 units apart along z, so the coin of row 5 is at z = 15.
            EXPECT_FLOAT_EQ(at.z, 3.f * c.coinRows[i]) << "coin " << i;
            EXPECT_FLOAT_EQ(at.y, 0.5f);
            bool onATile = false;
            // The column is left open, so the coin may be over any of the 8 tiles in its row.
            // Above a tile at height 0 the coin is already 0.5 away, so the limit of 0.51 leaves
            // only about 0.1 for a sideways offset.
            for (int x = 0; x < 8; ++x) onATile |= glm::length(nav->At(x, c.coinRows[i])->position() - at) < 0.51f;
            EXPECT_TRUE(onATile) << "coin " << i;
            // The manager's amount, 4, replaces the 1 written in the template.
            EXPECT_EQ(placed->GetComponent<Parkour::Coin>()->amount, 4);
        }
        manager->SpawnCoins();
        Frames(1);
        // A handle tests false once its object is destroyed, which the frame above has given time
        // to happen.
        for (const auto& old : first) EXPECT_FALSE(old) << "an old coin stayed";
        EXPECT_EQ(manager->spawnedCoins.size(), c.coinRows.size());
        engine::Object::Destroy(root);
        Frames(1);
    }
}

// Two bots are made from one template and named in turn. If Init wrote to a label they share, the
// first would end up reading "Turbo"; if it wrote to the template, later bots would start with a
// name.
TEST_F(ModePiecesTest, ABotsNameGoesOnItsOwnLabelNotTheTemplates) {
    Gameplay::RegisterModeBehaviours();
    auto botTemplate = engine::BuildTemplate(
        {{"name", "Bot"},
         {"components", {{{"type", "ColorFinishBot"}}}},
         {"children", {{{"name", "NameText"}, {"components", {{{"type", "Text"}, {"text", ""}}}}}}}});
    engine::GameObject* root = engine::GameObject::Create("Race");
    auto* nav = root->AddComponent<PiecesCM::AINavigationData>();
    auto* manager = root->AddComponent<PiecesCM::ColorFinishManager>();
    Frames(1);
    std::vector<engine::TextLabel*> labels;
    for (const char* name : {"Biscuit", "Turbo"}) {
        engine::GameObject* bot = engine::Instantiate(*botTemplate);
        bot->GetComponent<PiecesCM::ColorFinishBot>()->Init(manager, nav, name);
        labels.push_back(bot->transform()->Find("NameText")->gameObject()->GetComponent<engine::TextLabel>());
    }
    EXPECT_EQ(labels[0]->text(), "Biscuit");
    EXPECT_EQ(labels[1]->text(), "Turbo");
    EXPECT_EQ(botTemplate->transform()->Find("NameText")->gameObject()->GetComponent<engine::TextLabel>()->text(), "");
}

// ---- the colour swatch, the progress bar, the labels -----------------------------

TEST_F(ModePiecesTest, TheSwatchTakesTheCalledColourAndStopsListeningWhenGone) {
    engine::GameObject* swatch = engine::GameObject::Create("Swatch");
    auto* image = swatch->AddComponent<engine::Image>();
    auto* counter = swatch->AddComponent<PiecesCM::ColorUICounter>();
    Frames(1);
    counter->colorsData = Palette(3);
    struct Case {
        int index;
        int shown;  // the palette entry the image then shows
    };
    // Indices 7 and -1 lie outside a palette of three. The image shows entry 0 for them, and the
    // valid call of 1 that follows still gets through.
    for (const Case c : {Case{2, 2}, Case{0, 0}, Case{7, 0}, Case{-1, 0}, Case{1, 1}}) {
        counter->nextColorIndex->SetValue(c.index);
        const engine::Color want = Palette(3).colors[static_cast<std::size_t>(c.shown)].color;
        EXPECT_EQ(image->color.r, want.r) << "called " << c.index;
        EXPECT_EQ(image->color.g, want.g) << "called " << c.index;
    }
    MorvaneFramework::IntVariable* called = counter->nextColorIndex;
    // The variable belongs to the swatch here, so keep one that outlives it.
    auto shared = std::make_unique<MorvaneFramework::IntVariable>();
    engine::GameObject* second = engine::GameObject::Create("Swatch2");
    // Kept inactive until the shared variable is assigned, so the swatch subscribes to that one
    // when it wakes.
    second->SetActive(false);
    second->AddComponent<engine::Image>();
    auto* other = second->AddComponent<PiecesCM::ColorUICounter>();
    other->nextColorIndex = shared.get();
    second->SetActive(true);
    Frames(1);
    EXPECT_EQ(shared->OnValueChanged.SubscriberCount(), 1u);
    engine::Object::Destroy(second);
    Frames(1);
    EXPECT_EQ(shared->OnValueChanged.SubscriberCount(), 0u);
    // Changing the value after the swatch is gone must reach no listener.
    shared->SetValue(2);
    EXPECT_NE(called, nullptr);
}

TEST_F(ModePiecesTest, TheProgressBarShowsTheShareOfTheTowerClimbed) {
    auto playerHeight = std::make_unique<MorvaneFramework::IntVariable>();
    auto maxY = std::make_unique<MorvaneFramework::IntVariable>();
    engine::GameObject* bar = engine::GameObject::Create("Progress");
    bar->SetActive(false);
    auto* slider = bar->AddComponent<engine::Slider>();
    // With a range of 0 to 1 the slider's value is the climbed share itself.
    slider->SetMinValue(0.f);
    slider->SetMaxValue(1.f);
    auto* counter = bar->AddComponent<PiecesCM::UI_TowerProgressCounter>();
    counter->playerHeight = playerHeight.get();
    counter->navDataMaxY = maxY.get();
    bar->SetActive(true);
    Frames(1);
    // The tower is built after the bar's first frame.
    maxY->SetValue(29);
    struct Case {
        int row;
        float share;
    };
    // The share is the row divided by the top row, so row 10 of 29 gives about 0.345. A player
    // below the start, at row -5, gives 0 and not a negative share. That case comes last on
    // purpose for the next check: the hidden bar must still read 0.
    for (const Case c : {Case{29, 1.f}, Case{0, 0.f}, Case{10, 10.f / 29.f}, Case{-5, 0.f}}) {
        playerHeight->SetValue(c.row);
        EXPECT_NEAR(slider->value(), c.share, 1e-5f) << "row " << c.row;
    }
    // The counter keeps its own copy of the top row, which must have followed the change made
    // after its first frame.
    EXPECT_EQ(counter->maxY, 29);
    bar->SetActive(false);
    playerHeight->SetValue(29);
    EXPECT_NEAR(slider->value(), 0.f, 1e-5f) << "a hidden bar stops following";
    bar->SetActive(true);
    // Showing the bar again makes it listen again, and the next change of height moves it to 20 /
    // 29, about 0.69.
    playerHeight->SetValue(20);
    EXPECT_NEAR(slider->value(), 20.f / 29.f, 1e-5f);
    // The bar goes before the variables it listens to.
    engine::Object::Destroy(bar);
    Frames(1);
}

// The label takes over the camera's rotation and does not turn towards the camera's position. That
// is why it stands off to the side at (3, 2, 8): its own place must make no difference, and labels
// across the view stay parallel to the screen.
TEST_F(ModePiecesTest, ALabelFacesTheWayTheCameraLooks) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->transform()->SetRotation(engine::EulerToQuat({20.f, 35.f, 0.f}));
    engine::GameObject* label = engine::GameObject::Create("Label");
    label->transform()->SetPosition({3.f, 2.f, 8.f});
    label->AddComponent<PiecesCM::LookAtCamera>();
    Frames(1);
    EXPECT_NEAR(glm::length(label->transform()->forward() - cameraObject->transform()->forward()), 0.f, 1e-4f);
    EXPECT_NEAR(glm::length(label->transform()->up() - cameraObject->transform()->up()), 0.f, 1e-4f);
    // A second, different rotation shows that the label keeps following and does not just align
    // itself once.
    cameraObject->transform()->SetRotation(engine::EulerToQuat({0.f, -60.f, 0.f}));
    Frames(1);
    EXPECT_NEAR(glm::length(label->transform()->forward() - cameraObject->transform()->forward()), 0.f, 1e-4f);
}

TEST_F(ModePiecesTest, TheCountdownLabelsFollowTheStartAndTheCalls) {
    engine::GameObject* root = engine::GameObject::Create("Tower");
    engine::GameObject* startLabel = engine::GameObject::Create("Start", root->transform());
    auto* startText = startLabel->AddComponent<engine::TextLabel>();
    engine::GameObject* timer = engine::GameObject::Create("Timer", root->transform());
    auto* seconds = engine::GameObject::Create("Seconds", timer->transform())->AddComponent<engine::TextLabel>();
    auto* manager = root->AddComponent<PiecesCM::ColorTowerManager>();
    manager->gameStartTimerLabel = startText;
    manager->nextColorTimer = timer;
    manager->waitingForRemoveBlockDuration = 3;
    manager->gameplayPauseDuraion = 1.f;
    manager->colorsData = Palette(3);
    manager->spawnPoints = {glm::vec3(0.f)};
    std::vector<std::string> starts, calls;
    std::vector<bool> timerShown;
    // 400 frames are 8 s, enough for the start countdown, a call of 3 s, the pause of 1 s and the
    // beginning of the next call.
    for (int i = 0; i < 400; ++i) {
        Frames(1);
        const std::string s = startLabel->activeSelf() ? startText->text() : "";
        // A text is stored only when it differs from the last one stored, so the list holds the
        // order of changes and not one entry per frame. The timer's visibility and the call texts
        // are gathered the same way.
        if (!s.empty() && (starts.empty() || starts.back() != s)) starts.push_back(s);
        if (timerShown.empty() || timerShown.back() != timer->activeSelf()) timerShown.push_back(timer->activeSelf());
        const std::string c = timer->activeSelf() ? seconds->text() : "";
        if (!c.empty() && (calls.empty() || calls.back() != c)) calls.push_back(c);
    }
    EXPECT_EQ(starts, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_FALSE(startLabel->activeSelf()) << "the start label stays after the start";
    // The tower's call shows the whole seconds left, so a call of 3 s reads 2, 1, 0.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 3), (std::vector<std::string>{"2", "1", "0"}));
    // Hidden until the first call, shown through it, hidden in the pause, back for the next call.
    ASSERT_GE(timerShown.size(), 4u);
    EXPECT_EQ(std::vector<bool>(timerShown.begin(), timerShown.begin() + 4),
              (std::vector<bool>{false, true, false, true}));
}

// ---- red light, green light ------------------------------------------------------

struct RedGreenPiecesRig {
    // A small level with a player, a kill animation and four sound sources. Initialize is left to
    // the tests, which may first set more fields, such as the joystick.
    engine::GameObject* level = nullptr;
    PiecesRG::RedGreenLightGame* game = nullptr;
    engine::GameObject* player = nullptr;
    engine::Animator* animator = nullptr;
    std::shared_ptr<Game::InputData> input = std::make_shared<Game::InputData>();

    RedGreenPiecesRig() {
        // Both inputs start at rest, so the player does not count as moving until a test says so.
        input->Set("Movement", glm::vec2(0.f));
        input->Set("Jump", false);
        level = engine::GameObject::Create("RedGreenLight");
        player = engine::GameObject::Create("Player", level->transform());
        // The player is inactive while the kill animation gets its path and duration, and wakes
        // with both in place.
        player->SetActive(false);
        engine::GameObject::Create("Body", player->transform());
        animator = player->AddComponent<engine::Animator>();
        auto* killer = player->AddComponent<PiecesRG::PlayerKillAnimator>();
        killer->animateTransformPath = "Body";
        killer->duration = 0.2f;
        player->SetActive(true);
        game = level->AddComponent<PiecesRG::RedGreenLightGame>();
        game->playerPath = "Player";
        game->redLightClip = "Sounds/RedLight";
        game->greenLightClip = "Sounds/GreenLight";
        game->tickClip = "Sounds/Tick";
        game->shotClip = "Sounds/Shot";
        // One second of preparation is 50 frames. With the fixed phases, frame 51 is in green and
        // frame 101 in red, which is where the tests below stop.
        game->prepareTimer.duration = 1.f;
        // Sources of the test's own (the clip files are the scene's).
        for (auto* source : {&game->redLightSource, &game->greenLightSource, &game->tickSource, &game->shotSource}) {
            auto* holder = engine::GameObject::Create("Source", level->transform());
            auto* audio = holder->AddComponent<engine::AudioSource>();
            // The four sources share one clip of 10 s, longer than the roughly 2 s these checks
            // run, so a source that has stopped was stopped by the game and did not simply run
            // out.
            audio->clip = clip.get();
            *source = audio;
        }
    }
    // As a member with an initializer, the clip exists before the constructor body runs and hands
    // it to the sources.
    std::unique_ptr<engine::AudioClip> clip = engine::AudioClip::Create("Sound", 10.f);
};

TEST_F(ModePiecesTest, EachLightPlaysItsOwnSoundsAndStopsTheOthers) {
    RedGreenPiecesRig rig;
    rig.game->Initialize(TestSupport::FixedRedGreenPhases(), rig.input);
    ASSERT_TRUE(rig.game->redLightSource && rig.game->greenLightSource && rig.game->tickSource && rig.game->shotSource)
        << "the bundled sound files did not load";
    Frames(51);  // the preparation, then green
    ASSERT_FALSE(rig.game->IsRedLight);
    EXPECT_TRUE(rig.game->greenLightSource->isPlaying());
    EXPECT_TRUE(rig.game->tickSource->isPlaying());
    EXPECT_FALSE(rig.game->redLightSource->isPlaying());
    Frames(50);
    ASSERT_TRUE(rig.game->IsRedLight);
    EXPECT_TRUE(rig.game->redLightSource->isPlaying());
    EXPECT_FALSE(rig.game->greenLightSource->isPlaying());
    EXPECT_FALSE(rig.game->tickSource->isPlaying());
    // The change to red alone fires no shot.
    EXPECT_EQ(rig.game->shotSource->playCount(), 0);
    rig.game->PlayGunshotAudio();
    EXPECT_EQ(rig.game->shotSource->playCount(), 1);
}

TEST_F(ModePiecesTest, TheKillStopsTheBodysAnimatorAndTipsItOverBackwards) {
    RedGreenPiecesRig rig;
    rig.game->Initialize(TestSupport::FixedRedGreenPhases(), rig.input);
    Frames(101);  // into red
    ASSERT_TRUE(rig.game->IsRedLight);
    ASSERT_TRUE(rig.game->shotSource);
    // The shot is checked as a difference, so the test does not depend on how often the source has
    // played before.
    const int shotsBefore = rig.game->shotSource->playCount();
    // A jump held for a single frame during red is enough to count as moving and kill the player.
    rig.input->Set("Jump", true);
    Frames(1);
    rig.input->Set("Jump", false);
    ASSERT_TRUE(rig.game->MainState()->PlayerDead());
    auto* killer = rig.player->GetComponent<PiecesRG::PlayerKillAnimator>();
    EXPECT_TRUE(killer->Played());
    EXPECT_EQ(rig.animator->speed, 0.f);
    ASSERT_TRUE(rig.game->shotSource);
    EXPECT_EQ(rig.game->shotSource->playCount(), shotsBefore + 1);
    Frames(20);  // past the 0.2 s fall
    const glm::vec3 tipped = engine::QuatToEuler(rig.player->transform()->Find("Body")->localRotation());
    // Backwards is -90 degrees about x, which may be read back as -90 or as 270. Adding 360 and
    // taking the remainder brings both to 270.
    EXPECT_NEAR(std::fmod(tipped.x + 360.f, 360.f), 270.f, 0.5f);
    EXPECT_EQ(rig.player->transform()->localRotation(), glm::quat(1.f, 0.f, 0.f, 0.f)) << "only the body tips";
}

TEST_F(ModePiecesTest, ADraggedJoystickCountsAsMovingInRedAndAnIdleOneDoesNot) {
    struct Case {
        bool dragged;
        glm::vec2 to;
        bool killed;
    };
    // The three cases are a stick pulled far to the right, one nobody touches, and one that is
    // held but rests at its centre. The last shows that deflection counts and the touch alone does
    // not.
    for (const Case c :
         {Case{true, {500.f, 0.f}, true}, Case{false, {0.f, 0.f}, false}, Case{true, {0.f, 0.f}, false}}) {
        RedGreenPiecesRig rig;
        engine::GameObject* stickObject = engine::GameObject::Create("Joystick");
        engine::RectTransform::Of(stickObject);
        engine::GameObject* container = engine::GameObject::Create("Container", stickObject->transform());
        engine::RectTransform* rect = engine::RectTransform::Of(container);
        // The container is 100 units wide, so a drag to x = 500 lies far beyond its edge and gives
        // a clear deflection.
        rect->SetSizeDelta({100.f, 100.f});
        auto* stick = stickObject->AddComponent<Game::UIVirtualJoystick>();
        stick->containerRect = rect;
        rig.game->joystick = stick;
        rig.game->Initialize(TestSupport::FixedRedGreenPhases(), rig.input);
        Frames(101);  // into red
        ASSERT_TRUE(rig.game->IsRedLight);
        // The drag begins once red is on. Movement and Jump in the input data are left at rest, so
        // the joystick is the one thing that can get the player killed.
        if (c.dragged) {
            engine::PointerEventData e;
            e.position = c.to;
            stick->OnBeginDrag(e);
        }
        Frames(30);  // 0.6 s, past the time for a kill
        EXPECT_EQ(rig.game->MainState()->PlayerDead(), c.killed) << "dragged " << c.dragged << " to " << c.to.x;
        // The level's sound sources use the clip owned by the rig, so the level is destroyed, and
        // a frame run, while the rig is still in scope.
        engine::Object::Destroy(rig.level);
        engine::Object::Destroy(stickObject);
        Frames(1);
    }
}

TEST_F(ModePiecesTest, EveryRunnerShowsANumberFromZeroTo249OnItsOwnLabel) {
    Gameplay::RegisterModeBehaviours();
    auto runner = engine::BuildTemplate(
        {{"name", "Runner"},
         {"components", {{{"type", "PlayerNumber"}}}},
         {"children", {{{"name", "Number"}, {"active", false}, {"components", {{{"type", "Text"}}}}}}}});
    std::set<std::string> seen;
    // Thirty fixed seeds give the same numbers on each run, so the check for more than 10
    // different ones cannot fail by chance.
    for (std::uint32_t seed = 0; seed < 30; ++seed) {
        Random::Seed(seed);
        engine::GameObject* one = engine::Instantiate(*runner);
        Frames(1);
        engine::Transform* label = one->transform()->Find("Number");
        ASSERT_NE(label, nullptr);
        // The label is inactive in the template, so the runner must have switched it on itself.
        EXPECT_TRUE(label->gameObject()->activeSelf());
        const std::string text = label->gameObject()->GetComponent<engine::TextLabel>()->text();
        // stoi throws on text that does not start with a number, so an empty label fails the test
        // here.
        const int number = std::stoi(text);
        EXPECT_GE(number, 0);
        EXPECT_LE(number, 249);
        seen.insert(text);
        engine::Object::Destroy(one);
    }
    EXPECT_GT(seen.size(), 10u) << "the numbers hardly vary";
    // The template's label must stay empty, or the number was written to the shared original.
    EXPECT_EQ(runner->transform()->Find("Number")->gameObject()->GetComponent<engine::TextLabel>()->text(), "");
}

TEST_F(ModePiecesTest, BotsWanderBetweenTheScenesMovePointsWhenTheConfigurationListsNone) {
    RedGreenPiecesRig rig;
    Game::RedGreenLightConfig c = TestSupport::FixedRedGreenPhases();
    // An empty list in the configuration makes the bot turn to the BotMovePoint objects in the
    // scene. The point is created after Initialize, so it has to be found later than that.
    c.BotMovePoints.clear();
    rig.game->Initialize(c, rig.input);
    engine::GameObject* point = engine::GameObject::Create("Point");
    point->transform()->SetPosition({6.f, 0.f, 0.f});
    point->AddComponent<PiecesRG::BotMovePoint>();
    engine::GameObject* botObject = engine::GameObject::Create("Bot", rig.level->transform());
    botObject->AddComponent<PiecesRG::BotMove>();
    auto* bot = botObject->AddComponent<PiecesRG::RedGreenLightBotBehaviour>();
    bot->gamePath = ".";
    Frames(2);
    // The bot stands at the origin and the single point at (6, 0, 0), so the direction is (6, 0) /
    // 6 = (1, 0): full movement along x whatever the distance.
    EXPECT_NEAR(bot->Movement().x, 1.f, 1e-4f);
    EXPECT_NEAR(bot->Movement().y, 0.f, 1e-4f);
}

}  // namespace
