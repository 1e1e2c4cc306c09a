/*
 * Runs an animator through a small JSON controller and checks its state changes, parameters and
 * clip events frame by frame. Parameters set between frames are evaluated when the engine runs the
 * next one, which may take a transition and advance the clip. Events passed on the way are
 * delivered by function name to the behaviours on the same object. Frame lengths are chosen so
 * that clip time lands just before, on or after the point under test. A last test checks that
 * malformed controllers are refused with a helpful message.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/driver/Engine.h"

namespace {

using namespace engine;

// Idle (looping, 1 s, a "Step" event at 0.5 s) -> Jump on the "Jump" trigger;
// Jump (0.4 s, "Land" at its end) -> Idle at its end; any state -> Dead when
// "Health" falls below 1 and "Alive" is false.
const char* kController = R"({
  "name": "Hero",
  "parameters": [
    {"name": "Jump", "type": "trigger"},
    {"name": "Alive", "type": "bool", "default": true},
    {"name": "Health", "type": "int", "default": 3},
    {"name": "Speed", "type": "float"}
  ],
  "clips": [
    {"name": "IdleClip", "length": 1.0, "loop": true, "events": [{"time": 0.5, "function": "Step", "int": 7}]},
    {"name": "JumpClip", "length": 0.4, "events": [{"time": 0.4, "function": "Land", "string": "soft"}]}
  ],
  "states": [
    {"name": "Idle", "clip": "IdleClip"},
    {"name": "Jump", "clip": "JumpClip"},
    {"name": "Dead"}
  ],
  "defaultState": "Idle",
  "transitions": [
    {"from": "Idle", "to": "Jump", "conditions": [{"parameter": "Jump", "mode": "if"}]},
    {"from": "Jump", "to": "Idle", "exitTime": 1.0},
    {"from": "any", "to": "Dead", "conditions": [
      {"parameter": "Alive", "mode": "ifNot"}, {"parameter": "Health", "mode": "less", "threshold": 1}]}
  ]
})";

struct EventLog : Behaviour {
    std::vector<std::string> seen;
    void Awake() override {
        // Handlers are bound by the function name used in the clip. The payload goes into the log,
        // so a test sees which event arrived and with what data: "Step" with 7 becomes "Step7".
        BindAnimationEvent(
            "Step", [this](const AnimationEvent& e) { seen.push_back("Step" + std::to_string(e.intParameter)); });
        BindAnimationEvent("Land", [this](const AnimationEvent& e) { seen.push_back("Land:" + e.stringParameter); });
    }
};
struct OtherListener : Behaviour {
    int steps = 0;
    void Awake() override {
        BindAnimationEvent("Step", [this](const AnimationEvent&) { ++steps; });
    }
};

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* go = GameObject::Create("hero");
        animator = go->AddComponent<Animator>();
        // Setting the controller also enters its default state, so the tests can read "Idle" and
        // the default parameter values before any frame has run.
        animator->SetController(AnimatorController::FromJson(nlohmann::json::parse(kController)));
        events = go->AddComponent<EventLog>();
        other = go->AddComponent<OtherListener>();
    }
    // Built before SetUp runs, so the object can be created in it. The pointers below do not own
    // their components.
    Engine engine;
    Animator* animator = nullptr;
    EventLog* events = nullptr;
    OtherListener* other = nullptr;
};

TEST_F(AnimatorTest, TriggersAreConsumedByTheTransitionTheyFire) {
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_TRUE(animator->GetBool("Alive"));
    EXPECT_EQ(animator->GetInteger("Health"), 3);

    engine.RunFrame(0.1f);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    animator->SetTrigger("Jump");
    // Setting a trigger does not change the state by itself; it stays readable until a frame takes
    // the transition.
    EXPECT_TRUE(animator->GetTrigger("Jump"));
    engine.RunFrame(0.1f);
    EXPECT_EQ(animator->currentStateName(), "Jump");
    EXPECT_FALSE(animator->GetTrigger("Jump")) << "consumed";

    // A trigger no transition takes stays set until one does.
    animator->SetTrigger("Jump");
    // The Jump state has no transition on this trigger, so it stays pending while the clip plays.
    engine.RunFrames(3, 0.1f);  // 0.3 s of a 0.4 s clip
    EXPECT_EQ(animator->currentStateName(), "Jump");
    engine.RunFrame(0.1f);  // the clip ends: back to Idle with exit time
    // The fourth frame brings the clip to 0.4 s, which is exit time 1.0. Although the pending
    // trigger would already allow the jump, this frame takes one transition and the next frame
    // takes the other.
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_TRUE(animator->GetTrigger("Jump"));
    engine.RunFrame(0.1f);
    EXPECT_EQ(animator->currentStateName(), "Jump");

    // Every condition must hold.
    animator->SetBool("Alive", false);
    // The 0.01 s steps keep the clip far from its end, so the exit transition cannot interfere.
    // Alive is now false, but Health is 3 and not below 1, so the state holds.
    engine.RunFrame(0.01f);
    EXPECT_EQ(animator->currentStateName(), "Jump");
    animator->SetInteger("Health", 0);
    engine.RunFrame(0.01f);
    EXPECT_EQ(animator->currentStateName(), "Dead");
    engine.RunFrame(0.01f);
    EXPECT_EQ(animator->currentStateName(), "Dead") << "any-state transitions do not re-enter";

    // Unknown names and wrong types are refused, not invented.
    animator->SetFloat("Nope", 1.f);
    animator->SetBool("Health", true);
    EXPECT_FALSE(animator->HasParameter(Animator::NameId("Nope")));
    // The refused SetBool leaves the 0 set earlier in place.
    EXPECT_EQ(animator->GetInteger("Health"), 0);
}

TEST_F(AnimatorTest, ClipEventsCallTheNamedHandlersOfTheObjectsBehaviours) {
    engine.RunFrames(4, 0.1f);  // 0.4 s into Idle
    EXPECT_TRUE(events->seen.empty());
    engine.RunFrame(0.1f);  // passes 0.5 s
    EXPECT_EQ(events->seen, (std::vector<std::string>{"Step7"}));
    EXPECT_EQ(other->steps, 1) << "every behaviour that handles the name is called";

    // Looping: one long frame that passes the event twice fires it twice.
    engine.RunFrame(0.3f);  // 0.8 s: no event
    animator->speed = 1.f;
    // Raises the cap on a frame's delta so that the 2.0 s step below counts in full.
    Time::SetMaximumDeltaTime(10.f);
    engine.RunFrame(2.0f);  // 0.8 -> 2.8 s passes 1.5 and 2.5
    // One entry from the first pass at 0.5 s plus the two from the long frame.
    EXPECT_EQ(events->seen, (std::vector<std::string>{"Step7", "Step7", "Step7"}));

    // Play jumps straight to a state.
    animator->Play("Jump");
    events->seen.clear();
    // Exactly the clip's length: an event placed at the very end must fire even though the exit
    // transition becomes due in the same frame.
    engine.RunFrame(0.4f);
    EXPECT_EQ(events->seen, (std::vector<std::string>{"Land:soft"}));

    // Override clips stand in by the original clip's name.
    auto overrides = std::make_shared<AnimatorOverrideController>();
    auto fast = std::make_shared<AnimationClip>("FastJump", 0.2f);
    fast->events.push_back(AnimationEvent{.time = 0.1f, .functionName = "Land", .stringParameter = "fast"});
    // The key is the name of the clip, not of the state that plays it; both happen to contain
    // "Jump".
    overrides->SetClip("JumpClip", fast);
    animator->SetOverrideController(overrides);
    // Played again after the override is set, so the state starts from the beginning with the
    // shorter clip.
    animator->Play("Jump");
    events->seen.clear();
    engine.RunFrame(0.15f);
    EXPECT_EQ(events->seen, (std::vector<std::string>{"Land:fast"}));
    // 0.15 s of the 0.2 s override is 0.75. Measured against the 0.4 s clip it would be 0.375, and
    // the event at 0.1 s would not exist.
    EXPECT_NEAR(animator->normalizedTime(), 0.75f, 1e-5f);
}

TEST(AnimatorControllerTest, BadContentNamesTheField) {
    // A controller that must be refused, and a fragment the error message has to contain.
    struct Case {
        const char* json;
        const char* part;
    };
    for (const Case& c :
         {Case{R"({"name": "A"})", "\"states\""},
          Case{R"({"name": "A", "states": [{"name": "S", "clip": "Missing"}]})", "Missing"},
          Case{R"({"name": "A", "states": [{"name": "S"}], "transitions": [{"to": "T"}]})", "unknown state"},
          Case{R"({"name": "A", "parameters": [{"name": "P", "type": "colour"}], "states": []})", "colour"},
          Case{R"({"name": "A", "states": [], "defaultState": "Nowhere"})", "defaultState"}}) {
        try {
            // The texts are all valid JSON, so the parser accepts them and the exception comes
            // from the controller's own checks.
            AnimatorController::FromJson(nlohmann::json::parse(c.json));
            // ADD_FAILURE records the problem and carries on, so the remaining cases are still
            // tried.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.part), std::string::npos) << e.what();
        }
    }
}

}  // namespace
