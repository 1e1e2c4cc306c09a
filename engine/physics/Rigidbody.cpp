/*
 * Keeps a body's settings and velocities in its own fields and passes them on whenever world_ is
 * set. Setters correct and store a value before pushing it, so a body outside a world still
 * remembers it, while forces and torques given there are dropped. Moves are only recorded, as a
 * flag and a target.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Reads the velocities through the getters, so copying a body that is in a world takes its current
// motion, not the stored one. world_, sim_ and any pending move keep their defaults: the copy
// starts unbound.
Rigidbody::Rigidbody(const Rigidbody& o)
    : Behaviour(o),
      mass_(o.mass_),
      kinematic_(o.kinematic_),
      useGravity_(o.useGravity_),
      drag_(o.drag_),
      angularDrag_(o.angularDrag_),
      constraints_(o.constraints_),
      velocity_(o.velocity()),
      angularVelocity_(o.angularVelocity()) {}

Rigidbody::~Rigidbody() {
    if (world_) world_->Forget(*this);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Bind(*this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->Unbind(*this);
}

void Rigidbody::Push() {
    if (world_) world_->PushBody(*this);
}

void Rigidbody::SetMass(float mass) {
    // Zero, negative and NaN all fail the test and become 1e-4, so the stored mass is above zero.
    mass_ = mass > 0.f ? mass : 1e-4f;
    Push();
}
void Rigidbody::SetIsKinematic(bool value) {
    kinematic_ = value;
    Push();
}
void Rigidbody::SetUseGravity(bool value) {
    useGravity_ = value;
    Push();
}
void Rigidbody::SetDrag(float value) {
    drag_ = value < 0.f ? 0.f : value;
    Push();
}
void Rigidbody::SetAngularDrag(float value) {
    angularDrag_ = value < 0.f ? 0.f : value;
    Push();
}
void Rigidbody::SetConstraints(int value) {
    // Drops bits outside the six axis flags: 3 is stored as 2, since bit 0 belongs to no axis.
    constraints_ = value & RigidbodyConstraints::FreezeAll;
    Push();
}

glm::vec3 Rigidbody::velocity() const { return world_ ? world_->BodyVelocity(*this) : velocity_; }
glm::vec3 Rigidbody::angularVelocity() const { return world_ ? world_->BodyAngularVelocity(*this) : angularVelocity_; }

void Rigidbody::SetVelocity(const glm::vec3& value) {
    velocity_ = value;
    if (world_) world_->SetBodyVelocity(*this, value, false);
}

void Rigidbody::SetAngularVelocity(const glm::vec3& value) {
    angularVelocity_ = value;
    if (world_) world_->SetBodyVelocity(*this, value, true);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (world_) world_->ApplyForce(*this, force, mode, false);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (world_) world_->ApplyForce(*this, torque, mode, true);
}

void Rigidbody::MovePosition(const glm::vec3& position) {
    hasMove_ = true;
    movePosition_ = position;
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
    hasRotate_ = true;
    moveRotation_ = glm::normalize(rotation);
}

bool Rigidbody::IsSleeping() const { return world_ && world_->BodySleeping(*this); }

void Rigidbody::WakeUp() {
    if (world_) world_->WakeBody(*this);
}

}  // namespace engine
