/*
 * Keeps an entity's counter table in step with its counter components and turns modifier commands
 * into calls on the registered counters. InitSystem enrols the components already present, and the
 * component commands add or remove later ones. Modifier commands find one counter by id or several
 * by sub-id. Without a holder, every handler does nothing.
 */
#include "components/counters/CountersHolderSystem.h"

#include <vector>

#include "components/counters/CounterInterfaces.h"
#include "core/ecs/Entity.h"

namespace Systems {

using ZEMTFramework::Core::ICounter;
using ZEMTFramework::Core::ICounterModifiable;

namespace {

// An unknown id drops the command silently. A counter that exists but is not modifiable with this
// value type, such as a plain int counter, makes TryGetCounter throw InvalidCastException.
template <typename T, typename Command>
void AddModifier(Components::CountersHolderComponent& holder, const Command& command) {
    std::shared_ptr<ICounterModifiable<T>> counter;
    if (!holder.TryGetCounter(command.Id, counter)) return;
    if (command.IsUnique) counter->AddUniqueModifier(command.Owner, command.Modifier);
    else counter->AddModifier(command.Owner, command.Modifier);
}

template <typename T, typename Command>
void RemoveModifier(Components::CountersHolderComponent& holder, const Command& command) {
    std::shared_ptr<ICounterModifiable<T>> counter;
    if (!holder.TryGetCounter(command.Id, counter)) return;
    // Passing false asks for every entry of this owner with the modifier's GUID to go, not just
    // the first.
    counter->RemoveModifier(command.Owner, command.Modifier, false);
}

}  // namespace

void CountersHolderSystem::InitSystem() {
    ZEMTFramework::Core::Entity* owner = GetOwner();
    if (!owner || !countersHolder) return;
    // An id already in the table keeps its counter, so meeting a registered component again
    // changes nothing.
    for (ICounter<>* counter : owner->GetComponentsByType<ICounter<>>()) countersHolder->AddCounter(counter);
}

void CountersHolderSystem::CommandReact(const Commands::AddCounterModifierCommand<float>& command) {
    if (countersHolder) AddModifier<float>(*countersHolder, command);
}

void CountersHolderSystem::CommandReact(const Commands::AddCounterModifierCommand<int>& command) {
    if (countersHolder) AddModifier<int>(*countersHolder, command);
}

void CountersHolderSystem::CommandReact(const Commands::AddCounterModifierBySubIDCommand<float>& command) {
    if (!countersHolder) return;
    // A modifier change may run a reactive counter's report, whose reactors
    // may change the table: walk a copy.
    const std::vector<Components::CountersHolderComponent::Entry> counters = countersHolder->Counters();
    // The copied entries also share ownership, so a counter dropped from the table midway stays
    // alive until the walk ends.
    for (const auto& [id, counter] : counters) {
        auto* sub = dynamic_cast<ZEMTFramework::Core::ISubCounter*>(counter.get());
        auto* modifiable = dynamic_cast<ICounterModifiable<float>*>(counter.get());
        // Mismatches are skipped here rather than thrown. If two float counters and one int
        // counter share sub-id 7, the two float ones receive the same modifier object and the int
        // one is passed over.
        if (!sub || !modifiable || sub->SubId() != command.Id) continue;
        if (command.IsUnique) modifiable->AddUniqueModifier(command.Owner, command.Modifier);
        else modifiable->AddModifier(command.Owner, command.Modifier);
    }
}

void CountersHolderSystem::CommandReact(const Commands::RemoveCounterModifierCommand<float>& command) {
    if (countersHolder) RemoveModifier<float>(*countersHolder, command);
}

void CountersHolderSystem::CommandReact(const Commands::RemoveCounterModifierCommand<int>& command) {
    if (countersHolder) RemoveModifier<int>(*countersHolder, command);
}

void CountersHolderSystem::CommandReact(const Commands::ComponentReactByTypeCommand<ICounter<>>& command) {
    ComponentReactLocal(command.Value, true);
}

void CountersHolderSystem::CommandReact(const Commands::RemoveComponentReactByTypeCommand<ICounter<>>& command) {
    ComponentReactLocal(command.Value, false);
}

void CountersHolderSystem::CommandReact(const Commands::ResetCountersCommand&) {
    if (countersHolder) countersHolder->ResetCounters();
}

void CountersHolderSystem::ComponentReactLocal(ICounter<>* component, bool added) {
    if (!countersHolder || !component) return;
    // Adding needs the component still attached to its entity, because the pointer overload of
    // AddCounter throws otherwise. Removing only reads its Id.
    if (added) countersHolder->AddCounter(component);
    else countersHolder->RemoveCounter(component);
}

}  // namespace Systems
