// The editor ads provider grants at once, in order; the analytics trigger
// waits out its cooldown, and a one-time trigger removes itself and stays
// inert in later runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MorvaneFramework/app/AdsAndAnalyticsProviders.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/variables/EditorSaver.h"
#include "engine/driver/Engine.h"
#include "support/ScriptableTestKit.h"

namespace {

using namespace MorvaneFramework;

class ProvidersTest : public TestSupport::ScriptableFixture {
protected:
    // Makes a channel that writes its own name into `order` when raised, so events and callbacks
    // land in one list and their sequence can be compared. The name is captured by copy because
    // the parameter may not outlive this call.
    VoidEventChannel* Channel(const std::string& name) {
        auto* channel = ScriptableAssets::Current().Add<VoidEventChannel>(name);
        channel->AddListener([this, name] { order.push_back(name); });
        return channel;
    }
    std::vector<std::string> order;
};

TEST_F(ProvidersTest, ARewardedRequestIsAnnouncedGrantedAndReportedInThatOrderAndMayAskAgain) {
    UseSaver<EditorSaver>();
    EditorAdsProvider ads;
    ads.onRewardedRequested = Channel("requested");
    ads.onRewardedShowed = Channel("showed");
    ads.onRewardedFailed = Channel("failed");
    bool again = true;
    // The second request is made from inside the first one's success callback. The inner request
    // therefore runs to its end, its "showed" included, before the outer call raises its own; that
    // is why the two "showed" entries stand together at the end.
    ads.ShowRewarded(
        "shop",
        [&] {
            order.push_back("success");
            // Lets only the first success ask again, so a repeated callback would show up as an
            // extra "success" instead of another request.
            if (!again) return;
            again = false;
            ads.ShowRewarded("inner", [&] { order.push_back("inner success"); }, {});
        },
        [&] { order.push_back("failure"); });
    EXPECT_EQ(order,
              (std::vector<std::string>{"requested", "success", "requested", "inner success", "showed", "showed"}));
    // After both nested requests have ended, the showing state must be down again.
    EXPECT_FALSE(ads.IsRewardedShowing());

    order.clear();
    ads.onInterShowed = Channel("inter showed");
    ads.isInterDisabled = ScriptableAssets::Current().Add<BoolVariable>("InterDisabled");
    ads.isInterDisabled->SetValue(true);
    // The variable is looked at on each request: while it is true the channel stays silent, and
    // setting it back to false is enough for the next request to show.
    ads.ShowInter("x", false);
    EXPECT_TRUE(order.empty());
    ads.isInterDisabled->SetValue(false);
    ads.ShowInter("x", false);
    EXPECT_EQ(order, (std::vector<std::string>{"inter showed"}));
}

TEST_F(ProvidersTest, AnAnalyticTriggerWaitsOutItsCooldownAndAOneTimeOneStaysPassed) {
    UseSaver<EditorSaver>();
    engine::Engine engine;
    auto* player = engine::GameObject::Create("Player");
    player->SetTag("Player");
    auto* stranger = engine::GameObject::Create("Bot");
    auto* trigger = engine::GameObject::Create("Gate")->AddComponent<AnalyticTrigger>();
    trigger->id = "gate_1";
    // The handle is taken while the object lives. It turns false once the object is destroyed,
    // whereas the raw `trigger` pointer could no longer be used to ask.
    engine::Handle<engine::GameObject> gate = trigger->gameObject();

    trigger->OnTriggerEnter(*player->transform());
    EXPECT_TRUE(trigger->LastParameters().empty());  // within the first 2 seconds
    // Three frames of one second carry the clock past the 2 second wait. The stranger is then
    // turned away by its tag, and the player passes in the same frame, so a refused visitor
    // neither uses up the trigger nor restarts its wait.
    engine.RunFrames(3, 1.0f);
    trigger->OnTriggerEnter(*stranger->transform());
    EXPECT_TRUE(trigger->LastParameters().empty());
    trigger->OnTriggerEnter(*player->transform());
    EXPECT_EQ(trigger->LastParameters().at("trigger_id"), "gate_1");
    engine.RunFrame(0.1f);
    EXPECT_FALSE(gate);

    // The pass must survive through the saver: the new object shares only the id "gate_1" with the
    // old one.
    GlobalData::Instance().GetSaver()->Save();
    Restart();
    auto* again = engine::GameObject::Create("Gate")->AddComponent<AnalyticTrigger>();
    again->id = "gate_1";
    // The wait is run out first, so the empty parameters below can come only from the remembered
    // pass and not from the cooldown.
    engine.RunFrames(3, 1.0f);
    again->OnTriggerEnter(*player->transform());
    EXPECT_TRUE(again->LastParameters().empty());
    engine.scene().Clear();
}

}  // namespace
