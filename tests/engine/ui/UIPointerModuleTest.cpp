// The input layer's feed of the UI: an event system made when a screen
// canvas first has input to hear, presses on controls kept from the
// player's actions, and the keyboard's walk over the controls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputActions.h"
#include "engine/input/InputSystem.h"
#include "support/UIFixture.h"

namespace uitest {
namespace {

constexpr float kModuleStep = 1.f / 60.f;

void ModuleKey(InputSystem& input, const char* path, Engine& engine) {
    input.QueueButton(path, true);
    input.QueueButton(path, false);
    engine.RunFrames(3, kModuleStep);
}

}  // namespace

TEST_F(UIFixture, AScreenCanvasGetsItsEventSystemAtItsFirstInput) {
    int clicks = 0;
    Button* button = MakeButton("Play", canvas, {200.f, 100.f}, &clicks);
    engine.RunFrames(3, kModuleStep);
    EXPECT_EQ(EventSystem::Find(engine.scene()), nullptr) << "made without any input to deliver";

    InputSystem& input = engine.input();
    input.QueueMouseMove(Center(button));
    input.QueueButton("<Mouse>/leftButton", true);
    input.QueueButton("<Mouse>/leftButton", false);
    engine.RunFrames(3, kModuleStep);
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(EventSystem::Find(engine.scene()), nullptr);
}

// Where a press lands decides whether the player's action hears it.
struct PressCase {
    const char* name;
    glm::vec2 offset;  // from the button's centre
    bool touch;
    bool actionHears;
};

class ControlPressTest : public UIFixture, public ::testing::WithParamInterface<PressCase> {};

TEST_P(ControlPressTest, APressOnAControlIsTheUIsAlone) {
    int clicks = 0;
    Button* button = MakeButton("Play", canvas, {200.f, 100.f}, &clicks);
    // A bare panel (a picture, no control) beside the button.
    RectTransform* panel = Box("Panel", canvas, {200.f, 100.f}, {0.f, 300.f});
    panel->gameObject()->AddComponent<Image>();
    InputActionAsset asset;
    InputAction& fire = asset.AddActionMap("Player").AddAction("Fire", InputActionType::Button, "<Pointer>/press");
    int started = 0;
    fire.started().Add([&started](const InputAction::CallbackContext&) { ++started; });
    asset.Enable();

    const PressCase& c = GetParam();
    const glm::vec2 at = Center(button) + c.offset;
    InputSystem& input = engine.input();
    if (c.touch) {
        input.QueueTouch(3, TouchPhase::Began, at);
        input.QueueTouch(3, TouchPhase::Ended, at);
    } else {
        input.QueueMouseMove(at);
        input.QueueButton("<Mouse>/leftButton", true);
        input.QueueButton("<Mouse>/leftButton", false);
    }
    engine.RunFrames(4, kModuleStep);
    EXPECT_EQ(started, c.actionHears ? 1 : 0);
    EXPECT_EQ(clicks, c.offset == glm::vec2(0.f) ? 1 : 0);

    // The devices still tell the truth; the next press elsewhere is the action's.
    input.QueueMouseMove(Center(button) + glm::vec2(0.f, -300.f));
    input.QueueButton("<Mouse>/leftButton", true);
    engine.RunFrames(1, kModuleStep);
    EXPECT_TRUE(input.mouse().IsPressed(MouseButton::Left));
    EXPECT_FALSE(input.IsHeldByUI(MouseButton::Left));
    EXPECT_EQ(started, c.actionHears ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Presses, ControlPressTest,
                         ::testing::Values(PressCase{"MouseOnTheButton", {0.f, 0.f}, false, false},
                                           PressCase{"TouchOnTheButton", {0.f, 0.f}, true, false},
                                           PressCase{"MouseOnABarePanel", {0.f, 300.f}, false, true},
                                           PressCase{"TouchOnNothing", {0.f, -300.f}, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIFixture, TabWalksTheReachableControlsInReadingOrderAndEnterPressesTheSelected) {
    std::vector<int> clicks(4, 0);
    MakeButton("Left", canvas, {150.f, 80.f}, &clicks[0], {-400.f, 200.f});
    MakeButton("Right", canvas, {150.f, 80.f}, &clicks[2], {400.f, 200.f});
    MakeButton("Middle", canvas, {150.f, 80.f}, &clicks[1], {0.f, 200.f});
    MakeButton("Covered", canvas, {150.f, 80.f}, &clicks[3], {0.f, -200.f});
    // A picture on top of the fourth: no click could reach it.
    Box("Cover", canvas, {300.f, 200.f}, {0.f, -200.f})->gameObject()->AddComponent<Image>();
    InputSystem& input = engine.input();

    std::vector<std::string> walked;
    const auto selected = [this] {
        GameObject* go = EventSystem::Find(engine.scene())->currentSelectedGameObject();
        return go ? go->name() : std::string("none");
    };
    for (int i = 0; i < 4; ++i) {
        ModuleKey(input, "<Keyboard>/tab", engine);
        walked.push_back(selected());
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"Left", "Middle", "Right", "Left"}));

    input.QueueButton("<Keyboard>/leftShift", true);
    ModuleKey(input, "<Keyboard>/tab", engine);
    input.QueueButton("<Keyboard>/leftShift", false);
    EXPECT_EQ(selected(), "Right");  // back, round the start

    ModuleKey(input, "<Keyboard>/enter", engine);
    EXPECT_EQ(clicks, (std::vector<int>{0, 0, 1, 0}));
}

}  // namespace uitest
