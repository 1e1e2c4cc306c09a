// The follow camera's orbit limits, mode switching, look feeding, and the
// two-finger zoom with its gesture service and zone filter.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Canvas.h"
#include "game/camera/CameraZoom.h"
#include "game/camera/CinemachineCameraController.h"
#include "gameplay/controls/GestureService.h"
#include "support/GameTestKit.h"

namespace {

using Game::CinemachineCameraController;

// Drives the camera controller directly, without a player or scripted input. CameraRotation adds
// to a stored yaw and pitch and turns the target, while RotateCam reads the "Look" value from the
// shared input data and passes it to the axis readers of the third-person camera. SwitchMode swaps
// which virtual camera is active and which transform is followed.
class CameraControlTest : public TestSupport::GameFixture {};

TEST_F(CameraControlTest, YawWrapsOnceAndPitchStaysWithinItsLimits) {
    auto* controller = engine::GameObject::Create("Rig")->AddComponent<CinemachineCameraController>();
    engine::GameObject* target = engine::GameObject::Create("Target");
    controller->Construct(nullptr, nullptr, target->transform());
    // The yaw grows by the look's x and is brought back by one full turn: 370 - 360 = 10.
    controller->CameraRotation({370.f, 0.f});
    EXPECT_FLOAT_EQ(controller->TargetYaw(), 10.f);
    // The look's y is subtracted, so -100 pushes the pitch up until the top limit of 70 holds it.
    // The next call gives 70 - 100 = -30, which the bottom limit raises to 0.
    controller->CameraRotation({0.f, -100.f});
    EXPECT_FLOAT_EQ(controller->TargetPitch(), 70.f);
    controller->CameraRotation({0.f, 100.f});
    EXPECT_FLOAT_EQ(controller->TargetPitch(), 0.f);
    controller->SetBottomClamp(-80.f);
    // The turn is added back for negative angles too: 10 - 371 = -361, and -361 + 360 = -1.
    controller->CameraRotation({-371.f, 0.f});
    EXPECT_FLOAT_EQ(controller->TargetYaw(), -1.f);
    // A tiny delta changes nothing but the rotation is applied again.
    target->transform()->SetRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    // A delta of 0.09 is too small to count, so the yaw stays at -1. The target was just set to
    // the identity rotation, and a yaw of -1 differs from it, so the check below fails unless the
    // rotation is written again.
    controller->CameraRotation({0.09f, 0.f});
    EXPECT_FLOAT_EQ(controller->TargetYaw(), -1.f);
    EXPECT_NE(target->transform()->rotation(), glm::quat(1.f, 0.f, 0.f, 0.f));

    // The wide limits keep clamping out of the way, so the wrapping shows alone. One turn at most
    // is removed: 725 becomes 365, not 5, which means a caller must not feed in jumps of several
    // turns and expect a small angle.
    EXPECT_FLOAT_EQ(CinemachineCameraController::ClampAngle(-361.f, -1000.f, 1000.f), -1.f);
    EXPECT_FLOAT_EQ(CinemachineCameraController::ClampAngle(725.f, -1000.f, 1000.f), 365.f);
}

TEST_F(CameraControlTest, SwitchingModesActivatesOneCameraAndLookFeedsItsReaders) {
    engine::GameObject* rig = engine::GameObject::Create("Rig");
    auto* tps = engine::GameObject::Create("Tps", rig->transform())->AddComponent<engine::VirtualCamera>();
    auto* fps = engine::GameObject::Create("Fps", rig->transform())->AddComponent<engine::VirtualCamera>();
    auto* tpsAxes = tps->gameObject()->AddComponent<Game::ManualInputAxisController>();
    // The orbit controllers are created from the camera first, and the readers are attached to
    // them afterwards.
    tpsAxes->AddOrbitControllers(*tps);
    tpsAxes->AttachReaders();
    auto* controller = rig->AddComponent<CinemachineCameraController>();
    controller->thirdPersonCamera = tps;
    controller->firstPersonCamera = fps;
    controller->tpsInputAxisController = tpsAxes;
    controller->data = std::make_shared<Game::InputData>();
    engine::GameObject* eyes = engine::GameObject::Create("Eyes");
    engine::GameObject* back = engine::GameObject::Create("Back");
    // The second argument is the first-person follow target and the third is the third-person one.
    // The controller starts in third person, so the third-person camera follows "Back" at once.
    controller->Construct(nullptr, eyes->transform(), back->transform());
    EXPECT_EQ(tps->follow.Get(), back->transform());

    // Exactly one of the two camera objects is active after a switch, and the follow target
    // changes with it.
    controller->SwitchMode();
    EXPECT_EQ(controller->CurrentMode(), Game::CamMode::FirstPerson);
    EXPECT_FALSE(tps->gameObject()->activeSelf());
    EXPECT_TRUE(fps->gameObject()->activeSelf());
    EXPECT_EQ(controller->CurrentFollow(), eyes->transform());
    controller->SwitchMode();
    EXPECT_TRUE(tps->gameObject()->activeSelf());

    controller->data->Set("Look", glm::vec2(0.5f, 0.25f));
    controller->RotateCam();
    // Reader 0 takes the horizontal axis and reader 1 the vertical one. The look is scaled by 30
    // and the vertical sign is flipped: 0.5 gives 15 and 0.25 gives -7.5.
    EXPECT_FLOAT_EQ(tpsAxes->Reader(0)->GetValue(engine::AxisHint::X), 15.f);
    EXPECT_FLOAT_EQ(tpsAxes->Reader(1)->GetValue(engine::AxisHint::Y), -7.5f);
    // Consumed.
    EXPECT_FLOAT_EQ(tpsAxes->Reader(0)->GetValue(engine::AxisHint::X), 0.f);
    // A zero look must write zero to the readers, or an earlier value could keep turning the
    // camera after the finger has stopped.
    controller->data->Set("Look", glm::vec2(0.f));
    controller->RotateCam();
    EXPECT_FLOAT_EQ(tpsAxes->Reader(1)->GetValue(engine::AxisHint::Y), 0.f);
}

// Sets up a zoom component on a virtual camera at distance 4. Tests either hand it gestures
// directly, which checks the target arithmetic, or script touches and let the gesture service
// detect the twist.
class ZoomTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        gestures = std::make_shared<Gameplay::GestureService>(10.f);
        // The service is registered before the first frame because the zoom looks it up there.
        Game::ServiceLocator::SetService<Game::IGestureService>(gestures);
        camera = engine::GameObject::Create("Tps")->AddComponent<engine::VirtualCamera>();
        camera->distance = 4.f;
        zoom = camera->gameObject()->AddComponent<Game::CameraZoomOutComponent>();
        zoom->virtualCamera = camera;
        Frame();  // first frame: the zoom finds the service
    }
    // The sign of the delta picks the type, so a positive one is a spread and brings the camera
    // closer. Zero counts as TwistIn.
    static Game::Gesture Twist(float delta) {
        Game::Gesture g;
        g.Type = delta > 0 ? Game::GestureType::TwistOut : Game::GestureType::TwistIn;
        g.Delta = delta;
        return g;
    }

    std::shared_ptr<Gameplay::GestureService> gestures;
    engine::VirtualCamera* camera = nullptr;
    Game::CameraZoomOutComponent* zoom = nullptr;
};

TEST_F(ZoomTest, TwistsMoveTheTargetWithinTwoToTenAndTheCameraEasesThere) {
    // The delta is subtracted from the target: 4 - 1 = 3, and then 3 - 3 = 0, which is raised to
    // the minimum of 2. The camera itself has not moved yet, since CurrentZoom is the target and
    // the distance follows over later frames.
    zoom->OnGestureDetected(Twist(1.f));
    EXPECT_FLOAT_EQ(zoom->CurrentZoom(), 3.f);
    zoom->OnGestureDetected(Twist(3.f));
    EXPECT_FLOAT_EQ(zoom->CurrentZoom(), 2.f);
    // A gesture that is not a twist is ignored. Had its -100 been used, the target would have
    // jumped to the maximum of 10.
    Game::Gesture tap;
    tap.Delta = -100.f;
    zoom->OnGestureDetected(tap);
    EXPECT_FLOAT_EQ(zoom->CurrentZoom(), 2.f);

    // 5 per second at 1/60 s: about 12 frames to arrive, closing in on the
    // way and landing on the target exactly.
    float previous = camera->distance;
    int frames = 0;
    // The cap of 20 ends the loop if the zoom never arrives. Within it the distance may not grow
    // again nor pass below the target.
    while (zoom->HasChanges() && frames < 20) {
        Frame();
        ++frames;
        EXPECT_LE(camera->distance, previous);
        EXPECT_GE(camera->distance, 2.f);
        previous = camera->distance;
    }
    EXPECT_GE(frames, 12);
    EXPECT_LE(frames, 13);
    EXPECT_FLOAT_EQ(camera->distance, 2.f);

    zoom->OnGestureDetected(Twist(-8.f));
    EXPECT_FLOAT_EQ(zoom->CurrentZoom(), 10.f);
    zoom->OnGestureDetected(Twist(-8.f));  // unchanged target: nothing restarts
    // The target is already 10, but with zooming switched off a frame leaves the distance at 2.
    zoom->cameraZoomSetup->IsEnableZoom = false;
    Frame();
    EXPECT_FLOAT_EQ(camera->distance, 2.f);
}

TEST_F(ZoomTest, TwoSpreadFingersTwistTheCameraUnlessTheZoneFilterRejectsThem) {
    engine::ScriptedInput script(&engine.input());
    // Touches are scheduled relative to the current frame count, because the fixture has already
    // run a frame. The fingers land 100 apart and move to 200 apart one frame later.
    const int f = engine::Time::frameCount();
    script.TouchDown(f + 1, 1, {100.f, 100.f})
        .TouchDown(f + 1, 2, {200.f, 100.f})
        .TouchMove(f + 2, 1, {50.f, 100.f})
        .TouchMove(f + 2, 2, {250.f, 100.f});
    std::vector<float> deltas;
    auto sub = gestures->SubscribeTwistGesture([&](const Game::Gesture& g) {
        EXPECT_EQ(g.Type, Game::GestureType::TwistOut);
        deltas.push_back(g.Delta);
    });
    // The frame delivers the scripted touches first, and the service then turns them into
    // gestures.
    for (int i = 0; i < 4; ++i) {
        Frame();
        gestures->UpdateLocal();
    }
    // Resting fingers 200 apart that began 100 apart: 100 every frame.
    ASSERT_GE(deltas.size(), 2u);
    EXPECT_FLOAT_EQ(deltas.back(), 100.f);

    engine::Screen::SetResolution(800, 600);
    auto* root = engine::RectTransform::Create("Root");
    root->gameObject()->AddComponent<engine::Canvas>();
    auto* zone = engine::RectTransform::Create("Zone", root);
    // A zone of 10 by 10 cannot hold both fingers, which still rest 200 apart, so the filter turns
    // the twist down.
    zone->SetSizeDelta({10.f, 10.f});
    auto* filter = zone->gameObject()->AddComponent<Game::TwistScreenZoneGestureFilter>();
    filter->zoneTransform = zone;
    Frame();  // the filter registers on its first frame
    // Twists from before the filter was registered are dropped, leaving just what the filtered
    // update delivers.
    deltas.clear();
    gestures->UpdateLocal();
    EXPECT_TRUE(deltas.empty());
    // The callback refers to the local deltas while the service belongs to the fixture, so the
    // subscription has to end before the test returns.
    gestures->UnsubscribeTwistGesture(sub);
}

}  // namespace
