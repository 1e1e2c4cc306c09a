#pragma once
// Collider components. A 3D collider is in the physics world of the running
// engine while it is enabled and active (queries see it at once, contacts
// count from the next step), follows its transform, and reports contacts to
// the behaviours of its object (see Physics.h). A collider without a shape (the plain Collider) stays out of
// the world; code may still send contacts with it through
// Scene::SendTrigger/SendCollision. The 2D kinds are detected, not
// simulated: see Physics2DWorld.h.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/Fwd.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace detail {
struct PhysicsEntry;
}

// An axis-aligned box in world space.
struct Bounds {
    glm::vec3 center{0.f};
    glm::vec3 extents{0.f};  // half the size
    glm::vec3 size() const { return extents * 2.f; }
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    bool Contains(const glm::vec3& p) const;
    bool Intersects(const Bounds& other) const;
};

class Collider : public Behaviour {
public:
    enum class Shape { None, Box, Sphere, Capsule, Mesh, Character };

    Collider() = default;
    // A copy has the settings, not the place in the world.
    Collider(const Collider& other) : Behaviour(other), isTrigger_(other.isTrigger_), center_(other.center_) {}
    ~Collider() override;

    // The settings are set through setters so the physics world hears of
    // each change and its next sync or query visits only what changed.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);
    const glm::vec3& center() const { return center_; }  // local offset of the shape
    void SetCenter(const glm::vec3& value);

    virtual Shape shape() const { return Shape::None; }
    // World bounds; empty (zero extents at the position) outside the world.
    Bounds bounds() const;
    // The rigid body that moves this collider (on its object or above), or null.
    Rigidbody* attachedRigidbody() const;
    bool inPhysicsWorld() const { return entry_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The shape's own settings changed: the world builds it anew if needed.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class CharacterController;
    PhysicsWorld* world_ = nullptr;
    detail::PhysicsEntry* entry_ = nullptr;
    bool isTrigger_ = false;
    glm::vec3 center_{0.f};
};

class BoxCollider : public Collider {
public:
    const glm::vec3& size() const { return size_; }
    void SetSize(const glm::vec3& value) {
        size_ = value;
        ShapeChanged();
    }
    Shape shape() const override { return Shape::Box; }

private:
    glm::vec3 size_{1.f};
};

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float value) {
        radius_ = value;
        ShapeChanged();
    }
    Shape shape() const override { return Shape::Sphere; }

private:
    float radius_ = 0.5f;
};

// A capsule along the local axis `direction` (0 x, 1 y, 2 z); `height`
// includes the two caps.
class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float value) {
        radius_ = value;
        ShapeChanged();
    }
    float height() const { return height_; }
    void SetHeight(float value) {
        height_ = value;
        ShapeChanged();
    }
    int direction() const { return direction_; }
    void SetDirection(int value) {
        direction_ = value;
        ShapeChanged();
    }
    Shape shape() const override { return Shape::Capsule; }

private:
    float radius_ = 0.5f;
    float height_ = 2.f;
    int direction_ = 1;
};

// Triangles from content, for static geometry (a moving mesh collider is
// moved as a whole but never simulated).
struct MeshData {
    static constexpr std::size_t kMaxTriangles = 200000;
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> triangles;  // three indices a triangle

    // {"vertices": [[x, y, z], ...], "triangles": [i0, i1, i2, ...]}. Bad
    // content (indices out of range, more than kMaxTriangles triangles)
    // throws std::runtime_error naming `where` and the field.
    static std::shared_ptr<const MeshData> FromJson(const nlohmann::json& json, const std::string& where);
    std::size_t triangleCount() const { return triangles.size() / 3; }
};

class MeshCollider : public Collider {
public:
    const std::shared_ptr<const MeshData>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const MeshData> value) {
        mesh_ = std::move(value);
        ShapeChanged();
    }
    Shape shape() const override { return mesh_ && mesh_->triangleCount() > 0 ? Shape::Mesh : Shape::None; }

private:
    std::shared_ptr<const MeshData> mesh_;
};

// A 2D collider (world x and y). While enabled it answers the Physics2D
// queries and meets the other 2D colliders in the 2D step (see
// Physics2DWorld.h): contacts need a Rigidbody2D on one side.
class Collider2D : public Behaviour {
public:
    Collider2D() = default;
    // A copy has the settings, not the place in the world.
    Collider2D(const Collider2D& other) : Behaviour(other), isTrigger(other.isTrigger), offset(other.offset) {}
    ~Collider2D() override;

    bool isTrigger = false;
    glm::vec2 offset{0.f};
    // Whether the collider touches the circle (world x and y).
    virtual bool OverlapsCircle(const glm::vec2& /*point*/, float /*radius*/) const { return false; }
    // The world centre of the shape.
    glm::vec2 worldCenter() const;
    // The nearest enabled Rigidbody2D at or above its object, or null.
    Rigidbody2D* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2DWorld;
    Physics2DWorld* world_ = nullptr;
    std::uint32_t id_ = 0;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    bool OverlapsCircle(const glm::vec2& point, float r) const override;
    float worldRadius() const;
};

// An axis-aligned box in the x/y plane (the object's rotation is not used).
class BoxCollider2D : public Collider2D {
public:
    glm::vec2 size{1.f};
    bool OverlapsCircle(const glm::vec2& point, float r) const override;
    glm::vec2 worldHalfSize() const;
};

// What a 2D contact reports to each side.
struct Collision2D {
    Collider2D* collider = nullptr;       // the other object's collider
    Collider2D* otherCollider = nullptr;  // the receiver's own collider
    GameObject* gameObject = nullptr;     // the other object
    Rigidbody2D* rigidbody = nullptr;     // the body moving the other collider, if any
    glm::vec2 relativeVelocity{0.f};      // the other's minus the receiver's
    glm::vec2 normal{0.f};                // towards the receiver
    std::vector<glm::vec2> contacts;
};

}  // namespace engine
