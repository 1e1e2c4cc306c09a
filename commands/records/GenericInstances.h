#pragma once
// The instantiations of the generic records that the game uses. Each is a
// command type of its own, with listener registries of its own.
//
// Component reactions (ComponentReactCommands.h), by component type:
//   AddComponentReactGlobalCommand<OnCooldownTagComponent>       (cooldowns)
//   RemoveComponentReactGlobalCommand<OnCooldownTagComponent>
//   AddComponentReactGlobalCommand<VisualQueueLockComponent>     (visual queue)
//   RemoveComponentReactGlobalCommand<VisualQueueLockComponent>
//   AddComponentReactGlobalCommand<OnApplicationQuitTagComponent> (quit; no reactor)
//   AddComponentReactLocalCommand<ViewReadyTagComponent>         (abilities)
//   RemoveComponentReactLocalCommand<OnCooldownTagComponent>     (no reactor)
//   ComponentReactByTypeCommand<ICounter<>>                      (counters holder; never sent)
//   RemoveComponentReactByTypeCommand<ICounter<>>
// The component types belong to their subsystems; the aliases below name
// only the instances whose arguments are available to this folder.
#include "commands/records/ComponentReactCommands.h"
#include "commands/records/CounterCommands.h"
#include "commands/records/QuestCommands.h"
#include "commands/records/UICommands.h"
#include "core/counters/ICounter.h"

namespace Commands {

using CounterAddedCommand = ComponentReactByTypeCommand<ZEMTFramework::Core::ICounter<>>;
using CounterRemovedCommand = RemoveComponentReactByTypeCommand<ZEMTFramework::Core::ICounter<>>;

using AddFloatCounterModifierCommand = AddCounterModifierCommand<float>;
using AddIntCounterModifierCommand = AddCounterModifierCommand<int>;
using AddFloatCounterModifierBySubIDCommand = AddCounterModifierBySubIDCommand<float>;
using RemoveFloatCounterModifierCommand = RemoveCounterModifierCommand<float>;
using RemoveIntCounterModifierCommand = RemoveCounterModifierCommand<int>;
using FloatDiffCounterCommand = DiffCounterCommand<float>;
using IntDiffCounterCommand = DiffCounterCommand<int>;

// Global, sent after a quest start; no reactor.
using AfterStartQuestCommand = AfterCommand<StartQuestCommand>;
// Local, the UI counters system to itself after updating a counter.
using AfterUpdateVisualRewardCounterCommand = AfterCommand<UpdateVisualRewardCounterCommand>;

}  // namespace Commands
