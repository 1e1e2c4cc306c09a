#pragma once
// The 2D contacts of one engine. Every fixed step, after the 3D physics step,
// it finds which enabled 2D colliders touch (circles and boxes, x and y of
// the world) and reports the changes: OnTriggerEnter2D/Stay2D/Exit2D when
// either is a trigger, OnCollisionEnter2D/Stay2D/Exit2D otherwise, when a
// dynamic Rigidbody2D moves one side (a kinematic one triggers only). It
// resolves nothing: colliders pass through each other. Like the 3D world it
// dispatches after the step from a snapshot, so a callback may destroy,
// disable or move anything; a collider that leaves sends its exits. Layers
// kept apart by Physics2D::IgnoreLayerCollision never meet.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Fwd.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Collision.h"

namespace engine {

class EngineCore;

class Physics2DWorld {
public:
    explicit Physics2DWorld(EngineCore& engine) : engine_(&engine) {}
    ~Physics2DWorld();
    Physics2DWorld(const Physics2DWorld&) = delete;
    Physics2DWorld& operator=(const Physics2DWorld&) = delete;

    // The world of the running engine, or null.
    static Physics2DWorld* Current();

    void Add(Collider2D& collider);
    // With `sendExits`, the collider's contacts get their exits now.
    void Remove(Collider2D& collider, bool sendExits);
    void Step(float dt);
    std::size_t colliderCount() const { return colliders_.size(); }

private:
    struct Pair {
        Handle<Collider2D> a, b;
        bool trigger = false;
        bool announced = false;  // its enter went out
    };
    struct Event {
        std::uint64_t key = 0;
        ContactPhase phase = ContactPhase::Enter;
        bool trigger = false;
        bool leaving = false;
        Handle<Collider2D> a, b;
        Handle<Rigidbody2D> bodyA, bodyB;
        Collision2D forA, forB;  // colliders, objects and bodies filled at dispatch
    };
    void Dispatch(std::vector<Event>& events);

    EngineCore* engine_;
    std::uint32_t nextId_ = 1;
    std::vector<Handle<Collider2D>> colliders_;  // in joining order
    std::unordered_map<std::uint64_t, Pair> pairs_;
};

}  // namespace engine
