// The text views bound to timers, variables and the saver.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "MorvaneFramework/assets/LocalClock.h"
#include "MorvaneFramework/ui/UIIntVariableCounter.h"
#include "MorvaneFramework/ui/UISaveViews.h"
#include "MorvaneFramework/ui/UITimerViews.h"
#include "MorvaneFramework/variables/EditorSaver.h"
#include "MorvaneFramework/variables/Variables.h"
#include "engine/driver/Engine.h"
#include "engine/ui/UI.h"
#include "engine/ui/UITest.h"
#include "support/ScriptableTestKit.h"

namespace {

using namespace MorvaneFramework;
using namespace std::chrono_literals;

// Binds text views to timers, an int variable and the saver, then changes the source and checks
// the text or visibility that follows. Time comes from the `now` field, so tests move the clock by
// adding to it and never wait. Views that read their source on activation are wired on an inactive
// object, which is activated afterwards.
class UIViewsTest : public TestSupport::ScriptableFixture {
protected:
    void SetUp() override {
        ScriptableFixture::SetUp();
        game.emplace();  // before the clock: a new engine resets it
        // The lambda reads `now` through `this` on each call, so changing the field later moves
        // the clock at once.
        engine::Application::SetSystemTimeSource([this] { return now; });
        engine::Screen::SetResolution(960, 540);
        canvas = engine::RectTransform::Create("Root");
        canvas->gameObject()->AddComponent<engine::Canvas>();
        // This is a static member and survives from test to test. A save time left by an earlier
        // test could make the first click here look like a repeat.
        UISaveButton::lastSave = 0;
    }
    void TearDown() override {
        // The views unsubscribe from assets that the base fixture drops.
        game.reset();
        engine::Screen::Reset();
        ScriptableFixture::TearDown();
    }
    engine::TextLabel* Label(const std::string& name) {
        auto* rt = engine::RectTransform::Create(name, canvas);
        rt->SetSizeDelta({200.f, 50.f});
        return rt->gameObject()->AddComponent<engine::TextLabel>();
    }
    // The cooldown is set before Load(), and the timer is returned without being started. The
    // asset name is fixed, so this is meant for one timer per test.
    Timer* MakeTimer(float seconds) {
        auto* t = ScriptableAssets::Current().Add<Timer>("Cooldown");
        t->defaultCooldown = seconds;
        t->Load();
        return t;
    }

    std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point{} + 1'800'000'000s;
    std::optional<engine::Engine> game;
    engine::RectTransform* canvas = nullptr;
};

TEST_F(UIViewsTest, TimerCounterStartsAnIdleTimerShowsItAndHidesWhenItEnds) {
    // 3725 seconds are 3600 + 2 * 60 + 5, shown as 01:02:05.
    Timer* t = MakeTimer(3725.f);
    auto* label = Label("Counter");
    auto* counter = label->gameObject()->AddComponent<UITimerCounter>();
    ASSERT_EQ(counter->counterMesh, label);  // taken from its own object
    counter->SetTimer(t);
    EXPECT_TRUE(t->Started());
    EXPECT_EQ(label->text(), "01:02:05");
    // Setting the field raises nothing, so the event is invoked by hand. That refreshes the label
    // without running frames or ending the timer, which is a separate step below.
    t->timer = 0.f;
    t->OnTimerChanged.Invoke();
    EXPECT_EQ(label->text(), "00:00:00");
    t->EndTimer();
    EXPECT_FALSE(label->gameObject()->activeSelf());
    counter->SetTimer(nullptr);  // no longer listening: nothing left to touch
    t->StartTimer();
    EXPECT_FALSE(label->gameObject()->activeSelf());
}

TEST_F(UIViewsTest, TimerAlarmShowsItsBadgeExactlyWhileTheTimerHasEnded) {
    Timer* t = MakeTimer(10.f);
    auto* badge = engine::GameObject::Create("Badge");
    auto* holder = engine::GameObject::Create("Alarm");
    holder->SetActive(false);
    auto* alarm = holder->AddComponent<UITimerAlarm>();
    alarm->visual = badge;
    alarm->timer = t;
    holder->SetActive(true);
    EXPECT_FALSE(badge->activeSelf());
    t->EndTimer();
    EXPECT_TRUE(badge->activeSelf());
    t->StartTimer();
    EXPECT_FALSE(badge->activeSelf());
    // An inactive alarm no longer listens, so the end of the timer leaves the badge as it was:
    // hidden.
    holder->SetActive(false);
    t->EndTimer();
    EXPECT_FALSE(badge->activeSelf());
}

TEST_F(UIViewsTest, IntCounterFollowsItsVariableWhileEnabled) {
    auto* score = ScriptableAssets::Current().Add<IntVariable>("Score");
    // Only the default is set, so the "7" below shows that the counter writes the variable's value
    // on activation, before any change event.
    score->_defaultValue = 7;
    auto* label = Label("Score");
    label->gameObject()->SetActive(false);
    auto* counter = label->gameObject()->AddComponent<UIIntVariableCounter>();
    counter->variable = score;
    label->gameObject()->SetActive(true);
    EXPECT_EQ(label->text(), "7");
    score->SetValue(-12);
    EXPECT_EQ(label->text(), "-12");
    counter->SetEnabled(false);
    score->SetValue(3);
    // The label keeps the last text written while the counter was enabled; switching it off
    // neither clears nor updates it.
    EXPECT_EQ(label->text(), "-12");
}

TEST_F(UIViewsTest, SaveButtonSavesOnAClickButNotAgainWithinSixSeconds) {
    auto* saver = UseSaver<EditorSaver>();
    auto* rt = engine::RectTransform::Create("Save", canvas);
    rt->SetSizeDelta({200.f, 80.f});
    rt->gameObject()->AddComponent<engine::Image>();
    rt->gameObject()->AddComponent<engine::Button>();
    rt->gameObject()->AddComponent<UISaveButton>();

    auto* infoLabel = Label("Info");
    infoLabel->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, 200.f});  // clear of the button
    infoLabel->gameObject()->SetActive(false);
    auto* info = infoLabel->gameObject()->AddComponent<UISaveInfo>();
    info->lastSave = saver->LastSave;
    infoLabel->gameObject()->SetActive(true);
    EXPECT_EQ(infoLabel->text(), "NOT SAVED (0)");

    ASSERT_TRUE(engine::UITest::Click("Root/Save"));
    EXPECT_EQ(saver->SavesCount, 1);
    // The window runs from the last save, not the last click. This click, 5 seconds after the
    // save, is refused; the one 2 seconds later is 7 seconds after the save and goes through,
    // though it closely follows the refused click.
    now += 5s;
    engine::UITest::Click("Root/Save");
    EXPECT_EQ(saver->SavesCount, 1);
    now += 2s;
    engine::UITest::Click("Root/Save");
    EXPECT_EQ(saver->SavesCount, 2);
    // If only the seconds within the minute were compared, 61 would look like 1 and the click
    // would be refused.
    now += 61s;  // a whole minute and a second: not a double tap
    engine::UITest::Click("Root/Save");
    EXPECT_EQ(saver->SavesCount, 3);

    // Called directly, so the text is refreshed without running the engine's loop.
    info->FixedUpdate();
    EXPECT_EQ(infoLabel->text(), "Last Save: " + FormatLocalTicks(saver->LastSave) + " . Total: 3");
}

TEST(FormatLocalTicksTest, WritesMonthDayYearAndTime) {
    // 2026-12-26 22:31:05 as ticks since 0001-01-01.
    const std::int64_t ticks = LocalClock::UnixEpochTicks + 1798324265LL * LocalClock::TicksPerSecond;
    EXPECT_EQ(FormatLocalTicks(ticks), "12/26/2026 22:31:05");
}

}  // namespace
