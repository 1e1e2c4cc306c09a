/*
 * Turns JSON component descriptions into configured physics components by registering one builder
 * per type name with the ComponentRegistry. Each builder's callback receives a component and its
 * JSON object and overwrites just the settings it finds there, so absent fields keep the
 * component's own defaults. Settings behind setters are read into a copy and handed back through
 * the setter, while public members are read in place. The 3D and the 2D colliders each have a
 * helper for their shared fields, which runs before the shape's own fields.
 */
#include "engine/physics/PhysicsContent.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ContentFields.h"
#include "engine/scene/Prefab.h"

namespace engine {
namespace {

using nlohmann::json;
// The plain fields and points are the content fields; physics adds flat points.
using ContentFields::Read;

// Joins the imported Read overloads, so callers use one name for each field type. An absent field
// leaves `out` as it was; a present one of the wrong form throws, and `out` is untouched then too.
void Read(const json& j, const char* field, glm::vec2& out) {
    if (!j.contains(field)) return;
    const json& v = j.at(field);
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        throw std::runtime_error(std::string("field \"") + field + "\" must be an array of 2 numbers");
    out = {v[0].get<float>(), v[1].get<float>()};
}

// A setting kept behind a setter: read over its current value and set back.
template <class T, class Set>
void ReadColliderSetting(const json& j, const char* field, T value, Set set) {
    // Without the field the setter is not called at all, so whatever it triggers is avoided for
    // defaults.
    if (!j.contains(field)) return;
    Read(j, field, value);
    set(value);
}

void ReadCollider2D(Collider2D& c, const json& j) {
    Read(j, "isTrigger", c.isTrigger);
    Read(j, "offset", c.offset);
}

void ReadCollider(Collider& c, const json& j) {
    // The type of the current value picks the Read overload: a bool here, a point for the centre
    // below.
    ReadColliderSetting(j, "isTrigger", c.isTrigger(), [&](bool v) { c.SetIsTrigger(v); });
    ReadColliderSetting(j, "center", c.center(), [&](const glm::vec3& v) { c.SetCenter(v); });
}

}  // namespace

void RegisterPhysicsContent() {
    const auto add = [](std::string type, ComponentRegistry::Builder builder) {
        ComponentRegistry::RegisterEngineType(std::move(type), std::move(builder));
    };
    add("BoxCollider", ComponentRegistry::MakeBuilder<BoxCollider>([](BoxCollider& c, const json& j) {
            ReadCollider(c, j);
            ReadColliderSetting(j, "size", c.size(), [&](const glm::vec3& v) { c.SetSize(v); });
        }));
    add("SphereCollider", ComponentRegistry::MakeBuilder<SphereCollider>([](SphereCollider& c, const json& j) {
            ReadCollider(c, j);
            ReadColliderSetting(j, "radius", c.radius(), [&](float v) { c.SetRadius(v); });
        }));
    add("CapsuleCollider", ComponentRegistry::MakeBuilder<CapsuleCollider>([](CapsuleCollider& c, const json& j) {
            ReadCollider(c, j);
            ReadColliderSetting(j, "radius", c.radius(), [&](float v) { c.SetRadius(v); });
            ReadColliderSetting(j, "height", c.height(), [&](float v) { c.SetHeight(v); });
            // Read as a number and cut to an integer, so 1.9 becomes 1. Values outside 0 to 2 are
            // clamped later, when the shape is measured.
            ReadColliderSetting(j, "direction", float(c.direction()), [&](float v) { c.SetDirection(int(v)); });
        }));
    add("MeshCollider", ComponentRegistry::MakeBuilder<MeshCollider>([](MeshCollider& c, const json& j) {
            ReadCollider(c, j);
            c.SetMesh(MeshData::FromJson(j, "mesh"));
        }));
    add("Rigidbody", ComponentRegistry::MakeBuilder<Rigidbody>([](Rigidbody& body, const json& j) {
            // The locals start from the body's current values, since all four setters run below
            // even for fields the JSON lacks. All reads come before the first setter, so a read
            // that throws leaves the body unchanged.
            float mass = body.mass(), drag = body.drag();
            bool kinematic = body.isKinematic(), gravity = body.useGravity();
            Read(j, "mass", mass);
            Read(j, "drag", drag);
            Read(j, "isKinematic", kinematic);
            Read(j, "useGravity", gravity);
            body.SetMass(mass);
            body.SetDrag(drag);
            body.SetIsKinematic(kinematic);
            body.SetUseGravity(gravity);
        }));
    add("CharacterController",
        ComponentRegistry::MakeBuilder<CharacterController>([](CharacterController& c, const json& j) {
            ReadCollider(c, j);
            ReadColliderSetting(j, "height", c.height(), [&](float v) { c.SetHeight(v); });
            ReadColliderSetting(j, "radius", c.radius(), [&](float v) { c.SetRadius(v); });
            // These three are public members, so they are read straight into the component, unlike
            // height and radius above.
            Read(j, "slopeLimit", c.slopeLimit);
            Read(j, "stepOffset", c.stepOffset);
            Read(j, "skinWidth", c.skinWidth);
        }));
    add("CircleCollider2D", ComponentRegistry::MakeBuilder<CircleCollider2D>([](CircleCollider2D& c, const json& j) {
            ReadCollider2D(c, j);
            Read(j, "radius", c.radius);
        }));
    add("BoxCollider2D", ComponentRegistry::MakeBuilder<BoxCollider2D>([](BoxCollider2D& c, const json& j) {
            ReadCollider2D(c, j);
            Read(j, "size", c.size);
        }));
    add("Rigidbody2D", ComponentRegistry::MakeBuilder<Rigidbody2D>(
                           [](Rigidbody2D& body, const json& j) { Read(j, "isKinematic", body.isKinematic); }));
}

}  // namespace engine
