// libFuzzer target over applying a decoded entity snapshot to a world: the
// rebuild of a new entity, its initialisation, a second snapshot of it, and
// the load onto an existing, initialised entity. Input that decodes may still
// be refused with an exception (a component record that does not decode, a
// system the factory does not know); never a crash, a hang, a leak or a
// sanitizer report.
//
// Built by tests/fuzz/system/CMakeLists.txt (ZEMT_FUZZ, clang); the
// extension keeps it out of the test build.
#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <string>

#include "components/base/PlayerPointsComponent.h"
#include "core/base/ZEMTDebug.h"
#include "core/ecs/Ecs.h"
#include "core/ecs/EntityManager.h"
#include "engine/base/Log.h"
#include "engine/driver/Engine.h"
#include "serialization/containers/EntityResolver.h"
#include "serialization/entities/EntitySerializeExtentions.h"
#include "serialization/wire/MessagePackSerializer.h"
#include "tests/fuzz/QuietDebug.h"

using namespace ZEMTFramework::Core;
using ZEMTFramework::Serialize::MessagePackSerializer;

namespace {

void Apply(const EntityResolver& snapshot) {
    World* world = EntityManager::Default();
    try {
        Entity* rebuilt = EntitySerializeExtentions::GetEntityFromResolver(snapshot, 0, true);
        rebuilt->Init();
        world->ProcessDirtyEntities();
        // What was rebuilt packs and encodes again.
        MessagePackSerializer::Serialize(EntityResolver{}.GetEntityResolver(*rebuilt));
        rebuilt->Dispose();
        world->ProcessDirtyEntities();
    } catch (const std::exception&) {
    }
    try {
        Entity* existing = Entity::Get(world, "Existing");
        existing->AddComponent<Components::PlayerPointsComponent>();
        existing->Init();
        EntitySerializeExtentions::LoadEntityFromResolver(existing, snapshot);
        world->ProcessDirtyEntities();
        existing->Dispose();
        world->ProcessDirtyEntities();
    } catch (const std::exception&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    static engine::Engine* e = new engine::Engine();
    (void)e;
    ZEMTDebug::Init(std::make_shared<FuzzSupport::QuietDebug>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EntityResolver snapshot;
    try {
        snapshot = MessagePackSerializer::Deserialize<EntityResolver>(std::span<const std::uint8_t>(data, size));
    } catch (const std::exception&) {
        return 0;
    }
    // A fresh manager for every input, so one input's damage cannot hide in
    // the next one's world.
    EntityManager::RecreateInstance();
    Apply(snapshot);
    EntityManager::DestroyOwnedInstance();
    return 0;
}
