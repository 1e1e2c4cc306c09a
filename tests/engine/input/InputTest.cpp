/*
 * Feeds scripted device events into an Engine and checks what actions, touches and the pointer
 * report. A ScriptedInput holds steps tied to frame numbers; as the frames run, they change device
 * state, and the actions of an enabled map turn that into started, performed and canceled
 * callbacks. Steps are therefore queued before their frame runs, and a map has to be enabled to
 * hear them. The last tests load action assets from JSON and parse control paths without running
 * an engine.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/driver/Engine.h"
#include "engine/input/InputActions.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"

namespace {

using namespace engine;

struct Heard {
    InputActionPhase phase;
    int frame;
};

// Declaration order matters: the script is built while the engine exists, and map is a reference
// into asset, so asset must come before it.
struct InputFixture : ::testing::Test {
    Engine engine;
    ScriptedInput script;
    InputActionAsset asset;
    InputActionMap& map = asset.AddActionMap("Player");
    std::vector<Heard> heard;

    void Listen(InputAction& action) {
        // The same lambda goes on the three events, so heard keeps the order across them and not
        // only within one.
        auto note = [this](const InputAction::CallbackContext& c) { heard.push_back({c.phase, c.frame}); };
        action.started().Add(note);
        action.performed().Add(note);
        action.canceled().Add(note);
    }
};

TEST_F(InputFixture, ScriptedPressAndReleaseGiveStartedPerformedCanceledInOrder) {
    InputAction& jump = map.AddAction("Jump", InputActionType::Button, "<Keyboard>/space");
    Listen(jump);
    map.Enable();
    // Step numbers match Time::frameCount, which is 1 in the first frame run.
    script.Press(3, "<Keyboard>/space").Release(6, "<Keyboard>/space");
    std::vector<int> pressedFrames, releasedFrames;
    // Asks in each frame, to show that the pressed and released answers hold for one frame only,
    // though the key is held from 3 to 6.
    engine.update().Add([&] {
        if (jump.WasPressedThisFrame()) pressedFrames.push_back(Time::frameCount());
        if (jump.WasReleasedThisFrame()) releasedFrames.push_back(Time::frameCount());
    });
    // Stops at frame 4, between press and release, to look at the held state.
    engine.RunFrames(4, 0.02f);
    EXPECT_TRUE(jump.IsPressed());
    EXPECT_TRUE(jump.ReadValue<bool>());
    engine.RunFrames(4, 0.02f);

    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].phase, InputActionPhase::Started);
    EXPECT_EQ(heard[1].phase, InputActionPhase::Performed);
    EXPECT_EQ(heard[2].phase, InputActionPhase::Canceled);
    EXPECT_EQ(heard[0].frame, 3);
    EXPECT_EQ(heard[1].frame, 3);
    EXPECT_EQ(heard[2].frame, 6);
    EXPECT_EQ(pressedFrames, std::vector<int>{3});
    EXPECT_EQ(releasedFrames, std::vector<int>{6});
    // Waiting and not Disabled, because the map is still enabled.
    EXPECT_EQ(jump.phase(), InputActionPhase::Waiting);
}

TEST_F(InputFixture, DisabledMapHearsNothingAndDisablingCancelsWhatIsInProgress) {
    InputAction& fire = map.AddAction("Fire", InputActionType::Button, "<Mouse>/leftButton");
    Listen(fire);
    // The first press and release fall while the map is disabled; only the press at frame 5 comes
    // after Enable.
    script.Press(2, "<Mouse>/leftButton").Release(3, "<Mouse>/leftButton").Press(5, "<Mouse>/leftButton");
    engine.RunFrames(3, 0.02f);
    EXPECT_TRUE(heard.empty());
    // The release happens in this very frame, but a disabled action does not report it.
    EXPECT_FALSE(fire.WasReleasedThisFrame());
    EXPECT_FALSE(map.enabled());

    map.Enable();
    engine.RunFrames(2, 0.02f);  // pressed at frame 5
    ASSERT_EQ(heard.size(), 2u);
    // The canceled callback comes from within this call, as no frame runs before the next check.
    map.Disable();
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[2].phase, InputActionPhase::Canceled);
    EXPECT_EQ(fire.phase(), InputActionPhase::Disabled);
}

TEST_F(InputFixture, ThrowingCallbackIsLoggedAndOtherActionsStillHear) {
    InputAction& bad = map.AddAction("Bad", InputActionType::Button, "<Keyboard>/q");
    // Bound to the same key as the action that throws, so both are triggered by one press.
    InputAction& good = map.AddAction("Good", InputActionType::Button, "<Keyboard>/q");
    bad.performed().Add([](const InputAction::CallbackContext&) { throw std::runtime_error("handler failed"); });
    Listen(good);
    map.Enable();
    int errors = 0;
    Log::SetSink([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    script.Tap(2, "<Keyboard>/q");
    engine.RunFrames(3, 0.02f);
    // The sink refers to the local errors, so it has to be removed before the test returns.
    Log::SetSink(nullptr);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(InputFixture, TouchDownMoveUpHasItsPhasesAndPositions) {
    script.TouchDown(2, 7, {100, 200}).TouchMove(4, 7, {130, 180}).TouchUp(6, 7, {140, 170});
    struct Seen {
        TouchPhase phase;
        glm::vec2 position, delta;
    };
    std::vector<Seen> seen;
    engine.update().Add([&] {
        const Touch* t = engine.input().FindTouch(7);
        // FindTouch gives null before the touch begins and after it is gone; that is stored as
        // None, so seen has one entry per frame.
        seen.push_back(t ? Seen{t->phase, t->position, t->delta} : Seen{TouchPhase::None, {}, {}});
    });
    // Entry i belongs to frame i + 1. Events come at frames 2, 4 and 6, Stationary fills the gaps,
    // and the ended touch stays visible for its one frame before it is dropped.
    engine.RunFrames(7, 0.02f);
    const std::vector<TouchPhase> phases = {TouchPhase::None,  TouchPhase::Began,      TouchPhase::Stationary,
                                            TouchPhase::Moved, TouchPhase::Stationary, TouchPhase::Ended,
                                            TouchPhase::None};
    ASSERT_EQ(seen.size(), phases.size());
    for (std::size_t i = 0; i < phases.size(); ++i) EXPECT_EQ(seen[i].phase, phases[i]) << "frame " << i + 1;
    EXPECT_EQ(seen[1].position, glm::vec2(100, 200));
    EXPECT_EQ(seen[3].position, glm::vec2(130, 180));
    // The move from (100, 200) to (130, 180).
    EXPECT_EQ(seen[3].delta, glm::vec2(30, -20));
    EXPECT_EQ(seen[5].position, glm::vec2(140, 170));
    EXPECT_TRUE(engine.input().touches().empty());
}

TEST_F(InputFixture, SecondTouchGetsTheNextFingerAndTheTouchActionReadsThePrimary) {
    InputAction& point = map.AddAction("Point", InputActionType::PassThrough, "<Touchscreen>/primaryTouch/position");
    InputAction& second = map.AddAction("Touch1", InputActionType::Value, "<Touchscreen>/touch1/position");
    map.Enable();
    // The ids 10 and 11 belong to the script; finger indexes are given out from 0 in order of
    // arrival, so id 11 becomes finger 1 and is read as touch1.
    script.TouchDown(2, 10, {50, 60}).TouchDown(3, 11, {900, 60}).TouchUp(4, 10, {50, 60});
    engine.RunFrames(3, 0.02f);
    EXPECT_EQ(engine.input().FindTouch(11)->fingerIndex, 1);
    EXPECT_EQ(point.ReadValue<glm::vec2>(), glm::vec2(50, 60));
    EXPECT_EQ(second.ReadValue<glm::vec2>(), glm::vec2(900, 60));
    EXPECT_TRUE(engine.input().pointerIsTouch());
    EXPECT_TRUE(engine.input().pointerPressed());
    // Finger 0 lifts at frame 4 and is gone by frame 5, after which the pointer follows the touch
    // that is left.
    engine.RunFrames(2, 0.02f);
    EXPECT_EQ(engine.input().touches().size(), 1u);
    EXPECT_EQ(engine.input().pointerPosition(), glm::vec2(900, 60));
}

TEST_F(InputFixture, PressAndReleaseInOneFrameAreSeenOverTwoFrames) {
    InputAction& jump = map.AddAction("Jump", InputActionType::Button, "<Gamepad>/buttonSouth");
    Listen(jump);
    map.Enable();
    script.Press(2, "<Gamepad>/buttonSouth").Release(2, "<Gamepad>/buttonSouth");
    // Frame 2 takes the press only, as the release would hide it. Frame 3 takes the release and
    // the touch down, and the touch up has to wait in turn until frame 4.
    script.TouchDown(2, 1, {5, 5}).TouchUp(2, 1, {5, 5});
    engine.RunFrames(3, 0.02f);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[1].frame, 2);
    EXPECT_EQ(heard[2].frame, 3);
    // Later events wait behind the one that had to: order is kept.
    ASSERT_EQ(engine.input().touches().size(), 1u);
    EXPECT_EQ(engine.input().touches()[0].phase, TouchPhase::Began);
    engine.RunFrames(1, 0.02f);
    EXPECT_EQ(engine.input().touches()[0].phase, TouchPhase::Ended);
}

TEST_F(InputFixture, VectorActionsReadCompositesAndSticks) {
    InputAction& move = map.AddAction("Move", InputActionType::Value);
    // The composite and the stick are two bindings of one action, so either can drive it.
    move.AddVector2Composite("<Keyboard>/w", "<Keyboard>/s", "<Keyboard>/a", "<Keyboard>/d")
        .AddBinding("<Gamepad>/leftStick");
    Listen(move);
    map.Enable();
    script.Press(2, "<Keyboard>/w").Press(2, "<Keyboard>/d").Release(3, "<Keyboard>/w").Release(3, "<Keyboard>/d");
    script.Stick(4, "<Gamepad>/leftStick", 0.f, -0.5f).Stick(5, "<Gamepad>/leftStick", 0.f, 0.f);
    engine.RunFrames(2, 0.02f);
    // W and D together give (1, 1), whose length is about 1.414; dividing by it leaves 0.7071 on
    // both axes.
    EXPECT_NEAR(move.ReadValue<glm::vec2>().x, 0.7071f, 1e-4f);  // diagonal cut to length 1
    EXPECT_NEAR(move.ReadValue<glm::vec2>().y, 0.7071f, 1e-4f);
    engine.RunFrames(2, 0.02f);
    EXPECT_EQ(move.ReadValue<glm::vec2>(), glm::vec2(0.f, -0.5f));
    engine.RunFrames(1, 0.02f);
    // Two gestures of three phases each. Two keys pressed in one frame start the action once, and
    // letting both go cancels it once.
    const std::vector<InputActionPhase> phases = {InputActionPhase::Started,   InputActionPhase::Performed,
                                                  InputActionPhase::Canceled,  InputActionPhase::Started,
                                                  InputActionPhase::Performed, InputActionPhase::Canceled};
    ASSERT_EQ(heard.size(), phases.size());
    for (std::size_t i = 0; i < phases.size(); ++i) EXPECT_EQ(heard[i].phase, phases[i]) << i;
}

TEST_F(InputFixture, TimelineFileDrivesTheActionsAndABadOneNamesTheStep) {
    const std::string path = std::string(ZEMT_BINARY_DIR) + "/input-timeline-test.json";
    {
        // The inner block closes the stream, so the file is fully written before LoadFile reads
        // it.
        std::ofstream out(path);
        out << R"({"steps": [{"frame": 2, "do": "tap", "control": "<Keyboard>/e"},
                             {"frame": 3, "do": "mouseMove", "position": [10, 20]}]})";
    }
    InputAction& interact = map.AddAction("Interact", InputActionType::Button, "<Keyboard>/e");
    Listen(interact);
    map.Enable();
    script.LoadFile(path);
    EXPECT_EQ(script.lastFrame(), 3);
    engine.RunFrames(3, 0.02f);
    // The tap at frame 2 has been released again by frame 3, so its three phases are in.
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(engine.input().pointerPosition(), glm::vec2(10, 20));

    // The first step of the bad timeline is fine by itself; an unchanged count shows that steps
    // are added all together or not at all.
    const std::size_t before = script.stepCount();
    try {
        script.Load(nlohmann::json::parse(R"({"steps": [{"frame": 9, "do": "press", "control": "<Keyboard>/e"},
                                                        {"frame": 9, "do": "press", "control": "<Keyboard>/nope"}]})"));
        FAIL() << "a bad control path must be refused";
    } catch (const std::invalid_argument& e) {
        // Steps are counted from 0, so this names the second one.
        EXPECT_NE(std::string(e.what()).find("steps[1]"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("<Keyboard>/nope"), std::string::npos) << e.what();
    }
    EXPECT_EQ(script.stepCount(), before);  // nothing of the bad timeline was taken
    std::remove(path.c_str());
}

TEST(ScriptedInputLifetime, OutlivingItsEngineIsHarmless) {
    std::unique_ptr<ScriptedInput> script;
    {
        // Lives in the inner block so that it is destroyed while the script still exists.
        Engine engine;
        script = std::make_unique<ScriptedInput>();
        script->Press(1, "<Keyboard>/a");
        engine.RunFrames(1, 0.02f);
        EXPECT_TRUE(engine.input().keyboard().IsPressed(Key::A));
    }
    // The list is empty, so no step can be at fault: what is refused is loading without an engine.
    EXPECT_THROW(script->Load(nlohmann::json{{"steps", nlohmann::json::array()}}), std::logic_error);
    // Runs the destructor inside the test, where it has no engine left to detach from.
    script.reset();
}

TEST(InputAssetTest, LoadsMapsFindsActionsAndNamesWhatIsWrong) {
    auto asset = InputActionAsset::FromJson(nlohmann::json::parse(R"({"maps": [
        {"name": "Player", "actions": [
            {"name": "Move", "type": "Value", "bindings": [{"composite": "2DVector", "up": "<Keyboard>/w",
              "down": "<Keyboard>/s", "left": "<Keyboard>/a", "right": "<Keyboard>/d"}, "<Gamepad>/leftStick"]},
            {"name": "Jump", "type": "Button", "bindings": ["<Keyboard>/space"]}]},
        {"name": "UI", "actions": [{"name": "Point", "type": "PassThrough", "bindings": ["<Pointer>/position"]}]}]})"));
    ASSERT_EQ(asset->actionMaps().size(), 2u);
    EXPECT_EQ(asset->FindAction("Player/Jump")->type(), InputActionType::Button);
    // A bare name is looked up across the maps, while "Map/Action" looks in the named map only,
    // which is why "UI/Jump" finds nothing.
    EXPECT_EQ(asset->FindAction("Point")->actionMap()->name(), "UI");
    EXPECT_EQ(asset->FindAction("UI/Jump"), nullptr);
    // The four keys of the composite count as one binding, and the stick is the second.
    EXPECT_EQ(asset->FindAction("Move")->bindings().size(), 2u);

    // In order: an unknown action type, an unknown key, two actions of one name in a map, and a
    // map without a name.
    const char* bad[] = {
        R"({"maps": [{"name": "P", "actions": [{"name": "A", "type": "Hold"}]}]})",
        R"({"maps": [{"name": "P", "actions": [{"name": "A", "bindings": ["<Keyboard>/nokey"]}]}]})",
        R"({"maps": [{"name": "P", "actions": [{"name": "A"}, {"name": "A"}]}]})",
        R"({"maps": [{"actions": []}]})",
    };
    for (const char* text : bad)
        EXPECT_THROW(InputActionAsset::FromJson(nlohmann::json::parse(text)), std::invalid_argument) << text;
}

TEST(InputControlPathTest, ParsesOurPathsAndRefusesOthers) {
    // Written with a capital here and in lower case above: both forms are accepted.
    EXPECT_EQ(ParseControlPath("<Keyboard>/Space").control, static_cast<int>(Key::Space));
    EXPECT_EQ(ParseControlPath("<Keyboard>/1").control, static_cast<int>(Key::Digit1));
    // The number after touch becomes the index, which is why a plain "touch" is among the refused
    // paths below.
    EXPECT_EQ(ParseControlPath("<Touchscreen>/touch3/press").index, 3);
    EXPECT_TRUE(ParseControlPath("<Mouse>/rightButton").IsButton());
    EXPECT_FALSE(ParseControlPath("<Gamepad>/rightStick").IsButton());
    for (const char* p : {"", "Keyboard/space", "<Keyboard>/", "<Joystick>/x", "<Touchscreen>/touch/press"})
        EXPECT_THROW(ParseControlPath(p), std::invalid_argument) << p;
}

}  // namespace
