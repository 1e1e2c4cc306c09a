// The skin and case playtime rewards, and the playtime rewards screen: one
// frame per reward going from waiting to available to gained, the claim,
// and a frame made for a reward gained earlier.
#include <gtest/gtest.h>

#include "DunroFramework/cases/PlaytimeRewardViews.h"
#include "DunroFramework/cases/Rewards.h"
#include "MorvaneFramework/ui/UITimerViews.h"
#include "engine/ui/UI.h"
#include "sdk/simulated/SimulatedSdks.h"
#include "support/CosmeticsTestKit.h"

namespace {

using namespace DunroFramework;
using Modules::DunroSkin::BackSkin;
using Modules::DunroSkin::SkinType;
using Modules::Rewards::SkinPlaytimeReward;
using MorvaneFramework::PlaytimeReward;
using MorvaneFramework::ScriptableAssets;
using MorvaneFramework::Timer;

// Drives playtime rewards and their frames through the whole life of a gift, with simulated SDKs
// collecting the analytics. The helpers register a reward with its own 60 second timer, then clone
// a frame from a template and hand it the reward with Init. Tests move the reward on by ending its
// timer, making it available or giving it, and read the result from the frame's visible parts, the
// shared case count and the event log. Rewards must be loaded before a frame or a screen gets
// them.
class PlaytimeRewardViewsTest : public TestSupport::CosmeticsFixture {
protected:
    void SetUp() override {
        CosmeticsFixture::SetUp();
        sdks.designEvents.Initialize();
        auto& assets = ScriptableAssets::Current();
        count = assets.Add<MorvaneFramework::IntVariable>("EpicCaseCount");
        skinCase = assets.Add<SkinCase>("Epic Case");
        // The case keeps its stock in this variable, so tests read a gift of cases directly from
        // it: an amount of 2 moves it from 0 to 2.
        skinCase->AvailableCount = count;
        skinCase->Icon = engine::Sprite::Get("Cases/Epic");
        cape = MakeSkin<BackSkin>("Red Cape", SkinType::BACK, Rarity::RARE);
        cape->icon = engine::Sprite::Get("Skins/RedCape");
    }
    // Mode and cooldown are filled in before Load. The timer comes back neither started nor ended,
    // which the frame and screen tests rely on when they check that showing a reward starts it.
    Timer* MakeTimer(const std::string& name, float seconds) {
        auto* timer = ScriptableAssets::Current().Add<Timer>(name);
        timer->mode = MorvaneFramework::TimerMode::ONLINE;
        timer->defaultCooldown = seconds;
        timer->Load();
        return timer;
    }
    // The count text is set by hand from the amount, and the timer is named after the reward, so
    // two gifts in one test never share a countdown. The EPIC rarity is what the frame test later
    // looks up as the background colour.
    CasePlaytimeReward* CaseGift(const std::string& name, int amount) {
        auto* r = ScriptableAssets::Current().Add<CasePlaytimeReward>(name);
        r->Case = skinCase;
        r->amount = amount;
        r->unlockTimer = MakeTimer(name + "Timer", 60.f);
        r->SetCountText(std::to_string(amount));
        r->SetRarity(Rarity::EPIC);
        r->Load();
        return r;
    }
    // Loads the reward with only its skin and timer set. A test that changes OneTime or Replacer
    // afterwards has to call Load again.
    SkinPlaytimeReward* CapeGift(const std::string& name) {
        auto* r = ScriptableAssets::Current().Add<SkinPlaytimeReward>(name);
        r->skin = cape;
        r->unlockTimer = MakeTimer(name + "Timer", 60.f);
        r->Load();
        return r;
    }
    // Counts entries of the design event sink alone, by full event name. For a reward the name is
    // built from its asset name: "Two Cases" is logged as "PLAYTIME_REWARD:TWO_CASES".
    std::size_t Designed(const std::string& name) {
        return sdks.analyticsLog.Count(sdk::analytics::DesignEventAnalytics::SinkName, name);
    }

    // A frame template as content lays it out: a glow, a focus, an icon, a
    // count, a countdown, a tick and the claim button.
    std::unique_ptr<engine::GameObject> FrameTemplate() {
        auto root = engine::GameObject::CreateTemplate("Frame");
        auto* frame = root->AddComponent<::UIPlaytimeRewardFrame>();
        auto child = [&](const char* name) { return root->CreateChild(name); };
        frame->glow = child("Glow");
        frame->availableFocus = child("Focus");
        frame->icon = child("Icon")->AddComponent<engine::Image>();
        // The background sits on the root itself, unlike the other images, which have children of
        // their own.
        frame->background = root->AddComponent<engine::Image>();
        frame->countMesh = child("Count")->AddComponent<engine::TextLabel>();
        frame->checkIcon = child("Check")->AddComponent<engine::Image>();
        frame->claimButton = child("Claim")->AddComponent<engine::Button>();
        engine::GameObject* timer = child("Timer");
        // The counter and the label it writes to share one object, and the frame refers only to
        // the counter.
        auto* counter = timer->AddComponent<MorvaneFramework::UITimerCounter>();
        counter->counterMesh = timer->AddComponent<engine::TextLabel>();
        frame->timerCounter = counter;
        return root;
    }
    ::UIPlaytimeRewardFrame* Frame(PlaytimeReward* reward) {
        // The fixture keeps the template for the rest of the test, while the caller gets the
        // component of a live clone. Init runs on the clone, never on the template.
        templates.push_back(FrameTemplate());
        auto* frame = engine::Instantiate(*templates.back()->GetComponent<::UIPlaytimeRewardFrame>());
        frame->Init(reward);
        return frame;
    }
    // Looks at the button object's own active flag, so a hidden parent would not change the
    // answer.
    static bool ClaimShown(::UIPlaytimeRewardFrame* f) { return f->claimButton->gameObject()->activeSelf(); }

    sdk::SimulatedSdks sdks;
    MorvaneFramework::IntVariable* count = nullptr;
    SkinCase* skinCase = nullptr;
    BackSkin* cape = nullptr;
    std::vector<std::unique_ptr<engine::GameObject>> templates;
};

TEST_F(PlaytimeRewardViewsTest, TheKindsGiveTheirSkinOrCasesAndShowTheirIcons) {
    CasePlaytimeReward* cases = CaseGift("Two Cases", 2);
    // Given without being made available first: GiveReward does not wait for the timer.
    cases->GiveReward();
    EXPECT_EQ(count->Value(), 2);
    EXPECT_EQ(Designed("PLAYTIME_REWARD:TWO_CASES"), 1u);
    EXPECT_EQ(Designed("GEMS"), 0u) << "a claimed case playtime reward reports no resource event";
    EXPECT_EQ(cases->GetIcon(), "Cases/Epic");

    SkinPlaytimeReward* skin = CapeGift("Cape Gift");
    EXPECT_EQ(skin->GetIcon(), "Skins/RedCape");
    skin->GiveReward();
    EXPECT_TRUE(cape->Unlocked());
    ASSERT_EQ(queue->Count(), 1u);
    // The whole list is compared, so this also proves that the case gift given earlier added
    // nothing to it.
    EXPECT_EQ(analytics->heard, (std::vector<std::string>{"SKIN_UNLOCK_BACK:RED_CAPE"}));
    EXPECT_EQ(Designed("PLAYTIME_REWARD:CAPE_GIFT"), 1u);
}

TEST_F(PlaytimeRewardViewsTest, AClaimedOneTimeSkinRewardShowsAndGivesItsCaseReplacerAfterARestart) {
    CasePlaytimeReward* cases = CaseGift("One Case", 1);
    SkinPlaytimeReward* skin = CapeGift("Cape Once");
    // CapeGift has already loaded the reward once, so the one-time settings need a second Load
    // before the claim.
    skin->OneTime = true;
    skin->Replacer = cases;
    skin->Load();
    skin->GiveReward();
    EXPECT_TRUE(cape->Unlocked());
    // The first claim gives the skin only. The replacer's case is not added until the reward has
    // been loaded again as claimed.
    EXPECT_EQ(count->Value(), 0);

    skin->Load();  // the next start
    EXPECT_TRUE(skin->Replaced);
    EXPECT_EQ(skin->GetIcon(), "Cases/Epic");
    // This is the replacer's text, set by CaseGift from its amount of 1, since CapeGift sets no
    // count text.
    EXPECT_EQ(skin->CountText(), "1");
    skin->GiveReward();
    EXPECT_EQ(count->Value(), 1);
    EXPECT_EQ(queue->Count(), 1u) << "the skin is not given again";
    // The second claim is reported under the replacer's name, not the skin reward's.
    EXPECT_EQ(Designed("PLAYTIME_REWARD:ONE_CASE"), 1u);
}

TEST_F(PlaytimeRewardViewsTest, AFrameWaitsThenOffersTheClaimAndTurnsGainedOnce) {
    CasePlaytimeReward* reward = CaseGift("Two Cases", 2);
    ::UIPlaytimeRewardFrame* frame = Frame(reward);
    EXPECT_TRUE(reward->unlockTimer->Started()) << "the countdown starts a timer that has neither started nor ended";
    EXPECT_EQ(frame->countMesh->text(), "2");
    EXPECT_EQ(frame->icon->sprite()->key, "Cases/Epic");
    EXPECT_EQ(frame->background->color,
              ZEMTFramework::Engine::RarityColor::Background().at(ZEMTFramework::Engine::Rarity::EPIC));
    EXPECT_TRUE(frame->glow->activeSelf());
    EXPECT_FALSE(frame->checkIcon->enabled());
    EXPECT_FALSE(ClaimShown(frame));

    // Ending the timer is enough to make the reward available, and the frame reacts within the
    // call, without an engine frame being run.
    reward->unlockTimer->EndTimer();
    EXPECT_TRUE(ClaimShown(frame));
    EXPECT_TRUE(frame->availableFocus->activeSelf());

    frame->claimButton->onClick.Invoke();
    EXPECT_TRUE(Logged("Claim buttonClicked Two Cases"));
    EXPECT_EQ(count->Value(), 2);
    EXPECT_FALSE(ClaimShown(frame));
    EXPECT_FALSE(frame->glow->activeSelf());
    EXPECT_FALSE(frame->availableFocus->activeSelf());
    EXPECT_TRUE(frame->checkIcon->enabled());
    EXPECT_EQ(frame->background->color, frame->gainedBackgroundColor);
    // The count greys with the frame, in a darker shade that still reads on it.
    const engine::Color seen = frame->countMesh->color, behind = frame->gainedBackgroundColor;
    EXPECT_EQ(seen.a, 1.f);
    // Brightness is compared as the sum of the three channels. On a background of 0.6 in each, the
    // sum is 1.8 and the text would have to stay below 0.9.
    EXPECT_LT(seen.r + seen.g + seen.b, 0.5f * (behind.r + behind.g + behind.b));
    // The claim drops both links, the one to the reward and the one to the button, so the second
    // click below reaches nobody and the count stays at 2 instead of going to 4.
    EXPECT_FALSE(frame->Listening());
    EXPECT_EQ(frame->claimButton->onClick.GetListenerCount(), 0u);

    frame->claimButton->onClick.Invoke();
    EXPECT_EQ(count->Value(), 2) << "a gained frame claims nothing more";
}

TEST_F(PlaytimeRewardViewsTest, AFrameMadeForARewardGainedEarlierShowsTheGainedLookAndNeverTheClaim) {
    CasePlaytimeReward* reward = CaseGift("Two Cases", 2);
    // Both steps happen before the frame exists, so it hears no event and must take the gained
    // look from the reward's state during Init.
    reward->MakeAvailable();
    reward->GiveReward();
    ::UIPlaytimeRewardFrame* frame = Frame(reward);
    EXPECT_FALSE(ClaimShown(frame));
    EXPECT_TRUE(frame->checkIcon->enabled());
    EXPECT_FALSE(frame->Listening());
    reward->MakeAvailable();
    EXPECT_FALSE(ClaimShown(frame));

    CasePlaytimeReward* ready = CaseGift("Ready", 1);
    ready->MakeAvailable();
    EXPECT_TRUE(ClaimShown(Frame(ready))) << "an available reward starts with its claim shown";
}

TEST_F(PlaytimeRewardViewsTest, ADestroyedFrameNoLongerHearsItsReward) {
    CasePlaytimeReward* reward = CaseGift("Two Cases", 2);
    ::UIPlaytimeRewardFrame* frame = Frame(reward);
    engine::Object::Destroy(frame->gameObject());
    // The destruction is completed by a frame before the reward is touched. A subscription left
    // behind would then call into a component that no longer exists.
    engine.RunFrame(0.02f);
    EXPECT_NO_THROW(reward->MakeAvailable());
    EXPECT_NO_THROW(reward->GiveReward());
    EXPECT_EQ(reward->OnAvailable.SubscriberCount(), 0u);
}

TEST_F(PlaytimeRewardViewsTest, TheScreenMakesOneFramePerRewardInListOrderAndStartsTheirTimers) {
    auto& assets = ScriptableAssets::Current();
    auto* data = assets.Add<MorvaneFramework::PlaytimeRewardsData>("PlaytimeRewardsData");
    CasePlaytimeReward* first = CaseGift("First", 1);
    SkinPlaytimeReward* second = CapeGift("Second");
    data->Rewards = {first, second};
    templates.push_back(FrameTemplate());

    engine::GameObject* screenObject = engine::GameObject::Create("Playtime");
    // The object stays inactive while the screen is wired up, so the screen does not build its
    // frames until SetActive(true), when the data, template and grid are all in place.
    screenObject->SetActive(false);
    engine::GameObject* grid = engine::GameObject::Create("Grid");
    grid->transform()->SetParent(screenObject->transform(), false);
    auto* screen = screenObject->AddComponent<Modules::UIPlaytimeRewardsScreen>();
    screen->rewardsData = data;
    screen->frameTemplate = templates.back()->GetComponent<::UIPlaytimeRewardFrame>();
    screen->frameGrid = grid->transform();
    screenObject->SetActive(true);

    // An assertion that stops the test, because the two GetChild calls below need both children.
    ASSERT_EQ(grid->transform()->childCount(), 2);
    auto* a = grid->transform()->GetChild(0)->gameObject()->GetComponent<::UIPlaytimeRewardFrame>();
    auto* b = grid->transform()->GetChild(1)->gameObject()->GetComponent<::UIPlaytimeRewardFrame>();
    EXPECT_EQ(a->_reward, first);
    EXPECT_EQ(b->_reward, second);
    EXPECT_TRUE(first->unlockTimer->Started());
    EXPECT_TRUE(second->unlockTimer->Started()) << "every reward's timer, not only the current one";
}

}  // namespace
