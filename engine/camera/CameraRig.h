#pragma once
// The virtual-camera rig. Virtual cameras are behaviours that each compute
// where a camera would be (following and aiming at targets, orbiting on
// input axes); a CameraBrain beside a Camera picks the live one and moves
// the camera there, blending when the live one changes.
//
// The live virtual camera is the active and enabled one of the highest
// priority; among equals the one enabled (or prioritised) last. The brain
// runs in the engine's lateUpdate, after every LateUpdate, so it sees where
// targets ended the frame.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Fwd.h"
#include "engine/base/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {

class EngineCore;

// One input-driven value (an orbit angle, a zoom) with its range. Wrapping
// axes come back in at the other end (yaw 370 in 0..360 reads 10);
// others stop at the ends.
struct InputAxis {
    float value = 0.f;
    glm::vec2 range{-180.f, 180.f};
    bool wrap = false;
    float center = 0.f;

    void Set(float v);
    void Add(float delta) { Set(value + delta); }
    float Clamped(float v) const;
    void Recenter() { Set(center); }
};

// Where and how a camera looks.
struct CameraState {
    glm::vec3 position{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    float fieldOfView = 60.f;
    float nearClipPlane = 0.1f;
    float farClipPlane = 5000.f;
};
CameraState LerpCameraState(const CameraState& a, const CameraState& b, float t);

enum class CameraFollowMode {
    None,         // stays where its transform is
    Offset,       // the follow target's position plus followOffset
    Orbital,      // on a sphere of `distance` around the target, at yaw and pitch from the axes
    ThirdPerson,  // behind the target by `distance` along its own rotation, plus shoulderOffset
};

class VirtualCamera : public Behaviour {
public:
    int priority = 10;
    Handle<Transform> follow;
    Handle<Transform> lookAt;
    // A scene's own camera names its target instead, as the target may be
    // made after the camera (a spawned player): the first scene object of
    // that name, else of that tag, becomes `follow` (and `lookAt` with
    // aimAtTarget) once it exists.
    std::string targetName;
    std::string targetTag;
    bool aimAtTarget = false;
    CameraFollowMode followMode = CameraFollowMode::Offset;
    glm::vec3 followOffset{0.f, 0.f, -10.f};
    bool offsetInTargetSpace = false;  // Offset mode: turn the offset with the target
    // Seconds to cover 99% of a jump of the target, per world axis (0: none).
    glm::vec3 damping{1.f, 1.f, 1.f};
    float aimDamping = 0.f;                                      // seconds, for the rotation
    InputAxis horizontalAxis{0.f, {-180.f, 180.f}, true, 0.f};   // Orbital yaw, degrees
    InputAxis verticalAxis{17.5f, {-10.f, 45.f}, false, 17.5f};  // Orbital pitch, degrees
    float distance = 5.f;  // Orbital radius or ThirdPerson camera distance: the zoom
    glm::vec3 shoulderOffset{0.f};
    // Lens.
    float fieldOfView = 60.f;
    float nearClipPlane = 0.1f;
    float farClipPlane = 5000.f;

    const CameraState& state() const { return state_; }
    // Makes it the live one among its priority.
    void Prioritize();
    // The next update starts from here without damping.
    void ForceCameraPosition(const glm::vec3& position, const glm::quat& rotation);
    // The next update lands on the desired pose without damping.
    void SnapNextUpdate() { hasState_ = false; }
    // Computes this frame's state; the brain calls it for every active one.
    void UpdateCameraState(float deltaTime);
    long long activationOrder() const { return activation_; }

    // The active and enabled virtual cameras.
    static const std::vector<VirtualCamera*>& active();

    void OnEnable() override;
    void OnDisable() override;
    ~VirtualCamera() override;

private:
    glm::vec3 DesiredPosition() const;
    void FindNamedTarget();
    CameraState state_;
    bool hasState_ = false;
    long long activation_ = 0;
};

// Which component of an input a reader is asked for.
enum class AxisHint { Default = 0, X = 1, Y = 2 };

// Drives input axes from readers every frame (in Update): axis += value ×
// gain × deltaTime, or × gain alone for per-frame values (mouse deltas).
class InputAxisController : public Behaviour {
public:
    struct Controller {
        std::string name;
        InputAxis* axis = nullptr;
        AxisHint hint = AxisHint::Default;
        std::function<float(AxisHint)> reader;
        float gain = 1.f;
        bool cancelDeltaTime = false;
        bool enabled = true;
    };
    std::vector<Controller> controllers;
    bool ignoreTimeScale = false;

    // Adds "Look Orbit X" (yaw, hint X) and "Look Orbit Y" (pitch, hint Y) for
    // `camera`'s orbital axes, reading nothing until given readers.
    void AddOrbitControllers(VirtualCamera& camera);
    void Update() override;
};

enum class CameraBlendStyle { Cut, Linear, EaseInOut, EaseIn, EaseOut, HardIn, HardOut, Custom };

struct CameraBlendDefinition {
    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    float time = 2.f;
    AnimationCurve curve;  // Custom: weight over 0..1
    bool IsCut() const { return style == CameraBlendStyle::Cut || time <= 0.f; }
    // Weight of the incoming camera at progress t (0..1).
    float Weight(float t) const;
};

class CameraBrain : public Behaviour {
public:
    CameraBlendDefinition defaultBlend;
    // Blends for given pairs by virtual camera object name; "*" matches any.
    struct CustomBlend {
        std::string from, to;
        CameraBlendDefinition blend;
    };
    std::vector<CustomBlend> customBlends;
    bool ignoreTimeScale = false;

    struct Blend {
        Handle<VirtualCamera> from;  // gone or inactive: `fromState` holds
        CameraState fromState;
        Handle<VirtualCamera> to;
        CameraBlendDefinition definition;
        float elapsed = 0.f;
    };

    VirtualCamera* activeVirtualCamera() const { return live_.Get(); }
    bool isBlending() const { return blending_; }
    const Blend* activeBlend() const { return blending_ ? &blend_ : nullptr; }
    const CameraState& output() const { return output_; }
    // (incoming, outgoing) when the live virtual camera changes.
    Event<VirtualCamera*, VirtualCamera*>& cameraActivated() { return activated_; }

    // One step of the brain; the engine's lateUpdate calls it.
    void ManualUpdate(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    VirtualCamera* PickLive() const;
    const CameraBlendDefinition& BlendFor(const VirtualCamera* from, const VirtualCamera* to) const;
    void Apply(const CameraState& state);

    Handle<VirtualCamera> live_;
    bool blending_ = false;
    Blend blend_;
    CameraState output_;
    Event<VirtualCamera*, VirtualCamera*> activated_;
    Event<>::Id lateUpdate_ = 0;
    EngineCore* engine_ = nullptr;
};

}  // namespace engine
