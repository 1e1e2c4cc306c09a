/*
 * Declares a test system that takes reactions by two routes. Commands, entity changes and requests
 * reach it through the overridden interface methods, while the component reactions are plain
 * methods a test calls itself. The outcome is kept in public flags, so a test triggers something
 * and then reads the matching flag on this same instance.
 */
#pragma once
// The framework's self-test system: its flags record which kinds of reaction
// reached it (global and local commands, entity arrival and departure,
// requests, component reactions).
#include "commands/bus/CommandInterfaces.h"
#include "commands/bus/RequestProvider.h"
#include "commands/records/StressTestCommands.h"
#include "components/physics/StressTestComponents.h"
#include "core/base/Guid.h"
#include "core/base/Markers.h"
#include "core/ecs/BaseSystem.h"
#include "core/types/EntityInterfaces.h"

namespace Components {

ZEMT_DOC(Doc::Test, Doc::Debug, "reacts to commands in the stress test")
ZEMT_SYSTEM
class StressTestReactsSystem
    : public ZEMTFramework::Core::BaseSystem,
      public ZEMTFramework::Core::IReactEntity,
      public ZEMTFramework::Core::IAfterEntityInit,
      public ZEMTFramework::Core::IReactCommand<Commands::StressTestLocalCommand>,
      public ZEMTFramework::Core::IReactGlobalCommand<Commands::StressTestGlobalCommand>,
      public ZEMTFramework::Core::IRequestProvider<Commands::StressTestGlobalCommand>,
      public ZEMTFramework::Core::IRequestProvider<StressTestReactsSystem*, Commands::StressTestGlobalCommand> {
public:
    bool ReactGlobalAdd = false;
    bool ReactGlobalRemove = false;
    bool ReactComponentLocalAdd = false;
    bool ReactComponentLocalRemove = false;
    bool GenericGlobalAdd = false;
    bool GenericGlobalRemove = false;
    bool GenericLocalAdd = false;
    bool GenericLocalRemove = false;
    bool EntityAdded = false;
    bool EntityRemoved = false;
    bool GlobalReact = false;
    // Starts true, unlike GlobalReact, so finding it true proves nothing by itself;
    // LocalReactRemoved starts the same way.
    bool GlobalReactRemoved = true;
    bool LocalReact = false;
    bool LocalReactRemoved = true;

    void InitSystem() override {}
    void AfterEntityInit() override;
    void CommandGlobalReact(const Commands::StressTestGlobalCommand& command) override;
    void CommandReact(const Commands::StressTestLocalCommand& command) override;
    void EntityReact(ZEMTFramework::Core::Entity* entity, bool isAdded) override;
    // Built anew for each request and returned by value, so the asker holds its own copy.
    Commands::StressTestGlobalCommand Request() override { return Commands::StressTestGlobalCommand{.Param = true}; }
    // Ignores the content of the command and answers with this system itself; the pointer passes
    // no ownership.
    StressTestReactsSystem* Request(const Commands::StressTestGlobalCommand&) override { return this; }
    ZEMTFramework::Core::Guid ListenerGuid() const { return GetSystemGuid(); }

    // Component reactions, called by hand (nothing notifies them). A null
    // component is refused with an exception.
    void ComponentReact(TestReactComponent* component, bool isAdded);
    void ComponentReactGlobal(TestReactComponent* component, bool isAdded);
    // The pointer's static type picks the overload. A bare nullptr fits both ComponentReact forms
    // and does not compile, so a null test needs a typed pointer.
    void ComponentReact(ZEMTFramework::Core::ICounter<void>* component, bool isAdded);
    void ComponentReactLocal(ZEMTFramework::Core::ICounter<void>* component, bool isAdded);
};

}  // namespace Components
