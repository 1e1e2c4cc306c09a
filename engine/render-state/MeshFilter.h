#pragma once
// The shape a Renderer on the same object draws: one of the primitive shapes
// or a content mesh. Without a MeshFilter a renderer draws the shape of its
// object's collider (a box, sphere, capsule or mesh collider), as the
// primitives the editor makes carry a matching collider.
#include <memory>
#include <optional>

#include "engine/physics/Colliders.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Unit sizes: a cube of side 1, a sphere of diameter 1, a capsule and a
// cylinder 2 high and 1 across (along y), a plane 10 x 10 facing +y, a quad
// 1 x 1 facing -z.
enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

class MeshFilter : public Component {
public:
    std::optional<PrimitiveType> primitive;
    // Used when no primitive is set.
    std::shared_ptr<const MeshData> mesh;
};

}  // namespace engine
