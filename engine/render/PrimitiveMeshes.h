#pragma once
// Triangle meshes for the primitive shapes and for content meshes, with
// normals and texture coordinates, ready to upload.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/Colliders.h"
#include "engine/render-state/MeshFilter.h"

namespace engine::render {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

struct CpuMesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

CpuMesh MakePrimitive(PrimitiveType type);
// A capsule of `radius` whose `height` includes the caps, along y.
CpuMesh MakeCapsule(float radius, float height);
// Flat-shaded (every triangle its own normal); texture coordinates projected
// along each triangle's main axis.
CpuMesh MakeFromMeshData(const MeshData& data);

}  // namespace engine::render
