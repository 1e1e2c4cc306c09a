// The desktop shortcut of a UI button (a key release clicks it and asks for
// the cursor, its label names the key; on a phone neither), and the settings
// screen's language button following the current language while enabled.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MorvaneFramework/app/Localization.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/ui/LanguageScreen.h"
#include "MorvaneFramework/ui/PCButton.h"
#include "MorvaneFramework/ui/UISettingsScreen.h"
#include "MorvaneFramework/variables/Variables.h"
#include "engine/driver/Engine.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "support/ScriptableTestKit.h"

namespace {

using namespace MorvaneFramework;

// Tests two small pieces of UI, each with its own fixture. PCButton turns the release of a key
// into a click of its button plus a request for the cursor, unless the IsMobile variable is true;
// scripted input plays the key frame by frame while counters record both effects. The settings
// screen passes the current language on to its language button and listens for changes only while
// it is open. In both cases the objects are wired while inactive, and the scene is cleared before
// the data they point at goes away.
class PCButtonTest : public TestSupport::ScriptableFixture {
protected:
    void TearDown() override {
        engine.scene().Clear();
        ScriptableFixture::TearDown();
    }
    // Sets IsMobile before the object is activated, so the button starts with the right mode. The
    // two listeners count clicks and cursor requests separately, which shows whether one release
    // causes exactly one of each.
    PCButton* Make(bool mobile) {
        isMobile = ScriptableAssets::Current().Add<BoolVariable>("IsMobile");
        isMobile->SetValue(mobile);
        showCursor = ScriptableAssets::Current().Add<VoidEventChannel>("ShowCursor");
        showCursor->AddListener([this] { ++cursorAsks; });
        engine::GameObject* go = engine::GameObject::Create("Jump");
        go->SetActive(false);
        auto* button = go->AddComponent<engine::Button>();
        button->onClick.AddListener([this] { ++clicks; });
        engine::GameObject* labelObject = engine::GameObject::Create("Key", go->transform());
        label = labelObject->AddComponent<KeyLabelWidget>();
        label->keyLabel = labelObject->AddComponent<engine::TextLabel>();
        auto* pc = go->AddComponent<PCButton>();
        pc->isMobile = isMobile;
        pc->showCursorEvent = showCursor;
        pc->button = button;
        pc->key = engine::Key::Space;
        pc->keyLabel = label;
        go->SetActive(true);
        return pc;
    }

    engine::Engine engine;
    BoolVariable* isMobile = nullptr;
    VoidEventChannel* showCursor = nullptr;
    KeyLabelWidget* label = nullptr;
    int clicks = 0;
    int cursorAsks = 0;
};

TEST_F(PCButtonTest, OnADesktopTheKeysReleaseClicksTheButtonAndAsksForTheCursor) {
    Make(false);
    engine::ScriptedInput script(&engine.input());
    // The tap presses the key in the second frame and releases it in the third. The first frame
    // below is therefore free of input and serves to check the label.
    script.Tap(2, "<Keyboard>/space");
    engine.RunFrame(0.02f);
    EXPECT_TRUE(label->gameObject()->activeSelf());
    EXPECT_EQ(label->keyLabel->text(), "Space");
    engine.RunFrame(0.02f);  // pressed: nothing yet
    EXPECT_EQ(clicks, 0);
    engine.RunFrame(0.02f);  // released
    // One more frame after the release before counting. The click must have arrived by now, and it
    // must not have been repeated.
    engine.RunFrame(0.02f);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(cursorAsks, 1);
}

TEST_F(PCButtonTest, OnAPhoneTheLabelIsHiddenAndTheKeyIgnored) {
    Make(true);
    engine::ScriptedInput script(&engine.input());
    script.Tap(2, "<Keyboard>/space");
    // Five frames cover the press in the second and the release in the third, so the zero counts
    // aren't just a matter of looking too early.
    for (int i = 0; i < 5; ++i) engine.RunFrame(0.02f);
    EXPECT_FALSE(label->gameObject()->activeSelf());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(cursorAsks, 0);
}

// Only the number row is shortened: Digit7 gives "7", while Numpad1 keeps its full name, so the
// two kinds of number key stay distinct on a label.
TEST(PCButtonKeyLabel, NumberKeysGiveTheirDigitOtherKeysTheirName) {
    const std::vector<std::pair<engine::Key, std::string>> cases{
        {engine::Key::Digit0, "0"}, {engine::Key::Digit7, "7"},
        {engine::Key::E, "E"},      {engine::Key::LeftShift, "LeftShift"},
        {engine::Key::F5, "F5"},    {engine::Key::Numpad1, "Numpad1"}};
    for (const auto& [key, text] : cases) EXPECT_EQ(PCButton::GetKeyLabel(key), text);
}

// Holds the languages and their data itself, so it needs no scriptable assets. English is both the
// default and the current language at the start.
class UISettingsScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* code : {"English", "Russian"}) {
            auto& language = languages.emplace_back(std::make_unique<Language>());
            language->Name = std::string(code) + " name";
            language->LanguageCode = code;
            language->language = language.get();
            data.LanguagesList.push_back(language.get());
        }
        data.defaultLanguage = languages[0].get();
        data.SetCurrentLanguage(languages[0].get());
    }
    // Members are destroyed in reverse order, so data would go before the engine. Clearing the
    // scene here removes the screen while the event it subscribes to still exists.
    void TearDown() override { engine.scene().Clear(); }

    engine::Engine engine;
    std::vector<std::unique_ptr<Language>> languages;
    LocalizationData data;
};

TEST_F(UISettingsScreenTest, TheLanguageButtonFollowsTheCurrentLanguageWhileEnabled) {
    engine::GameObject* object = engine::GameObject::Create("Settings Screen");
    object->SetActive(false);
    engine::GameObject* buttonObject = engine::GameObject::Create("Language", object->transform());
    auto* button = buttonObject->AddComponent<UILanguageButton>();
    button->checkIcon = engine::GameObject::Create("Check", buttonObject->transform());
    button->languageNameMesh =
        engine::GameObject::Create("Name", buttonObject->transform())->AddComponent<engine::TextLabel>();
    auto* screen = object->AddComponent<UISettingsScreen>();
    screen->localizationData = &data;
    screen->languageButton = button;
    // Read before Open(), so these four are the screen's defaults, not something that opening
    // sets.
    EXPECT_TRUE(screen->LockMove && screen->LockCamera && screen->HideHUD && screen->ShowCursor);

    screen->Open();
    EXPECT_FALSE(button->checkIcon->activeSelf()) << "deselected when created";
    EXPECT_EQ(button->language, languages[0].get());
    EXPECT_EQ(button->languageNameMesh->text(), "English name");
    data.SetCurrentLanguage(languages[1].get());
    // The label changes within SetCurrentLanguage itself, through the subscription; no frame is
    // run.
    EXPECT_EQ(button->languageNameMesh->text(), "Russian name");

    // Closed, it no longer follows; opened again, it shows the language of now.
    screen->Close();
    data.SetCurrentLanguage(languages[0].get());
    // The current language is English now, but the closed screen's button still holds Russian.
    EXPECT_EQ(button->language, languages[1].get());
    data.SetCurrentLanguage(languages[1].get());
    screen->Open();
    EXPECT_EQ(button->language, languages[1].get());
    // Two openings and one closing leave a single subscriber. If Close() kept its subscription,
    // this would be 2 and each change would be handled twice.
    EXPECT_EQ(data.OnCurrentLanguageChanged.SubscriberCount(), 1u);
}

}  // namespace
