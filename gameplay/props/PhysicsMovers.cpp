/*
 * Moves obstacles in fixed steps. PhysicsObjectMove computes its place from a timer and swaps its
 * two ends after each trip. PhysicsMovementController sets a velocity toward the current waypoint
 * instead, and Advance picks the next; at the stop point StopRoutine takes over, and isStopped
 * holds FixedUpdate off until it ends.
 */
#include "gameplay/props/PhysicsMovers.h"

#include <algorithm>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/base/Time.h"
#include "engine/physics/Rigidbody.h"

namespace Parkour {

// Speeds up in the first half and slows down in the second: 0.25 gives 0.125 and 0.75 gives 0.875.
float PhysicsObjectMove::Ease(float t) {
    const float e = t < 0.5f ? 2.f * t * t : 1.f - (2.f - 2.f * t) * (2.f - 2.f * t) / 2.f;
    return std::clamp(e, 0.f, 1.f);
}

void PhysicsObjectMove::Start() {
    if (!rb) rb = GetComponent<engine::Rigidbody>();
    startPos = transform()->position();
    const float length = glm::length(moveAxis);
    // The axis is normalized, so moveDistance alone sets the length of the trip; a zero axis
    // leaves the object in place.
    targetPos = length > 0.f ? startPos + moveAxis / length * moveDistance : startPos;
}

void PhysicsObjectMove::FixedUpdate() {
    timer += engine::Time::fixedDeltaTime();
    const float t = moveTime > 0.f ? timer / moveTime : 1.f;
    const glm::vec3 at = startPos + (targetPos - startPos) * Ease(t);
    if (engine::Rigidbody* body = rb.Get()) body->MovePosition(at);
    else transform()->SetPosition(at);
    if (timer >= moveTime) {
        std::swap(startPos, targetPos);
        movingForward = !movingForward;
        timer = 0.f;
    }
}

void PhysicsObjectMove::RemapReferences(const engine::CloneMap& map) { rb = map.Map(rb.Get()); }

void PhysicsMovementController::Start() {
    if (!rb) rb = GetComponent<engine::Rigidbody>();
    if (engine::Rigidbody* body = rb.Get())
        body->SetConstraints(engine::RigidbodyConstraints::FreezePositionY |
                             engine::RigidbodyConstraints::FreezeRotation);
}

// Wraps from the last waypoint to the first; the empty case avoids a modulo by zero.
void PhysicsMovementController::Advance() {
    currentWaypointIndex = waypoints.empty() ? 0 : (currentWaypointIndex + 1) % int(waypoints.size());
}

void PhysicsMovementController::FixedUpdate() {
    engine::Rigidbody* body = rb.Get();
    if (waypoints.empty() || isStopped || !body) return;
    const engine::Transform* waypoint = waypoints[std::size_t(currentWaypointIndex)].Get();
    if (!waypoint) return;
    const glm::vec3 toWaypoint = waypoint->position() - transform()->position();
    const float d = glm::length(toWaypoint);
    const glm::vec3 direction = d < 1e-5f ? glm::vec3(0.f) : toWaypoint / d;

    if (currentWaypointIndex == stopPointIndex) {
        // Set before the stopping test, since StopRoutine clears it again.
        if (d < brakingDistance) isStopping = true;
        if (d < stoppingDistance) {
            StopRoutine().Forget();
            return;
        }
    } else if (d < stoppingDistance) {
        Advance();
        return;
    }
    float factor = 1.f;
    if (isStopping) {
        // The speed falls with the distance: with a braking distance of 2, 1 away gives factor
        // 0.5, and 0.5 away gives 0.25, so the body still moves when it reaches the default
        // stoppingDistance.
        const float k = (brakingDistance - d) / brakingDistance;
        factor = k < 0.f ? 1.f : 1.f - std::min(k, 1.f);
    }
    body->SetVelocity(direction * factor * speed);
    if (glm::length(direction) > 0.f) {
        const glm::quat facing = glm::quatLookAt(-direction, glm::vec3(0, 1, 0));
        body->MoveRotation(glm::slerp(transform()->rotation(), facing,
                                      std::clamp(engine::Time::fixedDeltaTime() * rotationSpeed, 0.f, 1.f)));
    }
}

engine::Task<> PhysicsMovementController::StopRoutine() {
    isStopping = false;
    isStopped = true;
    // FixedUpdate sets no velocity during the stop, so the drag can slow the body down.
    if (engine::Rigidbody* body = rb.Get()) body->SetDrag(brakeForce);
    co_await engine::Delay(stopDuration);
    if (engine::Rigidbody* body = rb.Get()) body->SetDrag(0.f);
    isStopped = false;
    // Without this step the body would still be within stoppingDistance of the stop point and
    // would stop again at once.
    Advance();
}

void PhysicsMovementController::RemapReferences(const engine::CloneMap& map) {
    rb = map.Map(rb.Get());
    for (auto& w : waypoints) w = map.Map(w.Get());
}

}  // namespace Parkour
