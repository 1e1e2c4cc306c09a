/*
 * Turns JSON into a shared, read-only triangle mesh, or throws naming the source and the field at
 * fault. Sizes are checked before anything is allocated, and vertices are read before triangles
 * because each index is checked against the finished vertex list.
 */
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/physics/Colliders.h"

namespace engine {

std::shared_ptr<const MeshData> MeshData::FromJson(const nlohmann::json& j, const std::string& where) {
    auto bad = [&](const char* field, const std::string& what) {
        throw std::runtime_error(where + ": field \"" + field + "\" " + what);
    };
    if (!j.is_object()) throw std::runtime_error(where + ": a mesh must be a JSON object");
    if (!j.contains("vertices") || !j.at("vertices").is_array()) bad("vertices", "must be an array of [x, y, z]");
    if (!j.contains("triangles") || !j.at("triangles").is_array()) bad("triangles", "must be an array of indices");
    const auto& vs = j.at("vertices");
    const auto& ts = j.at("triangles");
    // Seven indices leave a remainder of 1 and are refused; an empty list passes.
    if (ts.size() % 3 != 0) bad("triangles", "must hold three indices a triangle");
    if (ts.size() / 3 > kMaxTriangles)
        bad("triangles", "holds " + std::to_string(ts.size() / 3) + " triangles, more than the " +
                             std::to_string(kMaxTriangles) + " a mesh collider may have");
    auto mesh = std::make_shared<MeshData>();
    mesh->vertices.reserve(vs.size());
    for (const auto& v : vs) {
        if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
            bad("vertices", "must be an array of [x, y, z]");
        mesh->vertices.emplace_back(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
    }
    mesh->triangles.reserve(ts.size());
    for (const auto& t : ts) {
        // A non-negative number may be held as signed or unsigned, so both are accepted. Negatives
        // must stop here, since the unsigned read below would wrap them.
        if (!t.is_number_unsigned() && !(t.is_number_integer() && t.get<long long>() >= 0))
            bad("triangles", "must hold non-negative integers");
        const auto index = t.get<unsigned long long>();
        // Compared at full width before narrowing: 4294967296 cast to 32 bits would become 0 and
        // look valid.
        if (index >= mesh->vertices.size())
            bad("triangles", "has index " + std::to_string(index) + " past the vertices");
        mesh->triangles.push_back(static_cast<std::uint32_t>(index));
    }
    return mesh;
}

}  // namespace engine
