/*
 * StartRotation raises a flag that a delayed task drops, and Update turns the propeller while it
 * is up.
 */
#include "gameplay/props/Propeller.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/base/Time.h"

namespace Parkour {

void PropellerRotation::StartRotation() {
    // A second task would overlap the first, whose end would cut the later spin short.
    if (isRotating) return;
    RotateFor().Forget();
}

engine::Task<> PropellerRotation::RotateFor() {
    isRotating = true;
    co_await engine::Delay(rotationDuration);
    isRotating = false;
}

void PropellerRotation::Update() {
    if (!isRotating) return;
    // 1000 degrees per second over 0.02 seconds is 20 degrees.
    const float degrees = rotationSpeed * engine::Time::deltaTime();
    transform()->Rotate(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)));
}

void PropellerStart::OnTriggerEnter(engine::Component& other) {
    if (!other.gameObject()->CompareTag(PlayerTag)) return;
    if (PropellerRotation* p = propeller.Get()) p->StartRotation();
}

}  // namespace Parkour
