// Counters, badges, the variable slider and the model rotator on live UI.
#include <gtest/gtest.h>

#include <optional>

#include <glm/gtc/quaternion.hpp>

#include "MorvaneFramework/ui/UICounters.h"
#include "MorvaneFramework/variables/Variables.h"
#include "engine/driver/Engine.h"
#include "engine/ui/UI.h"
#include "engine/ui/UITest.h"
#include "support/ScriptableTestKit.h"

namespace {

using namespace MorvaneFramework;

// Puts counters, a slider binding and a model rotator on live UI objects, changes a variable or
// simulates input, and checks the labels, badges, colours and rotation that result. Every test
// builds its widgets under one canvas of a fixed 960 by 540 screen, so pointer positions are
// predictable. Components that need references are disabled while these are assigned and enabled
// afterwards, which is when they first show their value.
class UICountersTest : public TestSupport::ScriptableFixture {
protected:
    void SetUp() override {
        ScriptableFixture::SetUp();
        game.emplace();
        engine::Screen::SetResolution(960, 540);
        canvas = engine::RectTransform::Create("Root");
        canvas->gameObject()->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        game.reset();
        // The resolution is set through a static call and would outlast the engine, so it is put
        // back for later tests.
        engine::Screen::Reset();
        ScriptableFixture::TearDown();
    }
    IntVariable* Int(const std::string& name, int value) {
        auto* v = ScriptableAssets::Current().Add<IntVariable>(name);
        v->SetValue(value);
        return v;
    }
    engine::TextLabel* Label(const std::string& name) {
        auto* rt = engine::RectTransform::Create(name, canvas);
        auto* label = rt->gameObject()->AddComponent<engine::TextLabel>();
        // A starting text that no counter writes, so a label that was left alone can be told from
        // one that was updated.
        label->SetText("none");
        return label;
    }
    std::optional<engine::Engine> game;
    engine::RectTransform* canvas = nullptr;
};

TEST_F(UICountersTest, AlarmBadgesShowOnlyForPositiveValuesAndKeepTheLastNumber) {
    IntVariable* coins = Int("Coins", 4);
    engine::TextLabel* label = Label("Badge");
    engine::GameObject* badge = engine::GameObject::Create("Dot", canvas->transform());
    auto* alarm = label->gameObject()->AddComponent<UIIntAlarmCounter>();
    // The component is added to an active object, so it is switched off until both references are
    // set. Enabling it then shows the current value, 4, without any change of the variable.
    alarm->SetEnabled(false);
    alarm->alarmObject = badge;
    alarm->targetVariable = coins;
    alarm->SetEnabled(true);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(label->text(), "4");
    // Zero counts as hidden, not just negative values, and the label keeps "4" in both cases
    // because a hidden badge does not rewrite its number.
    for (int hidden : {0, -3}) {
        coins->SetValue(hidden);
        EXPECT_FALSE(badge->activeSelf());
        EXPECT_EQ(label->text(), "4");
    }

    struct Case {
        std::vector<int> values;
        bool shown;
        const char* text;
    };
    // The sum decides, not the single values: 2 - 1 + 0 = 1 shows the badge with "1", while -2 + 1
    // = -1 hides it although one variable is positive. The first case starts with the badge hidden
    // and the second with it shown, so both have to switch it.
    for (const Case& c : {Case{{2, -1, 0}, true, "1"}, Case{{-2, 1}, false, "none"}}) {
        engine::TextLabel* sum = Label("Sum");
        auto* group = sum->gameObject()->AddComponent<UIIntGroupAlarmCounter>();
        group->SetEnabled(false);
        group->alarmObject = badge;
        // The number of values is part of the name, giving "V0Sum3" in the first case and "V0Sum2"
        // in the second, so the cases do not share variables.
        for (std::size_t i = 0; i < c.values.size(); ++i)
            group->targetVariables.push_back(Int(
                "V" + std::to_string(i) + sum->gameObject()->name() + std::to_string(c.values.size()), c.values[i]));
        group->SetEnabled(true);
        EXPECT_EQ(badge->activeSelf(), c.shown);
        EXPECT_EQ(sum->text(), c.text);
        // Both groups drive the same badge, so the first is switched off before the next one takes
        // over.
        group->SetEnabled(false);
    }
}

TEST_F(UICountersTest, TheSliderStoresItsValueAndColoursItsHandle) {
    auto* volume = ScriptableAssets::Current().Add<FloatVariable>("Volume");
    auto* rt = engine::RectTransform::Create("Slider", canvas);
    auto* slider = rt->gameObject()->AddComponent<engine::Slider>();
    auto* handle = engine::RectTransform::Create("Handle", rt)->gameObject()->AddComponent<engine::Image>();
    auto* bound = rt->gameObject()->AddComponent<UIFloatVariableSlider>();
    bound->SetEnabled(false);
    bound->slider = slider;
    bound->sliderHandle = handle;
    bound->handleActiveColor = engine::Color{0, 1, 0, 1};
    bound->handleInactiveColor = engine::Color{1, 0, 0, 1};
    bound->sliderVariable = volume;
    int max = 0, min = 0;
    bound->OnMaxValue.Subscribe([&] { ++max; });
    bound->OnMinValue.Subscribe([&] { ++min; });
    bound->SetEnabled(true);
    EXPECT_EQ(min, 1);  // starts at 0
    slider->SetValue(1.f);
    EXPECT_EQ(max, 1);
    EXPECT_FLOAT_EQ(volume->Value(), 1.f);
    EXPECT_EQ(handle->color, bound->handleActiveColor);
    // A value between the ends raises neither event, so the total stays at one maximum plus one
    // minimum. The handle keeps its active colour, as only 0 makes it inactive.
    slider->SetValue(0.5f);
    EXPECT_EQ(handle->color, bound->handleActiveColor);
    EXPECT_EQ(max + min, 2);
    slider->SetValue(0.f);
    EXPECT_EQ(handle->color, bound->handleInactiveColor);
    EXPECT_EQ(min, 2);
    bound->SetEnabled(false);
}

TEST_F(UICountersTest, DraggingTheModelTurnsItByTheSumOfTheDeltaAxes) {
    auto* area = engine::RectTransform::Create("Area", canvas);
    // With 400 units each way, a drag of 60 from the centre stays inside the area.
    area->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 400);
    area->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, 400);
    area->gameObject()->AddComponent<engine::Image>();
    engine::GameObject* model = engine::GameObject::Create("Model");
    auto* rotator = area->gameObject()->AddComponent<UIObjectRotator>();
    rotator->targetTransform = model->transform();
    rotator->sensitivity = 1.f;
    const glm::vec2 centre = engine::UITest::ScreenCenter("Root/Area");
    // Right and down by the same amount: the axes cancel, nothing turns.
    engine::UITest::Drag("Root/Area", centre + glm::vec2(60, -60), 3);
    EXPECT_NEAR(glm::angle(model->transform()->localRotation()), 0.f, 1e-4f);
    // The end of the drag must clear the rotating state, even when the model did not turn.
    EXPECT_FALSE(rotator->IsRotating());
    engine::UITest::Drag("Root/Area", centre + glm::vec2(60, 0), 3);
    // The delta now adds up to 60 instead of 0. glm::angle gives radians, so 0.5 is about 29
    // degrees; this is a lower bound and says nothing about the direction.
    EXPECT_GT(glm::angle(model->transform()->localRotation()), 0.5f);
}

}  // namespace
