// The scriptable UI controller as content builds it: the bundled scene
// context's layers open the failed screen on the level manager's fall channel
// and the victory screen on its finish channel, each closing the other; the
// layer and context readers refuse what they cannot use.
#include <gtest/gtest.h>

#include <optional>

#include <nlohmann/json.hpp>

#include "DunroFramework/boot/DunroTypes.h"
#include "DunroFramework/boot/GameContentTypes.h"
#include "DunroFramework/course/CourseScreens.h"
#include "DunroFramework/course/UIControllerContent.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/rewards/RewardedBoosterPopup.h"
#include "MorvaneFramework/shop/Shop.h"
#include "MorvaneFramework/ui/UIController.h"
#include "MorvaneFramework/ui/UIScreen.h"
#include "MorvaneFramework/variables/Variables.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/driver/Engine.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "support/BundledContentKit.h"
#include "support/ScriptableTestKit.h"

namespace {

using MorvaneFramework::ScriptableAssets;
using MorvaneFramework::UIVoidEventChannel;
using ZEMTFramework::Engine::ContentError;

// These tests write a canvas as JSON, instantiate it and run frames until its builder hands over a
// controller. Channels are then raised by asset name and the screens and variables they change are
// read back. Everything meets in the current ScriptableAssets registry: the controller, the HUD
// and the test look up the same channel and variable objects there. A canvas must be built and
// given its frames before a screen can be asked for. The reader tests skip the canvas and feed
// JSON straight to a layer or a context.
class UIControllerContentTest : public TestSupport::BundledContentFixture {
protected:
    // A canvas carrying a content-made controller with `fields`.
    engine::GameObject* Canvas(nlohmann::json fields) {
        // Because `fields` is taken by value, adding the type here leaves the caller's JSON
        // untouched.
        fields["type"] = "UIController";
        // The library turns a braced list into an object only when each element is a pair led by a
        // string. So {{"type", "Canvas"}} becomes an object, while the outer list, which holds
        // objects, stays an array of three behaviours.
        const nlohmann::json canvas = {{"name", "LevelCanvas"},
                                       {"behaviours", {{{"type", "RectTransform"}}, {{"type", "Canvas"}}, fields}}};
        content.LoadAsset("TestCanvas", "Template", canvas, "TestCanvas.json");
        // The fixture's vector keeps the built template, so it outlives this call and the instance
        // made from it.
        templates.push_back(content.BuildTemplate("TestCanvas"));
        return engine::Instantiate(*templates.back());
    }
    // Null stands for two failures: no channel of that name, or a screen on it that is not an S.
    // Asserting the result therefore checks the screen's type as well.
    template <class S>
    S* ScreenOn(MorvaneFramework::UIController& controller, const char* channel) {
        UIVoidEventChannel* c = ScriptableAssets::Current().Get<UIVoidEventChannel>(channel);
        return c ? dynamic_cast<S*>(controller.ScreenFor(c)) : nullptr;
    }
    // The lookup result is used unchecked, so the name must belong to a loaded channel. ScreenOn
    // finds the same asset under the narrower UIVoidEventChannel type.
    static void Raise(const char* channel) {
        ScriptableAssets::Current().Get<MorvaneFramework::VoidEventChannel>(channel)->Invoke();
    }
};

// One controller is followed through a whole round: fall, finish, fall again, then retry. The
// opened list and the IsScreenShowed variable have to agree with what is visible on the way.
TEST_F(UIControllerContentTest, TheBundledContextOpensTheFailedScreenOnAFallAndTheVictoryScreenOnAFinish) {
    engine::GameObject* canvas =
        Canvas({{"context", "CourseSceneContext"}, {"levelCanvas", "."}, {"isScreenShowed", "IsScreenShowed"}});
    auto* builder = canvas->GetComponent<DunroFramework::UIControllerBuilder>();
    ASSERT_NE(builder, nullptr);
    // The screen templates load on a later frame; the controller comes then.
    EXPECT_EQ(builder->Controller(), nullptr);
    // At most five frames of a sixtieth of a second are run, ending early once the controller
    // exists. A load that never finishes thus ends in the assertion below and not in an endless
    // loop.
    for (int i = 0; i < 5 && !builder->Controller(); ++i) game->RunFrame(1.f / 60.f);
    MorvaneFramework::UIController* controller = builder->Controller();
    ASSERT_NE(controller, nullptr);

    auto* failed = ScreenOn<DunroFramework::UIFailedScreen>(*controller, "ShowFailedPopup");
    auto* victory = ScreenOn<DunroFramework::UIVictoryScreen>(*controller, "ShowVictoryPopup");
    ASSERT_NE(failed, nullptr);
    ASSERT_NE(victory, nullptr);
    // Built hidden, under the canvas.
    EXPECT_FALSE(failed->gameObject()->activeSelf());
    EXPECT_FALSE(victory->gameObject()->activeSelf());
    // The "." given as levelCanvas makes the canvas's own object the parent of the screens.
    EXPECT_EQ(failed->transform()->parent(), canvas->transform());
    // This is the variable named in the canvas's isScreenShowed field, so the controller writes
    // the same object that is read here.
    auto* shown = ScriptableAssets::Current().Get<MorvaneFramework::BoolVariable>("IsScreenShowed");

    Raise("ShowFailedPopup");
    // No frame runs between the raise and these checks, so the screen must open inside the
    // channel's Invoke.
    EXPECT_TRUE(failed->gameObject()->activeInHierarchy());
    EXPECT_TRUE(shown->Value());
    ASSERT_EQ(controller->OpenedScreens().size(), 1u);

    // The victory screen is in another layer: opening it closes the failed one.
    Raise("ShowVictoryPopup");
    EXPECT_TRUE(victory->gameObject()->activeInHierarchy());
    // activeSelf is checked here because the closed screen's own flag must be off, not just that
    // of some parent.
    EXPECT_FALSE(failed->gameObject()->activeSelf());

    // Retry on a reopened failed screen closes it and sends the player back.
    Raise("ShowFailedPopup");
    bool sentBack = false;
    auto* teleport = ScriptableAssets::Current().Get<MorvaneFramework::VoidEventChannel>("TeleportPlayerToCheckpoint");
    auto listener = teleport->AddListener([&sentBack] { sentBack = true; });
    // One press has two effects, both finished when the call returns: the teleport channel is
    // raised and the screen closes.
    failed->OnCloseButtonPressed();
    // The listener holds a reference to the local `sentBack`, so it must be gone from the shared
    // channel before this test returns.
    teleport->RemoveListener(listener);
    EXPECT_TRUE(sentBack);
    EXPECT_FALSE(failed->gameObject()->activeSelf());
    EXPECT_TRUE(controller->OpenedScreens().empty());
    // With the last open screen gone the variable falls back to false, matching the empty list
    // above.
    EXPECT_FALSE(shown->Value());
}

// The level's HUD: its counters follow the wallet; its Shop button opens the
// shop screen and its Boost button the rewarded popup of the speed booster.
TEST_F(UIControllerContentTest, TheBundledHUDCountsTheWalletAndOpensTheShopAndTheBoosterPopup) {
    // isScreenShowed is left out here, so a controller must also be built and open screens without
    // that variable.
    engine::GameObject* canvas = Canvas({{"context", "CourseSceneContext"}, {"levelCanvas", "."}});
    auto* builder = canvas->GetComponent<DunroFramework::UIControllerBuilder>();
    for (int i = 0; i < 5 && !builder->Controller(); ++i) game->RunFrame(1.f / 60.f);
    MorvaneFramework::UIController* controller = builder->Controller();
    ASSERT_NE(controller, nullptr);
    // An instantiated object carries the " (Clone)" suffix, so the lookup needs the full name. By
    // the time the controller exists the HUD must already hang under the canvas.
    engine::Transform* hud = canvas->transform()->Find("CourseHUD (Clone)");
    ASSERT_NE(hud, nullptr);
    // Nothing in this chain is checked for null, so a wrong path or a missing label crashes the
    // test instead of failing an expectation.
    auto text = [hud](const char* path) { return hud->Find(path)->gameObject()->GetComponent<engine::TextLabel>(); };
    auto& assets = ScriptableAssets::Current();
    auto* coins = assets.Get<MorvaneFramework::IntVariable>("CoinsAmount");
    auto* gems = assets.Get<MorvaneFramework::IntVariable>("GemsAmount");
    // The amounts rise and then fall, and gems get twice the coins: 0 and 0, 12 and 24, 3 and 6.
    // Differing values reveal a label bound to the wrong variable, and the drop to 3 reveals one
    // that only follows increases.
    for (const int amount : {0, 12, 3}) {
        coins->SetValue(amount);
        gems->SetValue(amount * 2);
        // The labels are read right after SetValue without a frame between, so they must follow
        // the variable's change and not a per-frame update.
        EXPECT_EQ(text("Coins/Amount")->text(), std::to_string(amount));
        EXPECT_EQ(text("Gems/Amount")->text(), std::to_string(amount * 2));
    }

    // The button's event is invoked directly, so pointer input and hit testing play no part in
    // this test.
    auto click = [hud](const char* path) {
        hud->Find(path)->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    };
    auto* shop = ScreenOn<MorvaneFramework::UIShopScreen>(*controller, "OpenShopScreen");
    auto* popup = ScreenOn<MorvaneFramework::UIRewardedBoosterPopup>(*controller, "OpenRewardedBoosterPopup");
    ASSERT_TRUE(shop && popup);
    click("Shop");
    EXPECT_TRUE(shop->gameObject()->activeInHierarchy());
    // The popup is a layer of its own: it closes the shop.
    click("Boost");
    EXPECT_TRUE(popup->gameObject()->activeInHierarchy());
    EXPECT_FALSE(shop->gameObject()->activeSelf());
    // Pointers are compared: the popup must offer the very asset registered as SpeedBooster, not a
    // copy of it.
    EXPECT_EQ(popup->Booster(), assets.Get<MorvaneFramework::IRewardedBooster>("SpeedBooster"));
}

// EXPECT_ANY_THROW accepts an exception of any type from any step of Canvas: loading the asset,
// building the template or instantiating it. Which field gets blamed is checked only in the reader
// test below.
TEST_F(UIControllerContentTest, AControllerFieldItCannotUseStopsTheBuild) {
    EXPECT_ANY_THROW(Canvas({{"context", "CourseSceneContext"}, {"screens", "FailedScreen"}}));
    EXPECT_ANY_THROW(Canvas({{"context", 3}}));
    EXPECT_ANY_THROW(Canvas({{"singleton", "yes"}}));
}

TEST_F(UIControllerContentTest, LayersAndContextsRefuseWhatTheyCannotUse) {
    const ScriptableAssets& assets = ScriptableAssets::Current();
    // `what` only labels a failure message, while `field` is the exact path the thrown error has
    // to name.
    struct Case {
        const char* what;
        const char* json;
        const char* field;
    };
    // The expected path goes as deep as the mistake: a wrongly shaped map is blamed on ScreenMap,
    // a pair lacking its Value on entry [0], and a bad channel or template key on that entry's Key
    // or Value.
    const Case layers[] = {
        {"an unknown field", R"({"Screens": []})", "Screens"},
        {"a map that is not a serialised list", R"({"ScreenMap": {"ShowFailedPopup": "FailedScreen"}})", "ScreenMap"},
        {"a pair without a value", R"({"ScreenMap": {"_serializedList": [{"Key": "ShowFailedPopup"}]}})",
         "ScreenMap._serializedList[0]"},
        {"a channel that is not an open request",
         R"({"ScreenMap": {"_serializedList": [{"Key": "OnPlayerFailed", "Value": "FailedScreen"}]}})",
         "ScreenMap._serializedList[0].Key"},
        {"an empty template key", R"({"ScreenMap": {"_serializedList": [{"Key": "ShowFailedPopup", "Value": ""}]}})",
         "ScreenMap._serializedList[0].Value"},
    };
    for (const Case& c : layers) {
        // A new layer for each case keeps whatever a refused read left behind out of the next one.
        MorvaneFramework::UILayer layer;
        try {
            layer.ReadFields(nlohmann::json::parse(c.json), assets, "Layer.json");
            // Reached only when the read returned normally. ADD_FAILURE does not stop the test, so
            // the remaining cases still run.
            ADD_FAILURE() << "accepted " << c.what;
        } catch (const ContentError& e) {
            // The file name handed to ReadFields must come back in the error, so that a content
            // mistake can be traced to its file.
            EXPECT_EQ(e.File, "Layer.json") << c.what;
            EXPECT_EQ(e.Field, c.field) << c.what;
        }
    }
    const Case contexts[] = {
        {"an unknown field", R"({"Screens": []})", "Screens"},
        {"a layer that is no layer", R"({"Layers": ["ShowFailedPopup"]})", "Layers[0]"},
        {"a HUD that is no key", R"({"HUD": 4})", "HUD"},
    };
    for (const Case& c : contexts) {
        MorvaneFramework::UISceneContext context;
        try {
            context.ReadFields(nlohmann::json::parse(c.json), assets, "Context.json");
            ADD_FAILURE() << "accepted " << c.what;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.Field, c.field) << c.what;
        }
    }
    // The bundled layer keeps its channel and key side by side.
    auto* failedLayer = assets.Get<MorvaneFramework::UILayer>("CourseFailedLayer");
    ASSERT_NE(failedLayer, nullptr);
    ASSERT_EQ(failedLayer->ScreenMap.size(), 1u);
    // ScreenMap and ScreenKeys are matched by index: the channel at position 0 opens the template
    // whose key is at position 0.
    EXPECT_EQ(failedLayer->ScreenMap[0].first, assets.Get<UIVoidEventChannel>("ShowFailedPopup"));
    EXPECT_EQ(failedLayer->ScreenKeys, std::vector<std::string>{"FailedScreen"});
}

// One bad template key must cost only its own screen: the controller still arrives and the failed
// screen still opens.
TEST_F(UIControllerContentTest, AScreenTemplateThatDoesNotLoadIsLoggedAndTheOthersStillOpen) {
    auto* layer = ScriptableAssets::Current().Get<MorvaneFramework::UILayer>("CourseVictoryLayer");
    // The shared layer asset is changed before the canvas is made, because the builder takes its
    // template keys from there when it starts loading.
    layer->ScreenKeys[0] = "NoSuchScreen";
    engine::GameObject* canvas = Canvas({{"context", "CourseSceneContext"}, {"levelCanvas", "."}});
    auto* builder = canvas->GetComponent<DunroFramework::UIControllerBuilder>();
    for (int i = 0; i < 5 && !builder->Controller(); ++i) game->RunFrame(1.f / 60.f);
    ASSERT_NE(builder->Controller(), nullptr);
    bool logged = false;
    // The whole log is searched for a part of the line, so other messages and any prefix do not
    // matter.
    for (const std::string& line : debug->lines)
        logged = logged || line.find("screen template \"NoSuchScreen\" did not load") != std::string::npos;
    EXPECT_TRUE(logged);
    auto* failed = ScreenOn<DunroFramework::UIFailedScreen>(*builder->Controller(), "ShowFailedPopup");
    ASSERT_NE(failed, nullptr);
    // This channel has no screen behind it now. Raising it must do no harm and must not keep the
    // failed screen from opening next.
    Raise("ShowVictoryPopup");
    Raise("ShowFailedPopup");
    EXPECT_TRUE(failed->gameObject()->activeInHierarchy());
}

}  // namespace
