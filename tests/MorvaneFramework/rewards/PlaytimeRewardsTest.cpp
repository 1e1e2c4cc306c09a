// Playtime rewards: the walk through the list, one-time rewards and their
// replacers across a restart, and the HUD frame's claim through a rewarded ad.
#include <gtest/gtest.h>

#include <memory>

#include "MorvaneFramework/rewards/PlaytimeRewards.h"
#include "MorvaneFramework/ui/UITimerViews.h"
#include "MorvaneFramework/variables/EditorSaver.h"
#include "engine/driver/Engine.h"
#include "game/services/ServiceLocator.h"
#include "sdk/simulated/SimulatedSdks.h"
#include "support/ScriptableTestKit.h"

namespace {

using namespace MorvaneFramework;

// A reward that counts its gifts.
class CountingReward : public PlaytimeReward {
public:
    int given = 0;
    std::string iconKey;
    void GivePlaytimeReward() override { ++given; }
    std::string GetPlaytimeRewardIcon() const override { return iconKey; }
};

// Plays no ad by itself: it counts the requests, and the test invokes completed or closed to
// decide how the ad ends.
class PlaytimeFakeAds : public IRewardedAdsService {
public:
    bool ready = true;
    int shows = 0;
    ZEMTFramework::Core::Event<> completed, closed;
    bool IsRewardedAdReady() const override { return ready; }
    void ShowRewardedAd() override { ++shows; }
    ZEMTFramework::Core::Event<>& RewardedAdCompleted() override { return completed; }
    ZEMTFramework::Core::Event<>& RewardedAdClosed() override { return closed; }
};

// Keeps the type together with the message, because the claim test checks both. Being a
// ScriptableObject lets the asset registry own it.
class PlaytimeFakePopup : public ScriptableObject, public IInfoPopupChannel {
public:
    std::vector<std::pair<int, std::string>> shown;
    void ShowInfoPopup(int type, const std::string& message) override { shown.emplace_back(type, message); }
};

class PlaytimeRewardsTest : public TestSupport::ScriptableFixture {
protected:
    void SetUp() override {
        ScriptableFixture::SetUp();
        UseSaver<EditorSaver>();
        auto& assets = ScriptableAssets::Current();
        // The data writes the offered reward into this variable and the frames read it from there,
        // so the two sides share no other link.
        next = assets.Add<PlaytimeRewardVariable>("NextPlaytimeReward");
        data = assets.Add<PlaytimeRewardsData>("PlaytimeRewardsData");
        data->NextReward = next;
    }
    void TearDown() override {
        Game::ServiceLocator::Reset();
        ScriptableFixture::TearDown();
    }

    // Registers a reward and a timer of its own under names derived from the reward's, such as
    // "CoinsTimer" and "CoinsIcon", so that two rewards in one test do not share a cooldown or an
    // icon.
    CountingReward* Reward(const std::string& name, const std::string& count, float seconds) {
        auto& assets = ScriptableAssets::Current();
        auto* timer = assets.Add<Timer>(name + "Timer");
        timer->mode = TimerMode::ONLINE;
        timer->defaultCooldown = seconds;
        // The timer is loaded after its mode and cooldown are set, so that it loads with those
        // values.
        timer->Load();
        auto* r = assets.Add<CountingReward>(name);
        r->unlockTimer = timer;
        r->SetCountText(count);
        r->iconKey = name + "Icon";
        return r;
    }

    PlaytimeRewardVariable* next = nullptr;
    PlaytimeRewardsData* data = nullptr;
};

TEST_F(PlaytimeRewardsTest, AClaimedOneTimeRewardShowsItsReplacerAfterARestart) {
    sdk::SimulatedSdks sdks;
    // The event log has to be running before the first claim, since the recorded events are
    // compared at the end.
    sdks.designEvents.Initialize();
    CountingReward* gift = Reward("Starter Gift", "500", 60.f);
    CountingReward* coins = Reward("Coins", "50", 60.f);
    gift->OneTime = true;
    gift->Replacer = coins;
    data->Rewards = {gift};
    // Init offers the first reward of the list and starts its unlock timer, so the list has to be
    // filled first.
    data->Init();
    EXPECT_EQ(next->Value(), gift);
    EXPECT_TRUE(gift->unlockTimer->Started());

    gift->unlockTimer->EndTimer();
    EXPECT_TRUE(gift->Available);
    gift->GiveReward();
    EXPECT_EQ(gift->given, 1);
    EXPECT_EQ(next->Value(), nullptr);  // the list is exhausted
    // The claim of a one-time reward is on disk as soon as the gift is given, without a separate
    // save by the test.
    EXPECT_NE(ReadFile(SavePath()).find("Starter Gift"), std::string::npos);

    Restart();
    data->Init();
    // The claimed gift stays the offered object, but its text and icon now come from its replacer.
    // Code that holds the offered reward therefore needs no special case for a replaced one.
    EXPECT_EQ(next->Value(), gift);
    EXPECT_TRUE(gift->Replaced);
    EXPECT_EQ(gift->CountText(), "50");
    EXPECT_EQ(gift->GetIcon(), "CoinsIcon");
    gift->unlockTimer->EndTimer();
    gift->GiveReward();
    // The count lives in the test object and the restart does not clear it, so 1 still stands for
    // the first claim. The second claim passed through the gift to the coins.
    EXPECT_EQ(gift->given, 1);
    EXPECT_EQ(coins->given, 1);
    std::vector<std::string> events;
    for (const auto& r : sdks.analyticsLog.records())
        if (r.name.rfind("PLAYTIME_REWARD:", 0) == 0) events.push_back(r.name);
    // Names are written in capitals with underscores for spaces, and a replaced reward is logged
    // under its replacer's name.
    EXPECT_EQ(events, (std::vector<std::string>{"PLAYTIME_REWARD:STARTER_GIFT", "PLAYTIME_REWARD:COINS"}));
}

TEST_F(PlaytimeRewardsTest, TheNextRewardIsOfferedBeforeTheGiftAndEndingItsTimerMakesItAvailable) {
    CountingReward* first = Reward("First", "1", 60.f);
    CountingReward* second = Reward("Second", "2", 60.f);
    data->Rewards = {first, second};
    data->Init();
    PlaytimeReward* offeredAtGift = nullptr;
    // Looks at the variable at the very moment of the gain. Reading it after GiveReward returned
    // could not tell whether the next reward was offered before or after the gift.
    first->OnGained.Subscribe([&] { offeredAtGift = next->Value(); });
    first->unlockTimer->EndTimer();
    first->GiveReward();
    EXPECT_EQ(offeredAtGift, second);
    EXPECT_TRUE(second->unlockTimer->Started());

    auto* end = ScriptableAssets::Current().Add<EndNextPlaytimeRewardAction>("EndNext");
    end->data = data;
    // Ends the timer of whatever reward the data offers at the moment, here the second one.
    end->Invoke();
    EXPECT_TRUE(second->Available);
    second->GiveReward();
    end->Invoke();  // nothing offered: nothing happens
    EXPECT_EQ(next->Value(), nullptr);
}

class PlaytimeFrameTest : public PlaytimeRewardsTest {
protected:
    void SetUp() override {
        PlaytimeRewardsTest::SetUp();
        game.emplace();
        popup = ScriptableAssets::Current().Add<PlaytimeFakePopup>("ShowInfoPopup");
        reward = Reward("Gift", "100", 60.f);
        data->Rewards = {reward};
        data->Init();
        // Ends the cooldown, so each frame test starts with a reward that can be claimed.
        reward->unlockTimer->EndTimer();
    }
    void TearDown() override {
        // Takes the engine down before the base class clears the services and assets its objects
        // may still refer to.
        game.reset();
        PlaytimeRewardsTest::TearDown();
    }
    UIPlaytimeRewardFrame* Frame() {
        auto* go = engine::GameObject::Create("Frame");
        // Kept inactive until its variable and popup channel are set, since the frame starts to
        // work when it wakes.
        go->SetActive(false);
        auto* frame = go->AddComponent<UIPlaytimeRewardFrame>();
        frame->nextReward = next;
        frame->showInfoPopupEventChannel = popup;
        go->SetActive(true);
        // One engine frame lets the new object settle before a test clicks on it.
        game->RunFrame(1.f / 60.f);
        return frame;
    }

    std::optional<engine::Engine> game;
    PlaytimeFakePopup* popup = nullptr;
    CountingReward* reward = nullptr;
};

TEST_F(PlaytimeFrameTest, WithoutAnAdsServiceAClaimShowsAdsNotReadyAndGivesNothing) {
    UIPlaytimeRewardFrame* frame = Frame();
    EXPECT_TRUE(frame->isAvailable);
    frame->OnClaimButtonClicked();
    ASSERT_EQ(popup->shown.size(), 1u);
    EXPECT_EQ(popup->shown[0].first, 788822558);
    EXPECT_EQ(popup->shown[0].second, "Ads not ready");
    EXPECT_EQ(reward->given, 0);
    // A refused claim must not use up the reward; the player can try again once an ad is ready.
    EXPECT_TRUE(reward->Available);
}

TEST_F(PlaytimeFrameTest, ACompletedAdGivesTheRewardOnceAndAnEarlyCloseGivesNothing) {
    auto ads = std::make_shared<PlaytimeFakeAds>();
    Game::ServiceLocator::SetService<IRewardedAdsService>(ads);
    UIPlaytimeRewardFrame* frame = Frame();

    frame->OnClaimButtonClicked();
    EXPECT_EQ(ads->shows, 1);
    ads->closed.Invoke();  // closed before it completed
    EXPECT_EQ(reward->given, 0);
    // An attempt that ended early has to remove both handlers. Otherwise the second click would
    // add another pair and one completed ad would pay twice.
    EXPECT_FALSE(ads->completed.HasSubscribers());
    EXPECT_FALSE(ads->closed.HasSubscribers());

    frame->OnClaimButtonClicked();
    ads->completed.Invoke();
    ads->closed.Invoke();
    // A repeated close after the reward was paid must change nothing.
    ads->closed.Invoke();
    EXPECT_EQ(reward->given, 1);
    EXPECT_FALSE(ads->closed.HasSubscribers());
    EXPECT_TRUE(popup->shown.empty());
}

TEST_F(PlaytimeFrameTest, AFrameDestroyedDuringTheAdLeavesNothingOnTheService) {
    auto ads = std::make_shared<PlaytimeFakeAds>();
    Game::ServiceLocator::SetService<IRewardedAdsService>(ads);
    UIPlaytimeRewardFrame* frame = Frame();
    frame->OnClaimButtonClicked();
    engine::Object::Destroy(frame->gameObject());
    // Destruction goes through with the frame, so the subscribers are checked after it has run.
    game->RunFrame(1.f / 60.f);
    EXPECT_FALSE(ads->closed.HasSubscribers());
    // The service outlives the frame. A handler left on it would now run on a destroyed object,
    // and here it would show up as a given reward.
    ads->completed.Invoke();
    ads->closed.Invoke();
    EXPECT_EQ(reward->given, 0);
}

TEST_F(PlaytimeFrameTest, TheCountdownHidesWhileARewardWaitsAndWhenNothingIsOffered) {
    auto* waiting = ScriptableAssets::Current().Add<IntVariable>("AvailableRewards");
    auto* go = engine::GameObject::Create("Countdown");
    go->SetActive(false);
    auto* label = go->AddComponent<UINextPlaytimeRewardTimer>();
    label->timerVisual = go->CreateChild("Visual");
    label->timerCounter = go->CreateChild("Counter")->AddComponent<UITimerCounter>();
    label->availableCount = waiting;
    label->nextPlaytimeReward = next;
    go->SetActive(true);
    // The reward is already available from SetUp, yet the countdown shows: the label goes by the
    // shared count of waiting rewards, which is 0, and not by the reward's own flag.
    EXPECT_TRUE(label->timerVisual->activeSelf());
    EXPECT_EQ(label->timerCounter->Timer(), reward->unlockTimer);

    waiting->SetValue(1);
    EXPECT_FALSE(label->timerVisual->activeSelf());
    // A hidden countdown also lets go of its timer and takes it up again when it is shown.
    EXPECT_EQ(label->timerCounter->Timer(), nullptr);
    waiting->SetValue(0);
    EXPECT_TRUE(label->timerVisual->activeSelf());
    // Claiming the sole reward empties the offered variable, and that alone hides the countdown
    // while the waiting count is still 0.
    reward->GiveReward();  // the list is exhausted
    EXPECT_FALSE(label->timerVisual->activeSelf());
}

}  // namespace
