/*
 * Keeps the engine pointer behind an Impl defined here; Current goes through the current engine
 * and is null when there is none.
 */
#include "engine/NavMeshWorld.h"

#include "engine/Engine.h"

namespace engine {

struct NavMeshWorld::Impl {
    Engine* engine = nullptr;
};

NavMeshWorld::NavMeshWorld(Engine& engine) : impl_(std::make_unique<Impl>()) { impl_->engine = &engine; }
NavMeshWorld::~NavMeshWorld() = default;

NavMeshWorld* NavMeshWorld::Current() {
    Engine* engine = Engine::Current();
    return engine ? engine->navigation() : nullptr;
}

}  // namespace engine
