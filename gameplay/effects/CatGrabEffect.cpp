/*
 * Runs a grappling hook as a state machine. Activate switches the character actor off, casts a ray
 * from the camera and stores a target; UpdateLocal then turns the player, flies the hook, pulls
 * the player on a hit, waits out the cooldown and recharges the hook. One `timer` serves the turn,
 * flight and pull phases as a fraction from 0 to 1 and is set back to 0 as each one finishes.
 * CatGrabEffectSetup reads the settings from an asset and builds the single effect instance from
 * them.
 */
#include "gameplay/effects/CatGrabEffect.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "MorvaneFramework/assets/AssetFields.h"
#include "core/base/ZEMTDebug.h"
#include "engine/base/Time.h"
#include "engine/camera/Camera.h"
#include "engine/physics/CharacterActor.h"
#include "engine/physics/Physics.h"
#include "game/services/ServiceLocator.h"
#include "gameplay/effects/AssetGameEffects.h"

namespace Gameplay {

using ZEMTFramework::Core::ZEMTDebug;
namespace Fields = MorvaneFramework::AssetFields;
using Fields::ContentError;

namespace {

// The look rotation along a flat direction; false for a zero one.
bool FlatLookRotation(glm::vec3 direction, glm::quat& rotation) {
    direction.y = 0.f;
    // The squared length is compared, so lengths under about 0.00001 count as zero. This covers a
    // look straight up or down, where normalize would divide by zero.
    if (glm::dot(direction, direction) < 1e-10f) return false;
    rotation = glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0, 1, 0));
    return true;
}

}  // namespace

// Interpolates linearly between keys, which must be sorted by time. With keys (0, 0), (0.5, 0.8)
// and (1, 1), t = 0.25 gives 0.4. Outside the keys the first or last value holds, and with no keys
// t itself is returned.
float EffectCurve::Evaluate(float t) const {
    if (keys.empty()) return t;
    if (t <= keys.front().first) return keys.front().second;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].first) continue;
        const auto& [t0, v0] = keys[i - 1];
        const auto& [t1, v1] = keys[i];
        return t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
    }
    return keys.back().second;
}

void CatGrabEffect::SetActorEnabled(bool enabled) {
    if (engine::CharacterActor* actor = characterActor.Get()) actor->SetEnabled(enabled);
}

// Looked up on each call instead of being stored; null when there is no provider or the provider
// has no hook.
IGrabHook* CatGrabEffect::HookController() {
    IGrabHookProvider* hooks = Game::ServiceLocator::TryGet<IGrabHookProvider>();
    return hooks ? hooks->PlayerGrabHook() : nullptr;
}

void CatGrabEffect::Activate(const IEffectProperties*) {
    state = EffectState::Active;
    // The player is looked up again only when the handle is empty, as on first use or after the
    // transform was destroyed.
    if (!player) {
        IGameEffectScene* scene = Game::ServiceLocator::TryGet<IGameEffectScene>();
        engine::GameObject* playerObject = scene ? scene->Player() : nullptr;
        player = playerObject ? playerObject->transform() : nullptr;
        characterActor = playerObject ? playerObject->GetComponent<engine::CharacterActor>() : nullptr;
    }
    hasHit = false;
    remainingTime = duration;
    // The actor stays off while this effect sets the player's transform itself; the Missed and
    // Pulled phases switch it on again.
    SetActorEnabled(false);
    CastRay();
}

void CatGrabEffect::CastRay() {
    engine::Camera* camera = engine::Camera::main();
    engine::Transform* body = player.Get();
    const glm::vec3 forward = camera ? glm::normalize(camera->transform()->forward()) : glm::vec3(0, 0, 1);
    // Starts half a unit in front of the camera. Without a camera the ray runs from near the world
    // origin along +z.
    const glm::vec3 origin = (camera ? camera->transform()->position() : glm::vec3(0.f)) + forward * 0.5f;
    if (body) {
        // The turn and the pull interpolate from this pose, so it is taken before either begins.
        startPosition = body->position();
        startRotation = body->rotation();
    }
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(origin, forward, hit, rayDistance, hitLayers))
        Hit(hit.point, hit.collider ? hit.collider->gameObject()->name() : std::string(), forward);
    else Miss(forward);
    isAlive = true;
}

// For a direction with no horizontal part targetRotation keeps its earlier value.
void CatGrabEffect::Face(glm::vec3 direction) { FlatLookRotation(direction, targetRotation); }

void CatGrabEffect::Hit(const glm::vec3& point, const std::string& colliderName, const glm::vec3& direction) {
    // snprintf cuts the text to fit, so a long collider name is shortened rather than overrunning
    // the buffer.
    char text[160];
    std::snprintf(text, sizeof text, "Hit detected at (%.2f, %.2f, %.2f) %s", point.x, point.y, point.z,
                  colliderName.c_str());
    ZEMTDebug::Log(text);
    // Stops short of the surface: a hit at (0, 2, 10) along +z with an offset of 1 gives (0, 2,
    // 9).
    grabHitPosition = point - glm::normalize(direction) * hitOffset;
    // The ray began at the camera, so the facing is worked out again from the player's own
    // position.
    if (engine::Transform* body = player.Get()) Face(grabHitPosition - body->position());
    _grabState = GrabState::TurningToHit;
    hasHit = true;
}

// Gives the hook an end point in the air, rayDistance from the player along the look direction, so
// that the miss has a flight to show.
void CatGrabEffect::Miss(const glm::vec3& direction) {
    Face(direction);
    const glm::vec3 from = player ? player->position() : startPosition;
    grabHitPosition = from + glm::normalize(direction) * rayDistance;
    hasHit = false;
    _grabState = GrabState::TurningToHit;
}

void CatGrabEffect::Deactivate() {
    isAlive = false;
    state = EffectState::Inactive;
}

// Advances the current phase by one frame. A phase change takes effect on the next call, since the
// switch handles one state at a time.
void CatGrabEffect::UpdateLocal() {
    const float dt = engine::Time::deltaTime();
    engine::Transform* body = player.Get();
    switch (_grabState) {
        case GrabState::TurningToHit:
            // Dividing by the phase length makes the timer a fraction: at 0.02 s a frame, a phase
            // of 0.5 s gains 0.04 each time.
            timer += dt / rotationDuration;
            if (body) body->SetRotation(glm::slerp(startRotation, targetRotation, std::clamp(timer, 0.f, 1.f)));
            if (timer >= 1.f) {
                ZEMTDebug::Log("TurningToHit Finish");
                timer = 0.f;
                _grabState = hasHit ? GrabState::Hit : GrabState::Missed;
            }
            break;
        case GrabState::Hit:
            timer += dt / hookFlightDuration;
            if (timer >= 1.f) {
                timer = 0.f;
                ZEMTDebug::Log("Hit Finish");
                if (IGrabHook* hook = HookController()) hook->OnHit();
                _grabState = GrabState::Pulling;
            }
            if (IGrabHook* hook = HookController()) hook->FlyHook(grabHitPosition, timer);
            break;
        case GrabState::Missed:
            timer += dt / hookFlightDuration;
            if (timer >= 1.f) {
                timer = 0.f;
                ZEMTDebug::Log("Hit Missed Finished");
                if (IGrabHook* hook = HookController()) hook->OnMiss();
                // A miss has no pull, so control returns to the player as soon as the hook's
                // flight ends.
                SetActorEnabled(true);
                _grabState = GrabState::Cooldown;
            }
            if (IGrabHook* hook = HookController()) hook->FlyHook(grabHitPosition, timer);
            break;
        case GrabState::Pulling: {
            timer += dt / pullingDuration;
            // The clamp keeps a curve with values outside 0 to 1 from carrying the player past
            // either end.
            const float a = std::clamp(pullingCurve.Evaluate(timer), 0.f, 1.f);
            // The sine adds an arc on top of the straight path: nothing at the start and the end,
            // the full pullingAmplitude at timer 0.5.
            if (body)
                body->SetPosition(startPosition + (grabHitPosition - startPosition) * a +
                                  glm::vec3(0, 1, 0) * (pullingAmplitude * std::sin(timer * 3.1415927f)));
            // Ends the pull early once the player is within hitOffset of the target; the snap
            // below closes the remaining gap.
            const bool near = body && glm::length(body->position() - grabHitPosition) < hitOffset;
            if (timer >= 1.f || near) {
                timer = 0.f;
                if (body) body->SetPosition(grabHitPosition);
                if (IGrabHook* hook = HookController()) hook->OnPulled();
                _grabState = GrabState::Pulled;
            }
            break;
        }
        case GrabState::Pulled:
            // The actor comes back one update after the final snap, when the player is already in
            // place.
            SetActorEnabled(true);
            _grabState = GrabState::Cooldown;
            break;
        case GrabState::Cooldown:
            // remainingTime runs down only in this phase, so the duration counts from the end of
            // the pull or miss, not from Activate.
            remainingTime -= dt;
            if (remainingTime <= 0.f) {
                ZEMTDebug::Log("Cooldown Finish");
                _grabState = GrabState::Ready;
            }
            break;
        case GrabState::Ready:
            if (IGrabHook* hook = HookController()) hook->Charge();
            isAlive = false;
            state = EffectState::Inactive;
            break;
    }
}

// Builds the effect on the first call and returns the same one afterwards; the setup keeps
// ownership. Settings are copied at that moment, so fields changed later do not reach the existing
// instance.
IGameEffect* CatGrabEffectSetup::GetEffect() {
    if (!instance) {
        instance = std::make_unique<CatGrabEffect>();
        instance->id = ZEMTFramework::Core::IndexGenerator::GetIndexForType(identifierContainer);
        instance->hitLayers = hitLayers;
        instance->rayDistance = distance;
        instance->duration = effectDuration;
        instance->pullingDuration = pullingDuration;
        instance->hookFlightDuration = hookFlightDuration;
        instance->hitOffset = hitOffset;
        instance->pullingAmplitude = pullingAmplitude;
        instance->pullingCurve = pullingCurve;
    }
    return instance.get();
}

void CatGrabEffectSetup::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                                    const std::string& file) {
    GameEffect::ReadFields(fields, assets, file);
    Fields::Read(fields, "identifierContainer", identifierContainer, file);
    Fields::Read(fields, "icon", icon, file);
    Fields::Read(fields, "effectDuration", effectDuration, file);
    Fields::Read(fields, "pullingDuration", pullingDuration, file);
    Fields::Read(fields, "hookFlightDuration", hookFlightDuration, file);
    Fields::Read(fields, "pullingAmplitude", pullingAmplitude, file);
    Fields::Read(fields, "hitOffset", hitOffset, file);
    Fields::Read(fields, "hitLayers", hitLayers, file);
    Fields::Read(fields, "distance", distance, file);
    if (auto it = fields.find("pullingCurve"); it != fields.end() && !it->is_null()) {
        if (!it->is_array()) throw ContentError(file, "pullingCurve", "expected a list of [t, value] keys");
        for (const auto& key : *it) {
            if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number())
                throw ContentError(file, "pullingCurve", "expected a list of [t, value] keys");
            // Keys are appended in the order of the file without sorting, and Evaluate relies on
            // that order.
            pullingCurve.keys.emplace_back(key[0].get<float>(), key[1].get<float>());
        }
    }
    if (identifierContainer.empty()) throw ContentError(file, "identifierContainer", "an effect needs its identifier");
    // Both lengths are divisors in UpdateLocal. The negated comparison also rejects NaN, which `<=
    // 0` would let through.
    if (!(pullingDuration > 0.f) || !(hookFlightDuration > 0.f))
        throw ContentError(file, "pullingDuration", "the pull and the hook flight must last longer than 0");
}

}  // namespace Gameplay
