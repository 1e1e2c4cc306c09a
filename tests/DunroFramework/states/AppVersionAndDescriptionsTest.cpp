// The version label and the designer defaults of the gesture and
// connection-check services.
#include <gtest/gtest.h>

#include "DunroFramework/services/InternetConnection.h"
#include "DunroFramework/states/AppVersionWidget.h"
#include "engine/app/Application.h"
#include "engine/driver/Engine.h"
#include "engine/ui/Text.h"
#include "gameplay/controls/GestureService.h"

namespace {

TEST(AppVersionWidgetTest, TheLabelShowsTheVersionOnceTheObjectWakes) {
    engine::Engine engine;
    engine::Application::SetVersion("2.7.1");
    engine::GameObject* root = engine::GameObject::Create("Version");
    // The object is switched off before the widget is added, so waking waits until the text field
    // is linked.
    root->SetActive(false);
    auto* label = root->AddComponent<engine::TextLabel>();
    label->SetText("placeholder");
    auto* widget = root->AddComponent<DunroFramework::AppVersionWidget>();
    widget->textField = label;
    EXPECT_EQ(label->text(), "placeholder");  // not awake while inactive
    root->SetActive(true);
    EXPECT_EQ(label->text(), "ver 2.7.1");
    // The version is set through a static call and would outlast this engine, so 2.7.1 is replaced
    // before later tests run.
    engine::Application::SetVersion("1.0");
}

TEST(ServiceDescriptionDefaultsTest, GesturesAndConnectionChecksStartFromTheDesignersValues) {
    Gameplay::GestureServiceDescription gestures;
    EXPECT_EQ(gestures.twistThreshold, 15.f);
    // Moving the threshold from 15 to 22 tells a service that takes the description's current
    // value from one that starts with the default.
    gestures.twistThreshold = 22.f;
    EXPECT_EQ(gestures.MakeService()->TwistThreshold(), 22.f);
    auto asInterface = gestures.GetService();
    ASSERT_NE(asInterface, nullptr);
    // The interface does not offer the threshold. The cast is unchecked and relies on the
    // description making a GestureService.
    EXPECT_EQ(static_cast<Gameplay::GestureService&>(*asInterface).TwistThreshold(), 22.f);

    DunroFramework::InternetConnectionServiceDescription connection;
    EXPECT_EQ(connection.checkInterval, 60.f);
    EXPECT_EQ(connection.infoPopupEventChannel, nullptr);
}

}  // namespace
