/*
 * Records which reactions reach the system, by setting flags and storing command parameters in
 * fields. The entity and component flags are only ever set to true here, so they show that a call
 * came at least once, not how often. The component handlers check their argument first, so a
 * refused call throws and leaves the flags as they were.
 */
#include "components/physics/StressTestReactsSystem.h"

#include "core/base/Exceptions.h"
#include "core/base/ZEMTDebug.h"
#include "core/ecs/Entity.h"
#include "core/ecs/World.h"

namespace Components {

using ZEMTFramework::Core::Entity;

void StressTestReactsSystem::AfterEntityInit() {
    if (Entity* owner = GetOwner()) owner->GetOrAddComponent<TestInitComponent>();
}

void StressTestReactsSystem::CommandGlobalReact(const Commands::StressTestGlobalCommand& command) {
    GlobalReact = command.Param;
    GlobalReactRemoved = command.Param;
}

void StressTestReactsSystem::CommandReact(const Commands::StressTestLocalCommand& command) {
    LocalReact = command.Param;
    LocalReactRemoved = command.Param;
}

void StressTestReactsSystem::EntityReact(Entity*, bool isAdded) {
    if (isAdded) EntityAdded = true;
    else EntityRemoved = true;
}

void StressTestReactsSystem::ComponentReact(TestReactComponent* component, bool isAdded) {
    // Holds for removal too: the component must still be alive when its removal is reported.
    if (!component || !component->IsAlive()) throw ZEMTFramework::Core::ZEMTException("Component null or not alive");
    if (isAdded) ReactComponentLocalAdd = true;
    else ReactComponentLocalRemove = true;
}

void StressTestReactsSystem::ComponentReactGlobal(TestReactComponent* component, bool isAdded) {
    if (!component || !component->IsAlive()) throw ZEMTFramework::Core::ZEMTException("Component null or not alive");
    if (isAdded) {
        ReactGlobalAdd = true;
        return;
    }
    // Set before the owner and world checks, so the removal is recorded even when those end the
    // call early.
    ReactGlobalRemove = true;
    Entity* owner = GetOwner();
    ZEMTFramework::Core::World* world = owner ? owner->GetWorld() : nullptr;
    if (!world) return;
    ZEMTFramework::Core::EntitiesFilter* filter = world->GetFilter<TestReactComponent>();
    // Brings the filter up to date first, since the count below is of the whole filter: one
    // remaining match is enough to log the error.
    world->ForceUpdateFilter(filter);
    if (filter->Count() > 0) ZEMTFramework::Core::ZEMTDebug::LogError("in remove component we have problems");
}

void StressTestReactsSystem::ComponentReact(ZEMTFramework::Core::ICounter<void>* component, bool isAdded) {
    // Only null is refused; unlike the TestReactComponent overload, this one does not ask whether
    // the component is alive.
    if (!component) throw ZEMTFramework::Core::ZEMTException("Generic component null");
    if (isAdded) GenericGlobalAdd = true;
    else GenericGlobalRemove = true;
}

void StressTestReactsSystem::ComponentReactLocal(ZEMTFramework::Core::ICounter<void>* component, bool isAdded) {
    if (!component) throw ZEMTFramework::Core::ZEMTException("Generic component null");
    if (isAdded) GenericLocalAdd = true;
    else GenericLocalRemove = true;
}

}  // namespace Components
