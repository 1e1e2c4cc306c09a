// Where the world meets the neighbouring subsystems: the update loop, the
// built-in systems of "WorldService" and "Strategies Controller", and the
// request processors. Each hook is the one place its subsystem fills in.
#include "core/ecs/Ecs.h"

#include "core/base/IDisposable.h"
#include "core/types/IStrategiesPartAssembly.h"
#include "core/types/IWorldServiceAssembly.h"
#include "core/update/GlobalUpdateSystem.h"

namespace ZEMTFramework::Core {

// Constructs the world's GlobalUpdateSystem and subscribes
// ProcessDirtyEntities to its FinishUpdate, then the fast part's slot.
void World::ConnectUpdateSystem() {
    globalUpdateSystem = std::make_shared<GlobalUpdateSystem>();
    globalUpdateSystem->FinishUpdate.Subscribe([this] { ProcessDirtyEntities(); });
    globalUpdateSystem->FinishUpdate.Subscribe([this] {
        if (fastFinishUpdate) fastFinishUpdate();
    });
}

// Hands the system to the update hub, which tests each update interface.
void World::RegisterUpdatable(ISystem* system, bool add) {
    if (globalUpdateSystem) globalUpdateSystem->Register(system, add);
}

// Nothing drives a disposed world: its modules are emptied, and code still
// waiting on its jobs or queued actions unwinds instead of waiting forever.
void World::DisposeUpdateSystem() {
    if (!globalUpdateSystem) return;
    globalUpdateSystem->Dispose();
    globalUpdateSystem->GetExecuteInUpdate().Cancel();
}

// Disposes and forgets the world's request processors.
void World::DisposeRequestProcessors() {
    std::vector<IRequestProvider<>*> providers(requestProcessors.begin(), requestProcessors.end());
    requestProcessors.clear();
    for (IRequestProvider<>* p : providers)
        if (auto* disposable = dynamic_cast<IDisposable*>(p)) disposable->Dispose();
}

// The built-in systems come from the registered assembly.
void World::AddWorldServiceParts(Entity* worldService) {
    if (IWorldServiceAssembly* assembly = IWorldServiceAssembly::Registered())
        assembly->AddWorldServiceParts(*this, *worldService);
}

// StrategiesMainServiceSystem and StateUpdateSystem, from the registered assembly.
void World::AddStrategiesPart(Entity* strategies) {
    if (IStrategiesPartAssembly* assembly = IStrategiesPartAssembly::Registered())
        assembly->AddStrategiesPart(*this, *strategies);
}

}  // namespace ZEMTFramework::Core
