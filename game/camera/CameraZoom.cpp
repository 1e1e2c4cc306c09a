/*
 * Turns twist gestures into a camera distance and limits gestures to a screen zone. The zoom
 * component sets a clamped target when a gesture arrives and moves the camera toward it in
 * LateUpdate; the filter stores its zone's box at Start and tests a gesture's first touch against
 * it. Both fetch the gesture service in Start and detach from it in OnDestroy.
 */
#include "game/camera/CameraZoom.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/base/ZEMTDebug.h"
#include "engine/base/Time.h"
#include "game/services/ServiceLocator.h"

namespace Game {

using ZEMTFramework::Core::ZEMTDebug;

void CameraZoomOutComponent::Start() {
    gestureService = ServiceLocator::TryGet<IGestureService>();
    if (engine::VirtualCamera* camera = virtualCamera.Get()) currentZoom = camera->distance;
    if (!gestureService) {
        ZEMTDebug::LogError(std::string("[CameraZoom] no gesture service registered; the camera does not zoom"));
        return;
    }
    subscription = gestureService->SubscribeTwistGesture([this](const Gesture& g) { OnGestureDetected(g); });
}

void CameraZoomOutComponent::OnDestroy() {
    if (gestureService && subscription) gestureService->UnsubscribeTwistGesture(subscription);
    subscription = {};
}

void CameraZoomOutComponent::OnGestureDetected(const Gesture& gesture) {
    if (gesture.Type != GestureType::TwistIn && gesture.Type != GestureType::TwistOut) return;
    const CameraZoomSetup& setup = *cameraZoomSetup;
    // From 6 with a ZoomValue of 1, a Delta of 1.5 gives 4.5, and a Delta of 5 gives 1, raised to
    // a MinZoom of 2. MinZoom must not exceed MaxZoom, or std::clamp is undefined.
    const float target = std::clamp(currentZoom - gesture.Delta * setup.ZoomValue, setup.MinZoom, setup.MaxZoom);
    // At a limit, twisting further does not restart the easing.
    if (target == currentZoom) return;
    currentZoom = target;
    changesTime = 0.f;
    hasChanges = true;
}

void CameraZoomOutComponent::LateUpdate() {
    if (cameraZoomSetup->IsEnableZoom && hasChanges) UpdateDistance();
}

void CameraZoomOutComponent::UpdateDistance() {
    engine::VirtualCamera* camera = virtualCamera.Get();
    if (!camera) return;
    changesTime = std::clamp(changesTime + engine::Time::deltaTime() * cameraZoomSetup->ZoomSpeed, 0.f, 1.f);
    // The factor grows while the step is measured from the current distance: from 10 to 5 at 0.1
    // per frame gives 9.5, then 8.6 with 0.2, and factor 1 lands on the target.
    camera->distance = camera->distance + (currentZoom - camera->distance) * changesTime;
    if (changesTime >= 1.f) {
        hasChanges = false;
        changesTime = 0.f;
    }
}

bool ScreenBounds::Contains(const glm::vec3& p) const {
    const glm::vec3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

void TwistScreenZoneGestureFilter::Start() {
    gestureService = ServiceLocator::TryGet<IGestureService>();
    if (engine::RectTransform* zone = zoneTransform.Get()) bounds = GetBounds(*zone);
    if (gestureService) gestureService->RegisterFilter(this);
}

void TwistScreenZoneGestureFilter::OnDestroy() {
    if (gestureService) gestureService->UnRegisterFilter(this);
}

bool TwistScreenZoneGestureFilter::IsValidGesture(const Gesture& gesture) {
    if (!zoneTransform) return false;
    // The touch is tested at z 0 and the box has no depth, so the zone has to lie at z 0 to match.
    return bounds.Contains(glm::vec3(gesture.FirstTouch, 0.f));
}

// Corners 0 and 2 are opposite: (100, 200) and (300, 600) give center (200, 400) and extents (100,
// 200).
ScreenBounds TwistScreenZoneGestureFilter::GetBounds(const engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    const glm::vec3 lowerLeft = corners[0];
    const glm::vec3 upperRight = corners[2];
    ScreenBounds b;
    b.center = (lowerLeft + upperRight) * 0.5f;
    b.extents = {std::abs(upperRight.x - lowerLeft.x) / 2.f, std::abs(upperRight.y - lowerLeft.y) / 2.f, 0.f};
    return b;
}

}  // namespace Game
