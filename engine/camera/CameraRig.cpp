/*
 * Computes poses for virtual cameras and drives a real Camera from the winning one. On the
 * engine's lateUpdate, CameraBrain::ManualUpdate has the active virtual cameras refresh their
 * states, picks the live one, blends if it changed, and applies the result to its own transform
 * and Camera. VirtualCamera and the brain share the list in ActiveCameras, and a global activation
 * counter settles priority ties. InputAxisController feeds the orbit axes earlier, in Update, so
 * the poses computed afterwards use this frame's input.
 */
#include "engine/camera/CameraRig.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/app/EngineCore.h"
#include "engine/base/Euler.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenEase.h"

namespace engine {
namespace {

// Damping covers 99% of the distance in the damping time.
const float kDampRate = std::log(100.f);

// Fraction of the remaining distance to cover in dt. With dampTime 1, a step of 0.5 s gives 1 -
// e^(-ln(100) / 2) = 0.9; two such steps leave 0.1 * 0.1 = 0.01, the same as one step of 1 s, so
// the result does not depend on frame rate.
float DampFactor(float dampTime, float dt) {
    // A negative dt is the caller's signal to snap. A dt of 0 is not: it yields 0, so a paused
    // frame holds its pose.
    if (dampTime <= 0.f || dt < 0.f) return 1.f;
    return 1.f - std::exp(-kDampRate * dt / dampTime);
}

std::vector<VirtualCamera*>& ActiveCameras() {
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}

long long& ActivationCounter() {
    static long long n = 0;
    return n;
}

// Builds a rotation whose +Z points along `direction`, from right, up and forward columns. A
// direction too short to normalize returns `fallback`.
glm::quat LookRotation(const glm::vec3& direction, const glm::quat& fallback) {
    const float len = glm::length(direction);
    if (len < 1e-6f) return fallback;
    const glm::vec3 f = direction / len;
    glm::vec3 up(0, 1, 0);
    // Looking almost straight up or down makes cross(up, f) vanish, so another reference up is
    // used.
    if (std::abs(glm::dot(f, up)) > 0.9999f) up = glm::vec3(0, 0, 1);
    const glm::vec3 r = glm::normalize(glm::cross(up, f));
    const glm::vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

}  // namespace

void InputAxis::Set(float v) { value = Clamped(v); }

float InputAxis::Clamped(float v) const {
    // NaN or infinity keeps the current value; otherwise one bad input reading would stick in the
    // axis through Add.
    if (!std::isfinite(v)) return value;
    const float lo = std::min(range.x, range.y), hi = std::max(range.x, range.y);
    const float span = hi - lo;
    if (!wrap || span <= 0.f) return std::clamp(v, lo, hi);
    // For the range -180..180, 190 gives fmod(370, 360) = 10 and so -170. fmod keeps the sign of
    // its first argument, so -190 gives -10, which is raised to 350 and so 170. The upper end
    // itself wraps to the lower one.
    float u = std::fmod(v - lo, span);
    if (u < 0.f) u += span;
    return lo + u;
}

CameraState LerpCameraState(const CameraState& a, const CameraState& b, float t) {
    CameraState s;
    s.position = glm::mix(a.position, b.position, t);
    s.rotation = glm::normalize(glm::slerp(a.rotation, b.rotation, t));
    s.fieldOfView = glm::mix(a.fieldOfView, b.fieldOfView, t);
    s.nearClipPlane = glm::mix(a.nearClipPlane, b.nearClipPlane, t);
    s.farClipPlane = glm::mix(a.farClipPlane, b.farClipPlane, t);
    return s;
}

// ---- virtual camera --------------------------------------------------------

const std::vector<VirtualCamera*>& VirtualCamera::active() { return ActiveCameras(); }

void VirtualCamera::OnEnable() {
    // A fresh number on each enable makes a re-enabled camera win ties against equals enabled
    // earlier.
    activation_ = ++ActivationCounter();
    if (std::find(ActiveCameras().begin(), ActiveCameras().end(), this) == ActiveCameras().end())
        ActiveCameras().push_back(this);
}

void VirtualCamera::OnDisable() { std::erase(ActiveCameras(), this); }

VirtualCamera::~VirtualCamera() { std::erase(ActiveCameras(), this); }

void VirtualCamera::Prioritize() { activation_ = ++ActivationCounter(); }

// Sets state_ as well as the transform, because damping starts from state_. With hasState_ true,
// the next UpdateCameraState eases from this pose toward the desired one.
void VirtualCamera::ForceCameraPosition(const glm::vec3& position, const glm::quat& rotation) {
    state_.position = position;
    state_.rotation = rotation;
    transform()->SetPositionAndRotation(position, rotation);
    hasState_ = true;
}

// The undamped goal. Without a target or a mode it is the transform's own position, so a camera
// moved by hand stays put.
glm::vec3 VirtualCamera::DesiredPosition() const {
    Transform* target = follow.Get();
    if (!target || followMode == CameraFollowMode::None) return transform()->position();
    const glm::vec3 at = target->position();
    switch (followMode) {
        case CameraFollowMode::Offset:
            return at + (offsetInTargetSpace ? target->rotation() * followOffset : followOffset);
        case CameraFollowMode::Orbital:
            // Pitch and yaw turn an arm of length `distance` that points backward. The target's
            // own rotation plays no part, so the orbit does not swing when the target turns.
            return at + EulerToQuat({verticalAxis.value, horizontalAxis.value, 0.f}) * glm::vec3(0.f, 0.f, -distance);
        case CameraFollowMode::ThirdPerson:
            return at + target->rotation() * (shoulderOffset + glm::vec3(0.f, 0.f, -distance));
        case CameraFollowMode::None: break;
    }
    return transform()->position();
}

namespace {
// Depth first, parent before children, so the topmost match on a branch wins. Inactive objects are
// passed over.
GameObject* FirstTaggedIn(Transform* t, const std::string& tag) {
    if (t->gameObject()->activeInHierarchy() && t->gameObject()->CompareTag(tag)) return t->gameObject();
    for (Transform* child : t->children())
        if (GameObject* found = FirstTaggedIn(child, tag)) return found;
    return nullptr;
}
}  // namespace

void VirtualCamera::FindNamedTarget() {
    Scene* scene = gameObject()->scene();
    if (!scene) return;
    GameObject* target = targetName.empty() ? nullptr : scene->Find(targetName);
    if (!target && !targetTag.empty())
        for (Transform* root : scene->roots())
            if ((target = FirstTaggedIn(root, targetTag))) break;
    // Leaves `follow` empty, so UpdateCameraState searches again on its next call until the target
    // appears.
    if (!target) return;
    follow = target->transform();
    if (aimAtTarget) lookAt = target->transform();
    hasState_ = false;  // land on the target, not sweep from where the camera was
}

void VirtualCamera::UpdateCameraState(float deltaTime) {
    // Must come before dt is computed: finding a target clears hasState_, which turns this update
    // into a snap.
    if (!follow.Get() && (!targetName.empty() || !targetTag.empty())) FindNamedTarget();
    // -1 makes DampFactor return 1 and skips the damped branches below.
    const float dt = hasState_ ? deltaTime : -1.f;
    const glm::vec3 desired = DesiredPosition();
    glm::vec3 position = desired;
    if (dt >= 0.f) {
        position = state_.position;
        for (int i = 0; i < 3; ++i) position[i] += (desired[i] - position[i]) * DampFactor(damping[i], dt);
    }

    const glm::quat own = transform()->rotation();
    glm::quat aim = own;
    if (Transform* t = lookAt.Get()) {
        // Aims from the damped position rather than the desired one, so the target stays in the
        // view's direction while the camera lags behind.
        aim = LookRotation(t->position() - position, own);
    } else if (Transform* f = follow.Get()) {
        if (followMode == CameraFollowMode::ThirdPerson) aim = f->rotation();
        if (followMode == CameraFollowMode::Orbital) aim = LookRotation(f->position() - position, own);
    }
    const glm::quat rotation =
        dt >= 0.f ? glm::normalize(glm::slerp(state_.rotation, aim, DampFactor(aimDamping, dt))) : aim;

    state_.position = position;
    state_.rotation = rotation;
    state_.fieldOfView = fieldOfView;
    state_.nearClipPlane = nearClipPlane;
    state_.farClipPlane = farClipPlane;
    hasState_ = true;
    // The transform is written back because the next update reads it as `own`, and as the desired
    // position when nothing is followed.
    transform()->SetPositionAndRotation(position, rotation);
}

// ---- input axes --------------------------------------------------------------

void InputAxisController::AddOrbitControllers(VirtualCamera& camera) {
    // The entries point into `camera`, so it has to outlive them. The null reader makes Update
    // skip them until one is assigned.
    controllers.push_back({"Look Orbit X", &camera.horizontalAxis, AxisHint::X, nullptr});
    controllers.push_back({"Look Orbit Y", &camera.verticalAxis, AxisHint::Y, nullptr});
}

void InputAxisController::Update() {
    const float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    for (Controller& c : controllers) {
        if (!c.enabled || !c.axis || !c.reader) continue;
        const float v = c.reader(c.hint) * c.gain;
        // Add wraps or clamps the sum. A reader value of 1 with gain 90 and dt 0.02 turns the axis
        // by 1.8 degrees; a per-frame amount such as a mouse delta must not be scaled by dt again.
        c.axis->Add(c.cancelDeltaTime ? v : v * dt);
    }
}

// ---- blends and the brain ---------------------------------------------------

float CameraBlendDefinition::Weight(float t) const {
    if (IsCut()) return 1.f;
    t = std::clamp(t, 0.f, 1.f);
    switch (style) {
        case CameraBlendStyle::Cut: return 1.f;
        case CameraBlendStyle::Linear: return t;
        case CameraBlendStyle::EaseInOut: return EaseValue(Ease::InOutSine, t);
        case CameraBlendStyle::EaseIn: return EaseValue(Ease::InSine, t);
        case CameraBlendStyle::EaseOut: return EaseValue(Ease::OutSine, t);
        case CameraBlendStyle::HardIn: return EaseValue(Ease::InCubic, t);
        case CameraBlendStyle::HardOut: return EaseValue(Ease::OutCubic, t);
        // A curve without keys falls back to linear. The clamp keeps an overshooting curve from
        // extrapolating past either camera.
        case CameraBlendStyle::Custom: return curve.length() == 0 ? t : std::clamp(curve.Evaluate(t), 0.f, 1.f);
    }
    return t;
}

void CameraBrain::OnEnable() {
    engine_ = EngineCore::Current();
    // Without a running engine there is no subscription; ManualUpdate can still be called
    // directly.
    if (!engine_) return;
    lateUpdate_ = engine_->lateUpdate().Add([this] {
        try {
            ManualUpdate(ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
        } catch (const std::exception& e) {
            Log::Error(std::string("camera brain: ") + e.what());
        }
    });
}

void CameraBrain::OnDisable() {
    if (engine_) engine_->lateUpdate().Remove(lateUpdate_);
    engine_ = nullptr;
}

// Highest priority first, then the latest activation. Returns null when no virtual camera is
// active.
VirtualCamera* CameraBrain::PickLive() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : VirtualCamera::active()) {
        if (!v->isActiveAndEnabled()) continue;
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->activationOrder() > best->activationOrder()))
            best = v;
    }
    return best;
}

// Returns a reference into customBlends or defaultBlend, so a caller that keeps the definition
// must copy it. A null camera matches "*" alone.
const CameraBlendDefinition& CameraBrain::BlendFor(const VirtualCamera* from, const VirtualCamera* to) const {
    auto matches = [](const std::string& pattern, const VirtualCamera* cam) {
        return pattern == "*" || (cam && cam->gameObject()->name() == pattern);
    };
    // An exact pair wins over a wildcard.
    const CustomBlend* wildcard = nullptr;
    for (const CustomBlend& b : customBlends) {
        if (!matches(b.from, from) || !matches(b.to, to)) continue;
        if (b.from != "*" && b.to != "*") return b.blend;
        // The first wildcard entry in list order wins, and "A" to "*" ranks no higher than "*" to
        // "*"; put narrower entries first.
        if (!wildcard) wildcard = &b;
    }
    return wildcard ? wildcard->blend : defaultBlend;
}

void CameraBrain::ManualUpdate(float deltaTime) {
    // Iterates over a copy, so a change to the active list during an update does not invalidate
    // the loop.
    for (VirtualCamera* v : std::vector<VirtualCamera*>(VirtualCamera::active()))
        if (v->isActiveAndEnabled()) v->UpdateCameraState(deltaTime);

    VirtualCamera* next = PickLive();
    VirtualCamera* current = live_.Get();
    if (next != current) {
        const CameraBlendDefinition& def = BlendFor(current, next);
        // A blend starts from what the camera shows now (mid-blend too).
        const bool hadOutput = current != nullptr || blending_;
        if (next && hadOutput && !def.IsCut()) {
            // When a blend is interrupted, `from` is left null and the last output becomes the
            // fixed start. If C takes over halfway from A to B, the view leaves from that midpoint
            // instead of jumping to B.
            blend_ = Blend{blending_ ? nullptr : Handle<VirtualCamera>(current), output_, next, def, 0.f};
            blending_ = true;
        } else {
            blending_ = false;
        }
        // Set before the event, so listeners that ask for activeVirtualCamera() get the new one.
        live_ = next;
        activated_.Raise(next, current);
    }
    // With no live camera, the transform and output_ keep their last values.
    if (!next) return;

    CameraState out = next->state();
    if (blending_) {
        blend_.elapsed += std::max(deltaTime, 0.f);
        const float t = blend_.definition.time > 0.f ? blend_.elapsed / blend_.definition.time : 1.f;
        if (t >= 1.f) {
            blending_ = false;
        } else {
            VirtualCamera* from = blend_.from.Get();
            // An outgoing camera that is still active keeps moving during the blend; once gone or
            // disabled, the state captured at the start stands in.
            const CameraState fromState = from && from->isActiveAndEnabled() ? from->state() : blend_.fromState;
            out = LerpCameraState(fromState, next->state(), blend_.definition.Weight(t));
        }
    }
    Apply(out);
}

// output_ is recorded for the next blend to start from. The Camera component is optional: the
// transform moves without it.
void CameraBrain::Apply(const CameraState& state) {
    output_ = state;
    transform()->SetPositionAndRotation(state.position, state.rotation);
    if (Camera* camera = GetComponent<Camera>()) {
        camera->fieldOfView = state.fieldOfView;
        camera->nearClipPlane = state.nearClipPlane;
        camera->farClipPlane = state.farClipPlane;
    }
}

}  // namespace engine
