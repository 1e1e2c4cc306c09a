#pragma once
// Counters of an entity: add or remove a modifier on a counter, and the news
// that a counter changed value. Local only; each closed type has its own
// registry (instantiations in use: GenericInstances.h).
#include <memory>
#include <type_traits>

#include "commands/records/RecordRefs.h"
#include "core/base/Attributes.h"

namespace Commands {

// Add `Modifier` under the owner key `Owner` to the receiving entity's
// counter `Id`; as a unique modifier when `IsUnique`.
ZEMT_DOC(Doc::Counters, Doc::Modifiers, "adds a modifier to a counter")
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
ZEMT_DOC(Doc::Counters, Doc::Modifiers, "adds a modifier to a counter under a sub id")
template <typename T>
    requires std::is_arithmetic_v<T>
struct AddCounterModifierBySubIDCommand : ZEMTFramework::Core::ICommand {
    int Id = 0;
    ZEMTFramework::Core::Guid Owner;
    std::shared_ptr<ZEMTFramework::Core::IModifier<T>> Modifier;
    bool IsUnique = false;
};

// Remove `Modifier` of owner `Owner` from the receiving entity's counter `Id`.
ZEMT_DOC(Doc::Counters, Doc::Modifiers, "removes a modifier from a counter")
template <typename T>
    requires std::is_arithmetic_v<T>
struct RemoveCounterModifierCommand : ZEMTFramework::Core::ICommand {
    int Id = 0;
    ZEMTFramework::Core::Guid Owner;
    std::shared_ptr<ZEMTFramework::Core::IModifier<T>> Modifier;
};

// Counter `Id` of the receiving entity went from `PreviousValue` to `Value`;
// `MaxValue` is its calculated maximum, 0 when the sender has none.
ZEMT_DOC(Doc::Counters, Doc::Modifiers, "changes a counter by a difference")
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
