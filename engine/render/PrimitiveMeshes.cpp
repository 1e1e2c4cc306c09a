/*
 * Builds indexed triangle meshes on the CPU. Flat shapes are assembled from AddQuad; round ones
 * come from Revolve, which spins a profile of rings about the y axis, with Sphere supplying the
 * profile for both spheres and capsules and Cylinder adding its two caps. Content meshes take a
 * separate path that gives each triangle its own three vertices. The functions share no state and
 * return a fresh mesh on each call.
 */
#include "engine/render/PrimitiveMeshes.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine::render {
namespace {

// `right` and `up` are half-extents, so the quad measures twice their lengths. Their cross product
// is the facing direction, and the triangles wind counter-clockwise seen from that side; swapping
// or negating one vector turns the quad over.
void AddQuad(CpuMesh& m, glm::vec3 center, glm::vec3 right, glm::vec3 up) {
    const glm::vec3 normal = glm::normalize(glm::cross(right, up));
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    m.vertices.push_back({center - right - up, normal, {0, 0}});
    m.vertices.push_back({center + right - up, normal, {1, 0}});
    m.vertices.push_back({center + right + up, normal, {1, 1}});
    m.vertices.push_back({center - right + up, normal, {0, 1}});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

// Each pair of vectors is chosen so that right x up points out of the cube: for the first face (0,
// 0, -h) x (0, h, 0) = (h * h, 0, 0), which is +x.
CpuMesh Cube() {
    CpuMesh m;
    const float h = 0.5f;
    AddQuad(m, {h, 0, 0}, {0, 0, -h}, {0, h, 0});
    AddQuad(m, {-h, 0, 0}, {0, 0, h}, {0, h, 0});
    AddQuad(m, {0, h, 0}, {h, 0, 0}, {0, 0, -h});
    AddQuad(m, {0, -h, 0}, {h, 0, 0}, {0, 0, h});
    AddQuad(m, {0, 0, h}, {h, 0, 0}, {0, h, 0});
    AddQuad(m, {0, 0, -h}, {-h, 0, 0}, {0, h, 0});
    return m;
}

// Rings of a surface of revolution about y: radius and height per ring.
CpuMesh Revolve(const std::vector<glm::vec2>& profile, const std::vector<glm::vec2>& normals, int segments) {
    CpuMesh m;
    const int rings = static_cast<int>(profile.size());
    for (int r = 0; r < rings; ++r) {
        // The last column repeats the first position with u = 1 instead of 0; sharing those
        // vertices would squeeze the whole texture backwards into the last segment.
        for (int s = 0; s <= segments; ++s) {
            const float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec3 dir(std::cos(a), 0.f, std::sin(a));
            const glm::vec3 pos = dir * profile[r].x + glm::vec3(0, profile[r].y, 0);
            glm::vec3 n = dir * normals[r].x + glm::vec3(0, normals[r].y, 0);
            if (glm::length(n) > 0.f) n = glm::normalize(n);
            m.vertices.push_back({pos, n, {static_cast<float>(s) / segments, static_cast<float>(r) / (rings - 1)}});
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (int r = 0; r + 1 < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // a and b are neighbours on ring r, c and d the ones above them. With 24 segments a
            // row has 25 vertices, so r = 1, s = 2 gives a = 27, b = 28, c = 52, d = 53.
            const std::uint32_t a = r * row + s, b = a + 1, c = a + row, d = c + 1;
            for (std::uint32_t i : {a, c, b, b, c, d}) m.indices.push_back(i);
        }
    return m;
}

// A sphere, or a capsule when the equator ring is pulled apart by
// 2 x `halfCylinder`.
CpuMesh Sphere(float radius, float halfCylinder, int rings) {
    std::vector<glm::vec2> profile, normals;
    for (int r = 0; r <= rings; ++r) {
        // phi runs from -90 degrees at the bottom pole to +90 at the top, the order Revolve needs.
        const float phi = glm::pi<float>() * static_cast<float>(r) / rings - glm::half_pi<float>();
        const glm::vec2 p(radius * std::cos(phi), radius * std::sin(phi));
        const glm::vec2 n(std::cos(phi), std::sin(phi));
        // The equator, r = 8 of 16, exists as a ring only when `rings` is even. A capsule emits it
        // twice, lowered here and raised below, and the strip between the two is the straight
        // wall. A sphere emits it once, since a second ring at the same height would add only
        // empty triangles.
        if (2 * r == rings) {
            profile.emplace_back(p.x, p.y - halfCylinder);
            normals.push_back(n);
            if (halfCylinder <= 0.f) continue;
        }
        profile.emplace_back(p.x, p.y + (2 * r < rings ? -halfCylinder : halfCylinder));
        normals.push_back(n);
    }
    return Revolve(profile, normals, 24);
}

CpuMesh Cylinder() {
    // Radius 0.5 and y from -1 to 1, so the height is 2. The purely radial normals shade the wall
    // as round.
    CpuMesh m = Revolve({{0.5f, -1.f}, {0.5f, 1.f}}, {{1, 0}, {1, 0}}, 24);
    // The caps have their own rim vertices because their normals point along y, not outwards as on
    // the wall. Using the same 24 steps makes the rims coincide.
    for (float y : {-1.f, 1.f}) {
        const auto center = static_cast<std::uint32_t>(m.vertices.size());
        const glm::vec3 n(0, y, 0);
        m.vertices.push_back({{0, y, 0}, n, {0.5f, 0.5f}});
        for (int s = 0; s <= 24; ++s) {
            const float a = glm::two_pi<float>() * s / 24.f;
            m.vertices.push_back({{0.5f * std::cos(a), y, 0.5f * std::sin(a)},
                                  n,
                                  {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}});
        }
        for (std::uint32_t s = 0; s < 24; ++s)
            for (std::uint32_t i : {center, center + 1 + s, center + 2 + s}) m.indices.push_back(i);
    }
    return m;
}

}  // namespace

// Half the height less one cap is half the straight part: radius 0.5 and height 2 give 0.5. A
// height below twice the radius is clamped to 0 and yields a plain sphere of that radius.
CpuMesh MakeCapsule(float radius, float height) { return Sphere(radius, std::max(0.f, height * 0.5f - radius), 16); }

CpuMesh MakePrimitive(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube: return Cube();
        case PrimitiveType::Sphere: return Sphere(0.5f, 0.f, 16);
        case PrimitiveType::Capsule: return MakeCapsule(0.5f, 2.f);
        case PrimitiveType::Cylinder: return Cylinder();
        case PrimitiveType::Plane: {
            CpuMesh m;
            // A 10 x 10 square facing +y.
            AddQuad(m, {0, 0, 0}, {5, 0, 0}, {0, 0, -5});
            return m;
        }
        case PrimitiveType::Quad: {
            CpuMesh m;
            // A unit square facing -z, because `right` points along -x.
            AddQuad(m, {0, 0, 0}, {-0.5f, 0, 0}, {0, 0.5f, 0});
            return m;
        }
    }
    return Cube();
}

CpuMesh MakeFromMeshData(const MeshData& data) {
    CpuMesh m;
    m.vertices.reserve(data.triangles.size());
    // Leftover indices that do not complete a triangle are ignored.
    for (std::size_t t = 0; t + 2 < data.triangles.size(); t += 3) {
        const glm::vec3 a = data.vertices[data.triangles[t]];
        const glm::vec3 b = data.vertices[data.triangles[t + 1]];
        const glm::vec3 c = data.vertices[data.triangles[t + 2]];
        glm::vec3 n = glm::cross(b - a, c - a);
        // A triangle without area has no direction, and normalizing its zero cross product would
        // give NaN; it gets an upward normal instead.
        n = glm::length(n) > 0.f ? glm::normalize(n) : glm::vec3(0, 1, 0);
        const glm::vec3 an = glm::abs(n);
        // Drops the axis the normal leans on most, so the texture is stretched least; ties prefer
        // y, then x. A floor with normal (0, 1, 0) uses (x, z), a wall with normal (1, 0, 0) uses
        // (z, y). One texture unit equals one mesh unit.
        auto uv = [&](const glm::vec3& p) {
            if (an.y >= an.x && an.y >= an.z) return glm::vec2(p.x, p.z);
            if (an.x >= an.z) return glm::vec2(p.z, p.y);
            return glm::vec2(p.x, p.y);
        };
        for (const glm::vec3& p : {a, b, c}) {
            m.indices.push_back(static_cast<std::uint32_t>(m.vertices.size()));
            m.vertices.push_back({p, n, uv(p)});
        }
    }
    return m;
}

}  // namespace engine::render
