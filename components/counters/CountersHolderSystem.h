#pragma once
// Fills the entity's counters holder with the entity's counter components
// when it starts, and applies the local commands that add or remove counter
// modifiers, reset the counters, and register or drop counters.
#include <memory>

#include "commands/records/ComponentReactCommands.h"
#include "commands/records/CounterCommands.h"
#include "components/counters/CountersHolderComponent.h"
#include "core/base/Guid.h"
#include "core/base/Markers.h"
#include "core/counters/ICounter.h"
#include "core/ecs/BaseSystem.h"

namespace Systems {

// The command reactions of a counters holder system.
class ICountersHolderSystem
    : public ZEMTFramework::Core::IReactCommand<Commands::AddCounterModifierCommand<float>>,
      public ZEMTFramework::Core::IReactCommand<Commands::AddCounterModifierCommand<int>>,
      public ZEMTFramework::Core::IReactCommand<Commands::AddCounterModifierBySubIDCommand<float>>,
      public ZEMTFramework::Core::IReactCommand<Commands::RemoveCounterModifierCommand<float>>,
      public ZEMTFramework::Core::IReactCommand<Commands::RemoveCounterModifierCommand<int>>,
      public ZEMTFramework::Core::IReactCommand<Commands::ComponentReactByTypeCommand<ZEMTFramework::Core::ICounter<>>>,
      public ZEMTFramework::Core::IReactCommand<
          Commands::RemoveComponentReactByTypeCommand<ZEMTFramework::Core::ICounter<>>>,
      public ZEMTFramework::Core::IReactCommand<Commands::ResetCountersCommand> {};

ZEMT_DOC(Doc::Counters, "applies counter commands to the owner's counters holder")
ZEMT_SYSTEM
class CountersHolderSystem : public ZEMTFramework::Core::BaseSystem, public ICountersHolderSystem {
public:
    // Filled by the binder with the owner's holder (added when missing).
    ZEMT_REQUIRED std::shared_ptr<Components::CountersHolderComponent> countersHolder;
    const ZEMTFramework::Core::Guid ListenerGuid = ZEMTFramework::Core::Guid::NewGuid();

    // Registers the owner's counter components, in the entity's order; a
    // second counter of one id is ignored.
    void InitSystem() override;

    // A modifier for counter Id (unique when IsUnique); an absent id does
    // nothing, a counter of another kind under it is InvalidCastException.
    void CommandReact(const Commands::AddCounterModifierCommand<float>& command) override;
    void CommandReact(const Commands::AddCounterModifierCommand<int>& command) override;
    // The modifier for every counter whose sub-id is Id.
    void CommandReact(const Commands::AddCounterModifierBySubIDCommand<float>& command) override;
    // Every entry of Owner with the modifier's GUID goes.
    void CommandReact(const Commands::RemoveCounterModifierCommand<float>& command) override;
    void CommandReact(const Commands::RemoveCounterModifierCommand<int>& command) override;
    void CommandReact(const Commands::ComponentReactByTypeCommand<ZEMTFramework::Core::ICounter<>>& command) override;
    void CommandReact(
        const Commands::RemoveComponentReactByTypeCommand<ZEMTFramework::Core::ICounter<>>& command) override;
    void CommandReact(const Commands::ResetCountersCommand& command) override;

    // Registers (added) or drops the counter component.
    void ComponentReactLocal(ZEMTFramework::Core::ICounter<>* component, bool added);
};

}  // namespace Systems
