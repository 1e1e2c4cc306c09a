// The on-screen controls: hold buttons write InputData, joysticks deflect up
// to 1 with the knob within its range, raw-touch controls split the screen
// and each follows its own finger.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "commands/records/AnalyticsCommands.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Graphic.h"
#include "game/input/InputOverUIComponent.h"
#include "game/input/OnScreenControls.h"
#include "support/GameTestKit.h"
#include "support/StickTestKit.h"

namespace {

using namespace ZEMTFramework;

// Feeds pointer events and scripted touches to the on-screen controls and checks the values they
// put out. Buttons and the drag joystick are called directly with made-up events, while the
// raw-touch controls read the engine's input and so need frames to run. The recorder counts the
// "FirstLook" analytics events among those sent. The rectangles for the stick come from a shared
// kit and are set up afresh for each test.
struct FirstLookRecorder : Core::BaseSystem, Core::IReactGlobalCommand<Commands::AnalyticsEventCommand> {
    int heard = 0;
    void InitSystem() override {}
    // The comparison adds 1 or 0, so analytics events with another name leave the count alone.
    void CommandGlobalReact(const Commands::AnalyticsEventCommand& c) override { heard += c.EventName == "FirstLook"; }
};

class OnScreenControlsTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The second pair is the container's resting position, which the joystick has to return to
        // when a drag ends.
        const TestSupport::StickRects rects = TestSupport::MakeStickRects({800.f, 600.f}, {-200.f, -100.f});
        root = rects.root;
        area = rects.area;
        container = rects.base;
        handle = rects.knob;
    }
    // Only the position is filled in; the other fields keep their defaults.
    static engine::PointerEventData At(glm::vec2 p) {
        engine::PointerEventData e;
        e.position = p;
        return e;
    }
    // The screen point of the container's pivot.
    glm::vec2 BaseCenter() const { return container->screenRect().center(); }

    engine::RectTransform *root = nullptr, *area = nullptr, *container = nullptr, *handle = nullptr;
};

TEST_F(OnScreenControlsTest, AHoldButtonWritesWhileHeldAndAClickAloneChangesNothing) {
    auto data = std::make_shared<Game::InputData>();
    auto* button = root->gameObject()->AddComponent<Game::UIBoolVirtualButton>();
    button->actionName = "Sprint";
    button->inputData = data;
    auto e = At({0.f, 0.f});
    button->OnPointerClick(e);
    // HasBool tells a key that was not written from one that was written as false.
    EXPECT_FALSE(data->HasBool("Sprint"));
    button->OnPointerDown(e);
    EXPECT_TRUE(data->GetBool("Sprint"));
    // Pausing lets go of the button without a pointer-up event, so a held action does not stay on
    // through a pause.
    button->OnPause();
    EXPECT_FALSE(data->GetBool("Sprint"));
}

TEST_F(OnScreenControlsTest, TheJoystickDeflectsFullyAtFourTenthsOfItsSizeAndTheKnobStaysInRange) {
    auto* stick = area->gameObject()->AddComponent<Game::UIVirtualJoystick>();
    stick->joystickArea = area;
    stick->containerRect = container;
    stick->handleRect = handle;
    Frame();  // first frame: the start position
    glm::vec2 heard{-9.f};
    // The lambda refers to a local variable, which is why the event is cleared at the end of the
    // test.
    stick->joystickOutputEvent.Add([&](glm::vec2 v) { heard = v; });

    auto begin = At({300.f, 300.f});
    stick->OnBeginDrag(begin);
    // Read after the drag has begun, because the container may have been moved by it; the offsets
    // below are measured from where it is now.
    const glm::vec2 center = BaseCenter();
    auto full = At(center + glm::vec2(40.f, 0.f));
    stick->OnDrag(full);
    EXPECT_NEAR(stick->JoystickInput().x, 1.f, 1e-4f);
    // The offset is about 424 long and must be limited by length. Limiting each axis on its own
    // would give (1, 1), whose length is about 1.41.
    auto far = At(center + glm::vec2(300.f, 300.f));
    stick->OnDrag(far);
    EXPECT_NEAR(glm::length(stick->JoystickInput()), 1.f, 1e-4f);
    EXPECT_LE(glm::length(handle->anchoredPosition()), 50.f + 1e-3f);
    // The listener's value is checked after a frame, whereas JoystickInput can be read right after
    // the drag.
    Frame();
    EXPECT_EQ(heard, stick->JoystickInput());

    stick->invertXOutputValue = stick->invertYOutputValue = true;
    // An offset of 40 is full deflection, so (10, 20) gives 0.25 and 0.5, and inversion makes both
    // negative. The knob still moves towards the finger: inversion touches the output only.
    auto diagonal = At(center + glm::vec2(10.f, 20.f));
    stick->OnDrag(diagonal);
    EXPECT_NEAR(stick->JoystickInput().x, -0.25f, 1e-4f);
    EXPECT_NEAR(stick->JoystickInput().y, -0.5f, 1e-4f);
    EXPECT_GT(handle->anchoredPosition().x, 0.f);

    stick->OnEndDrag(diagonal);
    // Ending the drag sends zero at once, with no frame in between, so movement stops with the
    // finger.
    EXPECT_EQ(heard, glm::vec2(0.f));
    EXPECT_EQ(container->anchoredPosition(), glm::vec2(-200.f, -100.f));
    EXPECT_EQ(handle->anchoredPosition(), glm::vec2(0.f));
    // Disabled, it outputs zero once more; `heard` ends with this test.
    area->gameObject()->SetActive(false);
    EXPECT_EQ(heard, glm::vec2(0.f));
    // Done after the deactivation, whose output still goes to `heard`, and before that variable
    // goes out of scope.
    stick->joystickOutputEvent.Clear();
}

TEST_F(OnScreenControlsTest, RawTouchControlsEachTakeTheirOwnFingerAndFirstLookIsSentOnce) {
    auto analytics = std::make_shared<FirstLookRecorder>();
    Core::Entity* logic = WorldAt(0)->GetEntityFromPool("GameLogic");
    logic->AddZemtSystem(analytics);
    logic->Init();
    // Being a system on the entity is not enough to hear global commands here; the recorder is
    // registered for them as well.
    WorldAt(0)->AddGlobalReactCommand<Commands::AnalyticsEventCommand>(analytics.get());

    auto* joystick = area->gameObject()->AddComponent<Game::UIVirtualJoystickTouch>();
    joystick->joystickArea = area;
    joystick->containerRect = container;
    joystick->handleRect = handle;
    auto* look = root->gameObject()->AddComponent<Game::UIVirtualTouchZoneTouch>();
    look->containerRect = area;
    std::vector<glm::vec2> looks;
    look->touchZoneOutputEvent.Add([&](glm::vec2 v) { looks.push_back(v); });

    engine::ScriptedInput script(&engine.input());
    // Touch 1 begins on the left and touch 3 on the right, and they overlap in time, so each
    // control must keep to its own finger.
    script.TouchDown(2, 1, {100.f, 100.f})
        .TouchDown(3, 2, {150.f, 120.f})  // a second finger on the left: ignored
        .TouchDown(3, 3, {600.f, 300.f})
        .TouchMove(4, 3, {620.f, 310.f})
        .TouchMove(5, 3, {640.f, 300.f})
        .TouchUp(6, 1, {100.f, 100.f})
        .TouchUp(6, 3, {640.f, 300.f});
    for (int i = 0; i < 4; ++i) Frame();
    // Fingers count from zero in order of arrival: touches 1, 2 and 3 become fingers 0, 1 and 2.
    // Finger 1 is taken by neither control.
    EXPECT_EQ(joystick->ActiveFingerId(), 0);
    EXPECT_EQ(look->ActiveFingerId(), 2);
    ASSERT_FALSE(looks.empty());
    // The output is a movement, not a position: a step of 20 across gives 20, while the 10 moved
    // vertically comes out as 5.
    EXPECT_FLOAT_EQ(looks.back().x, 20.f);
    EXPECT_FLOAT_EQ(looks.back().y, 5.f);
    for (int i = 0; i < 3; ++i) Frame();
    // -1 means that no finger is held. The look zone also ends on a zero output, so the camera
    // does not keep turning after the finger lifts.
    EXPECT_EQ(joystick->ActiveFingerId(), -1);
    EXPECT_EQ(look->ActiveFingerId(), -1);
    EXPECT_EQ(looks.back(), glm::vec2(0.f));
    // The finger moved twice, yet the event was sent once.
    EXPECT_EQ(analytics->heard, 1);
}

TEST_F(OnScreenControlsTest, OverUIIsAskedOnceAFrame) {
    auto* panel = engine::RectTransform::Create("Panel", root);
    panel->SetSizeDelta({100.f, 100.f});
    // The image gives the pointer something to hit; a bare rectangle draws nothing and catches
    // nothing.
    panel->gameObject()->AddComponent<engine::Image>();
    Core::Entity* e = WorldAt(0)->GetEntityFromPool("Input");
    auto* over = e->AddComponent<Components::InputOverUIComponent>();
    e->Init();
    Frame();
    EXPECT_TRUE(over->InputOverUI(panel->screenRect().center()));
    EXPECT_TRUE(over->InputOverUI({1.f, 1.f}));  // the same frame: the first answer
    Frame();
    // The same point as before now gets its own answer, because the new frame dropped the
    // remembered one.
    EXPECT_FALSE(over->InputOverUI({1.f, 1.f}));
    EXPECT_FALSE(over->InputOverUI());  // no pointer action named
}

}  // namespace
