// The prize wheel: weights, the scripted first spins, the turn to the winner,
// the shop badge and the HUD frame without an ads service.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "MorvaneFramework/rewards/PickerWheel.h"
#include "MorvaneFramework/variables/EditorSaver.h"
#include "engine/base/Euler.h"
#include "engine/driver/Engine.h"
#include "engine/ui/Text.h"
#include "game/services/ServiceLocator.h"
#include "support/ScriptableTestKit.h"

namespace {

using namespace MorvaneFramework;

// Stands in for a prize and counts each payout, so a test can tell which piece won and that it
// paid exactly once.
class GiftReward : public Reward {
public:
    int given = 0;
    std::string GetIcon() const override { return "gift"; }
    void GiveReward() override { ++given; }
};

// Derives from ScriptableObject so that the asset registry can create it, and from
// IInfoPopupChannel so that a frame can take it as its popup channel. It drops the popup type and
// keeps the messages in order.
class FakePopup : public ScriptableObject, public IInfoPopupChannel {
public:
    std::vector<std::string> shown;
    void ShowInfoPopup(int, const std::string& message) override { shown.push_back(message); }
};

// Reports an ad as ready and does nothing when asked to show it; the test plays the ad by invoking
// completed or closed itself. Both events are handed out by reference, so HasSubscribers on these
// fields sees exactly what the frame left behind.
class FakeAds : public IRewardedAdsService {
public:
    ZEMTFramework::Core::Event<> completed, closed;
    bool IsRewardedAdReady() const override { return true; }
    void ShowRewardedAd() override {}
    ZEMTFramework::Core::Event<>& RewardedAdCompleted() override { return completed; }
    ZEMTFramework::Core::Event<>& RewardedAdClosed() override { return closed; }
};

class PickerWheelTest : public TestSupport::ScriptableFixture {
protected:
    void SetUp() override {
        ScriptableFixture::SetUp();
        saver = UseSaver<EditorSaver>();
        game.emplace();
    }
    void TearDown() override {
        // The engine is taken down before the services and the base fixture, the reverse of the
        // order in SetUp.
        game.reset();
        Game::ServiceLocator::Reset();
        ScriptableFixture::TearDown();
    }

    // A wheel with one gift per chance, built when it wakes.
    PickerWheel* Wheel(const std::vector<float>& chances, std::vector<int> scripted = {}) {
        auto* go = engine::GameObject::Create("Wheel");
        // The object stays inactive while it is put together, so the wheel does not wake until its
        // circle, pieces, script and seed are set. Activating it earlier would build the wheel
        // from an empty piece list.
        go->SetActive(false);
        auto* wheel = go->AddComponent<PickerWheel>();
        wheel->wheelCircle = go->CreateChild("Circle")->transform();
        // The pieces hang below the circle, so turning the circle carries them along.
        wheel->wheelPiecesParent = wheel->wheelCircle->gameObject()->CreateChild("Pieces")->transform();
        for (float chance : chances) {
            // The pieces keep raw pointers, so each gift lives on the heap, where its address
            // survives growth of the vector. With one Wheel call per test, gifts[i] is the reward
            // of piece i.
            gifts.push_back(std::make_unique<GiftReward>());
            wheel->wheelPieces.push_back(WheelPiece{.reward = gifts.back().get(), .Chance = chance});
        }
        wheel->randomList = std::move(scripted);
        // A fixed seed makes the unscripted draws the same on each run.
        wheel->rand.seed(7);
        go->SetActive(true);
        return wheel;
    }

    EditorSaver* saver = nullptr;
    std::optional<engine::Engine> game;
    // Owns the rewards and is freed with the fixture object, after TearDown has run, so the gifts
    // outlive the pieces that point at them.
    std::vector<std::unique_ptr<GiftReward>> gifts;
};

TEST_F(PickerWheelTest, WeightsRunUpThePiecesAndZeroChancesAreNeverDrawn) {
    PickerWheel* wheel = Wheel({1.f, 0.f, 3.f, 0.f});
    std::vector<double> weights;
    for (const WheelPiece& p : wheel->wheelPieces) weights.push_back(p._weight);
    // Each weight is the running sum of the chances: 1, 1+0, 1+0+3, 1+0+3+0. A piece with no
    // chance repeats the sum before it and so covers no range of its own.
    EXPECT_EQ(weights, (std::vector<double>{1, 1, 4, 4}));
    EXPECT_EQ(wheel->nonZeroChancesIndices, (std::vector<int>{0, 2}));
    const struct {
        double r;
        int piece;
    } draws[] = {{0.0, 0}, {0.5, 0}, {1.0, 0}, {1.01, 2}, {3.99, 2}, {4.0, 2}, {4.5, 0}};
    // A piece is hit up to and including its own sum, so 1.0 still gives piece 0, while 1.01 skips
    // piece 1 and lands on piece 2. The value 4.5 lies past the total of 4 and falls back to piece
    // 0.
    for (const auto& d : draws) EXPECT_EQ(wheel->IndexForWeight(d.r), d.piece) << "r = " << d.r;
}

TEST_F(PickerWheelTest, EightPiecesWinningIndexThreeTurnTo5625DegreesBack) {
    // The script holds just index 3, so the first spin wins that piece whatever the generator
    // would have drawn.
    PickerWheel* wheel = Wheel({1, 1, 1, 1, 1, 1, 1, 1}, {3});
    EXPECT_FLOAT_EQ(wheel->pieceAngle, 45.f);
    // Eight pieces take 360 / 8 = 45 degrees each; half of one is 22.5, and the padding leaves
    // three quarters of that, 16.875.
    EXPECT_FLOAT_EQ(wheel->halfPieceAngleWithPaddings, 16.875f);
    // 5625 is 15 full turns plus 225 degrees, and 225 is the five pieces of 45 degrees from index
    // 3 on to a full circle.
    EXPECT_FLOAT_EQ(wheel->SpinTargetAngle(3), -5625.f);
    EXPECT_EQ(wheel->PieceViews().size(), 0u);  // no piece template: nothing drawn

    wheel->Spin();
    EXPECT_TRUE(wheel->IsSpinning());
    wheel->Spin();  // ignored: the counter does not move
    int spins = 0;
    // The counter is read while the wheel still turns, which shows that it is stored when a spin
    // starts and not when it ends.
    ASSERT_TRUE(saver->TryGetInt(PickerWheel::SpinCounterKey, spins));
    EXPECT_EQ(spins, 1);
    // Runs 1020 small steps, enough for the spin to finish. Small steps matter for the tick count
    // below, because a piece must not pass unseen between two frames.
    game->RunFor(8.5, 1.f / 120.f);
    EXPECT_FALSE(wheel->IsSpinning());
    EXPECT_EQ(gifts[3]->given, 1);
    // Turning back by 5625 degrees ends at -5625 + 16 * 360 = 135, which is three pieces of 45
    // degrees. The tolerance allows for float error on the way through the quaternion.
    EXPECT_NEAR(engine::QuatToEuler(wheel->wheelCircle->rotation()).z, 135.f, 0.05f);
    // About one tick per piece passing: never more than one per 45 degrees
    // of the 5625 turned, and no fewer than one per two pieces.
    EXPECT_LE(wheel->TickCount(), 5625 / 45);
    // Integer division rounds 62.5 down to 62, so the count has to lie between 62 and 125.
    EXPECT_GE(wheel->TickCount(), 5625 / 90);
}

TEST_F(PickerWheelTest, TheScriptedFirstSpinsComeFirstAndTheCounterSurvivesARestart) {
    PickerWheel* wheel = Wheel({1, 1, 1, 0}, {2, 3});
    EXPECT_EQ(wheel->GetRandomPieceIndex(), 2);
    EXPECT_EQ(wheel->GetRandomPieceIndex(), 3);  // a zero-chance piece: Spin redirects it
    saver->Save();
    Restart();
    // If the counter were lost in the restart, the script would begin again and the second pass
    // would return 3. With the script used up, the draw goes by chance, and piece 3 has none.
    for (int i = 0; i < 20; ++i) EXPECT_NE(wheel->GetRandomPieceIndex(), 3);
    int spins = 0;
    ASSERT_TRUE(saver->TryGetInt(PickerWheel::SpinCounterKey, spins));
    // Two scripted draws before the restart and twenty after it; a lost counter would read 20.
    EXPECT_EQ(spins, 22);
}

TEST_F(PickerWheelTest, TheShopBadgeCountsAFreeSpinAndAnOfferedReward) {
    auto& assets = ScriptableAssets::Current();
    auto* spinTimer = assets.Add<Timer>("SpinTimer");
    spinTimer->defaultCooldown = 10.f;
    spinTimer->Load();
    auto* next = assets.Add<PlaytimeRewardVariable>("Next");
    auto* go = engine::GameObject::Create("Badge");
    go->SetActive(false);
    auto* badge = go->AddComponent<UIShopAlarm>();
    badge->visual = go->CreateChild("Visual");
    badge->countMesh = badge->visual->AddComponent<engine::TextLabel>();
    badge->spinTimer = spinTimer;
    badge->nextReward = next;
    go->SetActive(true);
    // The ten-second cooldown is still running and no reward is offered, so there is nothing to
    // count and the badge hides.
    EXPECT_FALSE(badge->visual->activeSelf());

    spinTimer->EndTimer();
    class Offered : public PlaytimeReward {
    public:
        void GivePlaytimeReward() override {}
        std::string GetPlaytimeRewardIcon() const override { return ""; }
    } offered;
    offered.Available = true;
    next->SetValue(&offered);
    // 70 frames make a little more than a second, which gives the badge time to notice both
    // changes without being told of them.
    game->RunFrames(70, 1.f / 60.f);
    EXPECT_TRUE(badge->visual->activeSelf());
    // One for the spin whose cooldown has ended and one for the offered reward.
    EXPECT_EQ(badge->countMesh->text(), "2");
    // The offered reward lives on this function's stack while the variable lives on until
    // TearDown, so the pointer has to be cleared before the function returns.
    next->SetValue(nullptr);
}

TEST_F(PickerWheelTest, TheWheelFrameWithoutAnAdsServiceShowsAdsNotReady) {
    auto* popup = ScriptableAssets::Current().Add<FakePopup>("Popup");
    auto* open = ScriptableAssets::Current().Add<UIVoidEventChannel>("OpenWheel");
    int opens = 0;
    open->AddListener([&] { ++opens; });
    auto* frame = engine::GameObject::Create("WheelFrame")->AddComponent<UIWheelFrame>();
    frame->showInfoPopupEventChannel = popup;
    frame->openSpinPopupEvent = open;
    frame->OnSpinButtonPressed();
    EXPECT_EQ(popup->shown, (std::vector<std::string>{"Ads not ready"}));
    EXPECT_EQ(opens, 0);
    // Raises the open event directly, with no ad in between; the ad check belongs to the button
    // press.
    frame->OpenWheel();
    EXPECT_EQ(opens, 1);
}

TEST_F(PickerWheelTest, TheWheelFrameOpensTheWheelOnlyAfterACompletedAdAndOnce) {
    auto ads = std::make_shared<FakeAds>();
    Game::ServiceLocator::SetService<IRewardedAdsService>(ads);
    auto* open = ScriptableAssets::Current().Add<UIVoidEventChannel>("OpenWheel");
    int opens = 0;
    open->AddListener([&] { ++opens; });
    auto* frame = engine::GameObject::Create("WheelFrame")->AddComponent<UIWheelFrame>();
    frame->openSpinPopupEvent = open;

    frame->OnSpinButtonPressed();
    // Closing without completing must also end the subscription of this attempt, or the next press
    // would leave two handlers and open the wheel twice.
    ads->closed.Invoke();  // closed early
    EXPECT_EQ(opens, 0);
    frame->OnSpinButtonPressed();
    ads->completed.Invoke();
    ads->closed.Invoke();
    // The second close finds no handler left, so the wheel is not opened again.
    ads->closed.Invoke();
    EXPECT_EQ(opens, 1);
    EXPECT_FALSE(ads->completed.HasSubscribers());
    EXPECT_FALSE(ads->closed.HasSubscribers());
}

TEST_F(PickerWheelTest, TheRouletteScreenSpinsOncePerCooldownAndHidesCloseWhileSpinning) {
    auto& assets = ScriptableAssets::Current();
    auto* cooldown = assets.Add<Timer>("WheelSpinTimer");
    cooldown->mode = TimerMode::ONLINE;
    cooldown->defaultCooldown = 3600.f;
    cooldown->Load();
    // Ends the freshly loaded cooldown, so that the screen opens with a spin ready.
    cooldown->EndTimer();
    auto* spinEnd = assets.Add<VoidEventChannel>("OnRouletteSpinEnd");
    auto* config = assets.Add<PickerWheelConfig>("PickerWheelConfig");
    gifts.push_back(std::make_unique<GiftReward>());
    gifts.push_back(std::make_unique<GiftReward>());
    config->slots = {WheelPiece{.reward = gifts[0].get(), .Chance = 1.f},
                     WheelPiece{.reward = gifts[1].get(), .Chance = 1.f}};
    // Makes the first spin land on the second slot, which is why gifts[1] is the one checked
    // below.
    config->randomList = {1};
    config->spinDuration = 2;

    auto* root = engine::GameObject::Create("Roulette");
    root->SetActive(false);
    auto* screen = root->AddComponent<UIRouletteScreen>();
    auto* wheelObject = root->CreateChild("Wheel");
    screen->roulette = wheelObject->AddComponent<PickerWheel>();
    screen->roulette->wheelCircle = wheelObject->CreateChild("Circle")->transform();
    // The wheel raises this channel and the screen listens to the same one; that is how the screen
    // learns that the spin is over.
    screen->roulette->onSpinEndEvent = spinEnd;
    screen->timer = cooldown;
    screen->onRouletteSpinEnd = spinEnd;
    screen->spinButton = root->CreateChild("Spin");
    screen->closeButton = root->CreateChild("Close");
    screen->cooldownVisual = root->CreateChild("Cooldown");
    screen->spinningText = root->CreateChild("Spinning");
    // The slots, script and duration have to reach the screen's wheel before it opens and spins.
    config->ApplyTo(*screen);
    screen->Open();
    EXPECT_TRUE(screen->spinButton->activeSelf());
    EXPECT_FALSE(screen->cooldownVisual->activeSelf());

    screen->OnSpinButtonClicked();
    // The cooldown starts with the click and not with the end of the spin, so the wait already
    // counts while the wheel turns.
    EXPECT_TRUE(cooldown->Started());
    EXPECT_FALSE(screen->closeButton->activeSelf());
    EXPECT_FALSE(screen->spinButton->activeSelf());
    // Half a second longer than the configured spin of 2, yet far short of the 3600 second
    // cooldown, so the close button is back while the cooldown still shows.
    game->RunFor(2.5, 1.f / 60.f);
    EXPECT_TRUE(screen->wasSpined);
    EXPECT_TRUE(screen->closeButton->activeSelf());
    EXPECT_FALSE(screen->spinningText->activeSelf());
    EXPECT_TRUE(screen->cooldownVisual->activeSelf());
    EXPECT_EQ(gifts[1]->given, 1);
    screen->Close();
    // The channel is an asset that outlives the screen, so a listener left on it would still be
    // called after closing.
    EXPECT_FALSE(spinEnd->ListenerCount() > 0);
}

TEST_F(PickerWheelTest, AClonedRouletteScreenDrivesItsOwnParts) {
    auto templ = engine::GameObject::CreateTemplate("RouletteScreen");
    auto* proto = templ->AddComponent<UIRouletteScreen>();
    proto->spinButton = templ->CreateChild("Spin");
    proto->closeButton = templ->CreateChild("Close");
    // Gives the prototype a subscriber, so that the last check can show that handlers are not
    // carried over to the copy.
    proto->OnSpinEnded.Subscribe([] {});
    UIRouletteScreen* copy = engine::Instantiate(*proto);
    ASSERT_NE(copy, nullptr);
    // References to children inside the template must point at the copied children; otherwise the
    // copy would show and hide the prototype's buttons.
    EXPECT_EQ(copy->spinButton->transform()->parent(), copy->transform());
    EXPECT_EQ(copy->closeButton->transform()->parent(), copy->transform());
    EXPECT_FALSE(copy->OnSpinEnded.HasSubscribers());
}

}  // namespace
