// The start-up environment, the shortcut's result, the shortcut condition
// and the camera distance setting.
#include <gtest/gtest.h>

#include <cstdlib>

#include "DunroFramework/cases/AppSettings.h"
#include "MorvaneFramework/app/Localization.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "engine/camera/CameraRig.h"
#include "support/CosmeticsTestKit.h"

namespace {

using namespace DunroFramework;

// Each test builds the assets and components it needs by hand on the cosmetics fixture, with no
// scene or bundled content. Results are read from variables, a camera and the list of analytics
// events heard, so most checks follow their trigger directly, without running a frame. One test
// steers the device language through an environment variable, which is why the fixture has its own
// clean-up.
class AppSettingsTest : public TestSupport::CosmeticsFixture {
protected:
    // The environment belongs to the whole process, so a locale left set here would reach the
    // tests that run after this one. The base clean-up still has to run.
    void TearDown() override {
        ::unsetenv("LC_ALL");
        CosmeticsFixture::TearDown();
    }
    MorvaneFramework::Language* AddLanguage(const std::string& code) {
        auto* language = MorvaneFramework::ScriptableAssets::Current().Add<MorvaneFramework::Language>(code);
        language->LanguageCode = code;
        // The asset refers to itself, so following this field from a language ends at the same
        // language.
        language->language = language;
        return language;
    }
};

TEST_F(AppSettingsTest, StartUpPicksTheDeviceLanguageAndAlwaysReportsMobile) {
    auto& assets = MorvaneFramework::ScriptableAssets::Current();
    auto* data = assets.Add<MorvaneFramework::LocalizationData>("LocalizationData");
    MorvaneFramework::Language* english = AddLanguage("English");
    MorvaneFramework::Language* russian = AddLanguage("Russian");
    data->LanguagesList = {english, russian};
    data->defaultLanguage = english;
    auto* mobile = assets.Add<MorvaneFramework::BoolVariable>("IsMobile");
    auto* setter = engine::GameObject::Create("Environment")->AddComponent<EnvironmentSetter>();
    setter->isMobile = mobile;
    setter->localizationData = data;

    ::setenv("LC_ALL", "ru_RU.UTF-8", 1);
    setter->Init();
    EXPECT_TRUE(setter->IsInitialized());
    // The locale ru_RU matches the Russian entry although the default is English.
    EXPECT_EQ(data->CurrentLanguage(), russian);
    EXPECT_TRUE(mobile->Value());

    ::setenv("LC_ALL", "be_BY.UTF-8", 1);
    setter->Init();
    // No entry matches be_BY, so the default is chosen; the Russian picked by the first Init is
    // not kept.
    EXPECT_EQ(data->CurrentLanguage(), english);
    // Each Init reports again, hence two equal events for two calls.
    EXPECT_EQ(analytics->heard, (std::vector<std::string>{"GAME_STARTED_MOBILE", "GAME_STARTED_MOBILE"}));
}

TEST_F(AppSettingsTest, TheShortcutsSuccessRaisesItsChannelBeforeTheActionsAndFailureReportsFirst) {
    auto& assets = MorvaneFramework::ScriptableAssets::Current();
    auto* shortcut = assets.Add<ShortcutAction>("AddShortcut");
    shortcut->onSuccessEvent = assets.Add<MorvaneFramework::VoidEventChannel>("OnShortcutAdded");
    shortcut->onFailEvent = assets.Add<MorvaneFramework::VoidEventChannel>("OnShortcutFailed");
    auto* flag = assets.Add<MorvaneFramework::BoolVariable>("IsShortcutAdded");
    auto* setFlag = assets.Add<MorvaneFramework::SetBoolVariableValue>("SetShortcutAdded");
    setFlag->variable = flag;
    setFlag->value = true;
    shortcut->onSuccessActions = {setFlag};
    std::vector<std::string> order;
    // The listener writes down whether the flag was already set when the channel fired. Had the
    // success actions run first, the entry would read "channel after".
    shortcut->onSuccessEvent->AddListener([&] { order.push_back(flag->Value() ? "channel after" : "channel"); });
    // Captures the latest analytics event at the moment of the call. If the channel fired before
    // the report, this would read "fail after SHORTCUT_SUCCESS", left over from the first call.
    shortcut->onFailEvent->AddListener([&] { order.push_back("fail after " + analytics->heard.back()); });

    shortcut->OnAddShortcut(true);
    shortcut->OnAddShortcut(false);

    EXPECT_EQ(order, (std::vector<std::string>{"channel", "fail after SHORTCUT_FAIL"}));
    EXPECT_EQ(analytics->heard, (std::vector<std::string>{"SHORTCUT_SUCCESS", "SHORTCUT_FAIL"}));
    // The failed call must not undo the flag that the successful one set.
    EXPECT_TRUE(flag->Value());

    auto* condition = assets.Add<CanAddShortcutCondition>("CanAddShortcut");
    condition->isShortcutAdded = flag;
    EXPECT_FALSE(condition->Get());
    flag->SetValue(false);
    // The condition is false for both values of the flag, so clearing it does not turn the
    // condition on.
    EXPECT_FALSE(condition->Get());
}

TEST_F(AppSettingsTest, TheCameraFollowsTheSavedDistanceOnlyWhileTheChangerIsEnabled) {
    auto* distance = MorvaneFramework::ScriptableAssets::Current().Add<MorvaneFramework::FloatVariable>("Distance");
    distance->SetValue(6.f);
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::VirtualCamera>();
    auto templateObject = engine::GameObject::CreateTemplate("Changer");
    auto* part = templateObject->AddComponent<VirtualCameraDistanceChanger>();
    part->_camera = camera;
    part->cameraDistance = distance;
    // The fields were filled in on the template, so the copy has its camera and variable from the
    // start and applies 6 without a frame being run.
    auto* changer = engine::Instantiate(*templateObject)->GetComponent<VirtualCameraDistanceChanger>();
    EXPECT_FLOAT_EQ(camera->distance, 6.f);

    distance->SetValue(8.f);
    EXPECT_FLOAT_EQ(camera->distance, 8.f);
    changer->SetEnabled(false);
    distance->SetValue(3.f);
    EXPECT_FLOAT_EQ(camera->distance, 8.f);
    // The change to 3 went unheard while the part was disabled, so enabling it has to read the
    // current value and not just wait for the next change.
    changer->SetEnabled(true);
    EXPECT_FLOAT_EQ(camera->distance, 3.f);
}

}  // namespace
