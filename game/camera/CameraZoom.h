#pragma once
// Two-finger zoom of the third-person camera: a twist moves the target
// distance within the setup's limits and the camera eases toward it; a zone
// filter keeps only twists that start inside a screen rectangle.
#include <memory>

#include <glm/vec3.hpp>

#include "core/base/Event.h"
#include "engine/camera/CameraRig.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/input/Gestures.h"

namespace Game {

struct CameraZoomSetup {
    float MinZoom = 2.f;
    float MaxZoom = 10.f;
    // Distance per pixel of twist.
    float ZoomValue = 1.f;
    // Per second.
    float ZoomSpeed = 5.f;
    bool IsEnableZoom = true;
};

class CameraZoomOutComponent : public engine::Behaviour, public IGestureListener {
public:
    std::shared_ptr<CameraZoomSetup> cameraZoomSetup = std::make_shared<CameraZoomSetup>();
    engine::Handle<engine::VirtualCamera> virtualCamera;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnGestureDetected(const Gesture& gesture) override;
    void UpdateDistance();

    float CurrentZoom() const { return currentZoom; }
    bool HasChanges() const { return hasChanges; }

private:
    IGestureService* gestureService = nullptr;
    ZEMTFramework::Core::EventSubscription subscription;
    float currentZoom = 0.f;
    bool hasChanges = false;
    float changesTime = 0.f;
};

// An axis-aligned box in screen space.
struct ScreenBounds {
    glm::vec3 center{0.f};
    glm::vec3 extents{0.f};
    bool Contains(const glm::vec3& p) const;
};

class TwistScreenZoneGestureFilter : public engine::Behaviour, public IGestureFilter {
public:
    engine::Handle<engine::RectTransform> zoneTransform;

    void Start() override;
    void OnDestroy() override;
    bool IsValidGesture(const Gesture& gesture) override;
    static ScreenBounds GetBounds(const engine::RectTransform& rect);

private:
    IGestureService* gestureService = nullptr;
    ScreenBounds bounds;
};

}  // namespace Game
