#pragma once
// The navigation of one engine: the baked navigation mesh, its queries and
// the crowd that moves the enabled agents in the fixed step. NavMesh and
// NavMeshAgent talk to it; the navigation library stays in the .cpp files.
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

class Engine;

class NavMeshWorld {
public:
    explicit NavMeshWorld(Engine& engine);
    ~NavMeshWorld();
    NavMeshWorld(const NavMeshWorld&) = delete;
    NavMeshWorld& operator=(const NavMeshWorld&) = delete;

    static NavMeshWorld* Current();

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
