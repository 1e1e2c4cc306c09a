#pragma once
// Counters of an entity: add or remove a modifier on a counter, and the news
// that a counter changed value. Local only; each closed type has its own
// registry (instantiations in use: GenericInstances.h).
#include <memory>
#include <type_traits>

#include "commands/records/RecordRefs.h"

namespace Commands {

// Add `Modifier` under the owner key `Owner` to the receiving entity's
// counter `Id`; as a unique modifier when `IsUnique`.
template <typename T>
    requires std::is_arithmetic_v<T>
struct AddCounterModifierCommand : ZEMTFramework::Core::ICommand {
    int Id = 0;
    ZEMTFramework::Core::Guid Owner;
    std::shared_ptr<ZEMTFramework::Core::IModifier<T>> Modifier;
    bool IsUnique = false;
};

// Add `Modifier` to every counter of the receiving entity whose sub-counter
// id is `Id`.
template <typename T>
    requires std::is_arithmetic_v<T>
struct AddCounterModifierBySubIDCommand : ZEMTFramework::Core::ICommand {
    int Id = 0;
    ZEMTFramework::Core::Guid Owner;
    std::shared_ptr<ZEMTFramework::Core::IModifier<T>> Modifier;
    bool IsUnique = false;
};

// Remove `Modifier` of owner `Owner` from the receiving entity's counter `Id`.
template <typename T>
    requires std::is_arithmetic_v<T>
struct RemoveCounterModifierCommand : ZEMTFramework::Core::ICommand {
    int Id = 0;
    ZEMTFramework::Core::Guid Owner;
    std::shared_ptr<ZEMTFramework::Core::IModifier<T>> Modifier;
};

// Counter `Id` of the receiving entity went from `PreviousValue` to `Value`;
// `MaxValue` is its calculated maximum, 0 when the sender has none.
template <typename T>
    requires std::is_arithmetic_v<T>
struct DiffCounterCommand : ZEMTFramework::Core::ICommand {
    int Id = 0;
    T Value{};
    T PreviousValue{};
    T MaxValue{};
};

// Reset the receiving entity's counters.
struct ResetCountersCommand : ZEMTFramework::Core::ICommand {};

}  // namespace Commands
