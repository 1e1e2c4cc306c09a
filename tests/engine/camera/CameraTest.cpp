/*
 * Checks the path from virtual cameras to the real one: a CameraBrain picks the live VirtualCamera
 * by priority, blends when the choice changes and writes the pose to the Camera's object. Further
 * tests cover how a virtual camera finds and follows its target, how input turns its axes, and how
 * the Camera maps between world and screen. Most settings are plain fields that take effect when
 * the next frame runs, so a test changes them, runs frames and then reads the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/base/Euler.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraRig.h"
#include "engine/driver/Engine.h"

namespace {

using namespace engine;

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Members are initialised in the order declared, so the engine must stay first: the lines after it
// create objects that need it. The raw pointers own nothing.
struct RigFixture : ::testing::Test {
    Engine engine;
    GameObject* cameraObject = GameObject::Create("Main Camera");
    Camera* camera = cameraObject->AddComponent<Camera>();
    CameraBrain* brain = cameraObject->AddComponent<CameraBrain>();

    VirtualCamera* MakeVirtual(const std::string& name, glm::vec3 at, int priority) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* v = go->AddComponent<VirtualCamera>();
        // With no follow mode the pose stays where the object was put, so movement of the real
        // camera comes from the brain alone.
        v->followMode = CameraFollowMode::None;
        v->priority = priority;
        return v;
    }
};

TEST_F(RigFixture, HigherPriorityCameraTakesOverWithABlendOfTheGivenLength) {
    VirtualCamera* a = MakeVirtual("A", {0, 0, 0}, 10);
    VirtualCamera* b = MakeVirtual("B", {10, 0, 0}, 5);
    // The other camera keeps the default field of view. Halfway through the blend 50 is expected,
    // the mean of 60 and 40.
    b->fieldOfView = 40.f;
    brain->defaultBlend = {CameraBlendStyle::Linear, 1.f};
    std::vector<std::pair<VirtualCamera*, VirtualCamera*>> switches;
    brain->cameraActivated().Add([&](VirtualCamera* in, VirtualCamera* out) { switches.emplace_back(in, out); });
    engine.RunFrames(2, 0.1f);
    EXPECT_EQ(brain->activeVirtualCamera(), a);
    EXPECT_FALSE(brain->isBlending());  // the first camera is cut to

    b->priority = 20;
    // Five frames of 0.1 s are half of the 1 s linear blend, which puts x at 5 on the way from 0
    // to 10.
    engine.RunFor(0.5, 0.1f);
    EXPECT_EQ(brain->activeVirtualCamera(), b);
    EXPECT_TRUE(brain->isBlending());
    EXPECT_NEAR(cameraObject->transform()->position().x, 5.f, 1e-3f);
    EXPECT_NEAR(camera->fieldOfView, 50.f, 1e-3f);
    // This makes 0.9 s, so the blend must still be going; the next 0.1 s completes it.
    engine.RunFor(0.4, 0.1f);
    EXPECT_TRUE(brain->isBlending());
    engine.RunFor(0.1, 0.1f);
    EXPECT_FALSE(brain->isBlending());
    ExpectNear(cameraObject->transform()->position(), {10, 0, 0});
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.f);
    // The first switch is the cut to A at the start. The pairs hold the incoming camera first,
    // then the outgoing one.
    ASSERT_EQ(switches.size(), 2u);
    EXPECT_EQ(switches[1], std::make_pair(b, a));
}

TEST_F(RigFixture, BlendInterruptedByAnotherStartsFromWhatTheCameraShows) {
    MakeVirtual("A", {0, 0, 0}, 10);
    VirtualCamera* b = MakeVirtual("B", {10, 0, 0}, 5);
    VirtualCamera* c = MakeVirtual("C", {10, 10, 0}, 5);
    brain->defaultBlend = {CameraBlendStyle::Linear, 1.f};
    engine.RunFrames(1, 0.1f);
    b->priority = 20;
    engine.RunFor(0.5, 0.1f);
    // Halfway from A to B, about (5, 0, 0). One tenth of the way from there to C is (5.5, 1, 0),
    // while a blend that began at B would give (10, 1, 0).
    const glm::vec3 before = cameraObject->transform()->position();
    c->priority = 30;
    engine.RunFrames(1, 0.1f);
    // One tenth of the new blend from the mid-blend pose, not from B.
    ExpectNear(cameraObject->transform()->position(), glm::mix(before, glm::vec3(10, 10, 0), 0.1f));
    // The new blend has 0.9 s to go, so one more second is enough to end it.
    engine.RunFor(1.0, 0.1f);
    ExpectNear(cameraObject->transform()->position(), {10, 10, 0});
}

TEST_F(RigFixture, EqualPrioritiesGoToTheOneEnabledLastAndCustomBlendsApply) {
    VirtualCamera* a = MakeVirtual("A", {0, 0, 0}, 10);
    VirtualCamera* b = MakeVirtual("B", {0, 0, 4}, 10);
    // Matched by camera name and by direction: this entry is for going from B to A.
    brain->customBlends.push_back({"B", "A", {CameraBlendStyle::Cut, 0.f}});
    engine.RunFrames(1, 0.1f);
    EXPECT_EQ(brain->activeVirtualCamera(), b);
    // Both priorities are 10 and B won as the later one enabled; this call lets A win the tie.
    a->Prioritize();
    engine.RunFrames(1, 0.1f);
    EXPECT_EQ(brain->activeVirtualCamera(), a);
    EXPECT_FALSE(brain->isBlending());  // B to A cuts
    b->gameObject()->SetActive(false);
    a->gameObject()->SetActive(false);
    engine.RunFrames(1, 0.1f);
    EXPECT_EQ(brain->activeVirtualCamera(), nullptr);
    ExpectNear(cameraObject->transform()->position(), {0, 0, 0});  // the camera stays where it was
}

struct DampCase {
    const char* name;
    float frame;
};
void PrintTo(const DampCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base next to the one from RigFixture.
class FollowDampingTest : public RigFixture, public ::testing::WithParamInterface<DampCase> {};

// Damping is the time to cover 99% of a jump, whatever the frame rate.
TEST_P(FollowDampingTest, FollowsAMovedTargetWithTheDampingGiven) {
    Transform* target = GameObject::Create("target")->transform();
    VirtualCamera* v = MakeVirtual("follow", {0, 0, 0}, 10);
    v->follow = target;
    v->followMode = CameraFollowMode::Offset;
    v->followOffset = {0, 2, -6};
    v->damping = {1.f, 1.f, 1.f};
    engine.RunFrames(1, GetParam().frame);
    ExpectNear(v->state().position, {0, 2, -6});  // the first update lands without damping

    target->SetPosition({10, 0, 0});
    engine.RunFor(0.5, GetParam().frame);
    EXPECT_NEAR(v->state().position.x, 9.f, 0.01f);  // 1 - 100^-0.5
    // After a full second 100^-1 of the 10 unit jump is left, which is 0.1, so x is 9.9. The same
    // numbers must hold at both frame rates.
    engine.RunFor(0.5, GetParam().frame);
    EXPECT_NEAR(v->state().position.x, 9.9f, 0.01f);
    // The target did not move in y, so damping has nothing to do there and the height must hold.
    EXPECT_NEAR(v->state().position.y, 2.f, 1e-4f);
    // The brain applies the state in the same frame; a frame of lag would show here because the
    // camera is still moving.
    EXPECT_NEAR(cameraObject->transform()->position().x, v->state().position.x, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, FollowDampingTest,
                         ::testing::Values(DampCase{"At30", 1.f / 30.f}, DampCase{"At120", 1.f / 120.f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct AxisCase {
    const char* name;
    InputAxis axis;
    float add;
    float expect;
};
void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.name; }

class InputAxisTest : public ::testing::TestWithParam<AxisCase> {};

TEST_P(InputAxisTest, WrapsOrStopsAtItsRange) {
    // A copy, because the parameter is const and Add changes the axis.
    AxisCase c = GetParam();
    c.axis.Add(c.add);
    EXPECT_NEAR(c.axis.value, c.expect, 1e-4f);
}

// Wrapping keeps the remainder and drops whole turns: 350 + 20 = 370 becomes 10, 10 - 30 = -20
// becomes 340, and 1090 less three turns is 10. In the signed range 170 + 20 = 190 becomes -170.
// Without wrapping the value stops at the nearer end.
INSTANTIATE_TEST_SUITE_P(
    Axes, InputAxisTest,
    ::testing::Values(AxisCase{"YawWrapsAt360", {350.f, {0.f, 360.f}, true, 0.f}, 20.f, 10.f},
                      AxisCase{"YawWrapsBelowZero", {10.f, {0.f, 360.f}, true, 0.f}, -30.f, 340.f},
                      AxisCase{"YawWrapsManyTurns", {0.f, {0.f, 360.f}, true, 0.f}, 1090.f, 10.f},
                      AxisCase{"SignedYawWraps", {170.f, {-180.f, 180.f}, true, 0.f}, 20.f, -170.f},
                      AxisCase{"PitchStopsAtTop", {30.f, {-10.f, 45.f}, false, 0.f}, 100.f, 45.f},
                      AxisCase{"PitchStopsAtBottom", {30.f, {-10.f, 45.f}, false, 0.f}, -100.f, -10.f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigFixture, OrbitalCameraCirclesItsTargetFromTheAxesDrivenByInput) {
    Transform* target = GameObject::Create("target")->transform();
    target->SetPosition({1, 0, 1});
    VirtualCamera* v = MakeVirtual("orbit", {0, 0, 0}, 10);
    v->follow = target;
    v->followMode = CameraFollowMode::Orbital;
    // No damping, so one frame is enough to reach the exact place on the orbit.
    v->damping = glm::vec3(0.f);
    v->distance = 4.f;
    v->verticalAxis.value = 0.f;
    v->horizontalAxis.range = {0.f, 360.f};
    auto* axes = v->gameObject()->AddComponent<InputAxisController>();
    // Fills the controllers list; the first entry is the one that turns the horizontal axis, as
    // the yaw check below relies on.
    axes->AddOrbitControllers(*v);
    float look = 0.f;
    // Reads look by reference, so changing the variable later steers the camera. Other hints read
    // 0, which leaves their axes unturned.
    axes->controllers[0].reader = [&](AxisHint hint) { return hint == AxisHint::X ? look : 0.f; };
    axes->controllers[0].gain = 30.f;
    // The input then counts per frame and not per second: 3 * 30 turns 90 degrees however long the
    // frame is.
    axes->controllers[0].cancelDeltaTime = true;

    engine.RunFrames(1, 0.1f);
    ExpectNear(v->state().position, {1, 0, -3});  // behind the target at yaw 0
    look = 3.f;                                   // 90 degrees a frame
    engine.RunFrames(5, 0.1f);
    // Five frames of 90 degrees make 450, and one turn less is 90.
    EXPECT_NEAR(v->horizontalAxis.value, 90.f, 1e-3f);  // 450 wrapped
    EXPECT_NEAR(glm::length(v->state().position - target->position()), 4.f, 1e-3f);
    EXPECT_NEAR(
        glm::dot(v->state().rotation * glm::vec3(0, 0, 1), glm::normalize(target->position() - v->state().position)),
        1.f, 1e-4f);  // looking at the target

    v->distance = 8.f;  // zoom
    // Without damping the new distance is reached in this one frame.
    engine.RunFrames(1, 0.1f);
    EXPECT_NEAR(glm::length(v->state().position - target->position()), 8.f, 1e-3f);
}

TEST_F(RigFixture, ThirdPersonCameraSitsBehindTheRotatedTarget) {
    Transform* target = GameObject::Create("follow point")->transform();
    // A yaw of 90 degrees turns forward from +Z to +X, so the camera is expected near (-3, 0, 0).
    // An unrotated target would not show whether its rotation is used.
    target->SetRotation(EulerToQuat({0, 90, 0}));
    VirtualCamera* v = MakeVirtual("tps", {0, 0, 0}, 10);
    v->follow = target;
    v->followMode = CameraFollowMode::ThirdPerson;
    v->damping = glm::vec3(0.f);
    v->distance = 3.f;
    engine.RunFrames(1, 0.1f);
    ExpectNear(v->state().position, -3.f * target->forward());
    ExpectNear(v->state().rotation * glm::vec3(0, 0, 1), target->forward());
}

// A scene's own camera names its target; the target may be made after the
// camera (a spawned player), and is then met where it stands, not swept to.
TEST_F(RigFixture, ANamedTargetIsTakenOnceItExistsAndTheNameComesBeforeTheTag) {
    struct Case {
        const char* name;
        const char* tag;
        const char* expected;  // the object followed
    };
    // Name alone, tag alone, then both at once, where the tag would lead to another object than
    // the name.
    const Case cases[] = {{"Runner", "", "Runner"}, {"", "Player", "Tagged"}, {"Runner", "Player", "Runner"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.tag);
        VirtualCamera* v = MakeVirtual("follow", {0, 0, 0}, 10);
        v->followMode = CameraFollowMode::Offset;
        v->followOffset = {0, 2, -6};
        v->targetName = c.name;
        v->targetTag = c.tag;
        v->aimAtTarget = true;
        engine.RunFrames(2, 1.f / 60.f);
        EXPECT_EQ(v->follow.Get(), nullptr);  // nothing of that name or tag yet

        GameObject* tagged = GameObject::Create("Tagged");
        tagged->SetTag("Player");
        // The two candidates stand 40 units apart, so following the wrong one cannot pass the
        // position check.
        tagged->transform()->SetPosition({20, 0, 0});
        GameObject* runner = GameObject::Create("Runner");
        runner->transform()->SetPosition({-20, 0, 0});
        engine.RunFrames(1, 1.f / 60.f);
        Transform* followed = v->follow.Get();
        ASSERT_NE(followed, nullptr);
        EXPECT_EQ(followed->gameObject()->name(), c.expected);
        EXPECT_EQ(v->lookAt.Get(), followed);
        // Damping is left at its default and only one frame has run, so being exactly at the
        // offset means the camera did not sweep there.
        ExpectNear(v->state().position, followed->position() + glm::vec3(0, 2, -6));

        // The casts give the list one element type, which the braces need in order to be deduced.
        for (Object* gone :
             {static_cast<Object*>(v->gameObject()), static_cast<Object*>(tagged), static_cast<Object*>(runner)})
            Object::Destroy(gone);
        // Lets the destruction take effect, so the next case starts with no object of that name or
        // tag.
        engine.RunFrames(1, 1.f / 60.f);
    }
}

TEST_F(RigFixture, CameraConvertsBetweenWorldAndScreen) {
    Screen::SetResolution(1920, 1080);
    cameraObject->transform()->SetPosition({0, 1, 0});
    // A point straight ahead lands in the middle of the screen, and z carries its distance from
    // the camera, which the way back needs.
    ExpectNear(camera->WorldToScreenPoint({0, 1, 10}), {960, 540, 10});
    const glm::vec3 p{2, 3, 7};
    ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(p)), p);
    // The top edge of the view at distance d is d * tan(fov / 2) above the axis.
    const float top = 10.f * std::tan(glm::radians(30.f));
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 1 + top, 10}).y, 1080.f, 1e-2f);
    const Ray ray = camera->ScreenPointToRay({960, 540});
    ExpectNear(ray.direction, {0, 0, 1});
    EXPECT_NEAR(ray.origin.z, camera->nearClipPlane, 1e-4f);

    // The rect is in fractions of the screen: 960 pixels wide starting at x = 960, which puts its
    // centre at 1440.
    camera->rect = {0.5f, 0.f, 0.5f, 1.f};  // right half of the screen
    EXPECT_EQ(camera->pixelWidth(), 960);
    ExpectNear(camera->WorldToScreenPoint({0, 1, 10}), {1440, 540, 10});
    camera->orthographic = true;
    camera->orthographicSize = 2.f;
    // The orthographic size is half the height of the view, so the top edge is 2 above the
    // camera's y of 1, whatever the depth.
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 3, 50}).y, 1080.f, 1e-2f);
    // This pixel is below the centre, yet the ray still points along the view axis, since
    // orthographic rays are parallel.
    ExpectNear(camera->ScreenPointToRay({1440, 270}).direction, {0, 0, 1});

    // One bit for each layer: only bit 3 is set, so layer 0 is not drawn.
    camera->cullingMask.value = 1 << 3;
    EXPECT_TRUE(camera->Renders(3));
    EXPECT_FALSE(camera->Renders(0));
}

TEST_F(RigFixture, MainCameraIsTheEnabledOneTaggedSo) {
    EXPECT_EQ(Camera::main(), nullptr);
    cameraObject->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), camera);
    // The tag stays on the object; being disabled is enough to drop the camera from the search.
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(EulerTest, AnglesRoundTrip) {
    // The last case pitches straight up or down, where yaw and roll turn about the same axis and
    // the angles are no longer unique.
    for (glm::vec3 e : {glm::vec3(10, 20, 30), glm::vec3(80, 200, 5), glm::vec3(0, 359, 0), glm::vec3(90, 45, 0)}) {
        const glm::quat q = EulerToQuat(e);
        const glm::quat back = EulerToQuat(QuatToEuler(q));
        // Rotations are compared, not angles, since different angles can mean the same rotation.
        // The absolute value is there because q and -q are one rotation as well.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.f, 1e-4f) << e.x << " " << e.y << " " << e.z;
    }
    ExpectNear(EulerToQuat({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
}

}  // namespace
