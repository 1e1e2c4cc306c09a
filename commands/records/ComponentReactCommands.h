#pragma once
// Component reactions: the news that a component came to or left an entity.
// The global forms go to the owner's world, the local forms to the owner
// entity. `Value` is the live component itself (not a copy), so a reactor can
// keep it in a list and find it again by identity; it still names its owner
// when a removal is announced.
//
// Every closed type is a command type of its own with its own listener
// registries: `AddComponentReactGlobalCommand<A>` never reaches a reactor of
// `AddComponentReactGlobalCommand<B>`. The instantiations in use are listed
// in commands/records/GenericInstances.h.
#include <type_traits>

#include "commands/records/RecordRefs.h"

namespace Commands {

// What a component reaction can be about.
template <typename T>
concept ReactedComponent = std::is_base_of_v<ZEMTFramework::Core::IComponent, T>;

// The component a reaction is about, for every form below.
template <typename T>
struct ComponentReactValue {
    T* Value = nullptr;

    ComponentReactValue() = default;
    explicit ComponentReactValue(T* value) : Value(value) {}
};

// A component of type T was added to some entity of this world (or has just
// been set up).
template <typename T>
    requires ReactedComponent<T>
struct AddComponentReactGlobalCommand : ZEMTFramework::Core::IGlobalCommand, ComponentReactValue<T> {
    using ComponentReactValue<T>::ComponentReactValue;
};

// A component of type T is being removed from some entity of this world.
template <typename T>
    requires ReactedComponent<T>
struct RemoveComponentReactGlobalCommand : ZEMTFramework::Core::IGlobalCommand, ComponentReactValue<T> {
    using ComponentReactValue<T>::ComponentReactValue;
};

// A component that is a T was added in this world (T may be an interface).
template <typename T>
struct ComponentReactByTypeGlobalCommand : ZEMTFramework::Core::IGlobalCommand, ComponentReactValue<T> {
    using ComponentReactValue<T>::ComponentReactValue;
};

// A component that is a T was removed in this world.
template <typename T>
struct RemoveComponentReactByTypeGlobalCommand : ZEMTFramework::Core::IGlobalCommand, ComponentReactValue<T> {
    using ComponentReactValue<T>::ComponentReactValue;
};

// A component of type T has been added to the receiving entity and
// initialised.
template <typename T>
    requires ReactedComponent<T>
struct AddComponentReactLocalCommand : ZEMTFramework::Core::ICommand, ComponentReactValue<T> {
    using ComponentReactValue<T>::ComponentReactValue;
};

// A component of type T has been removed from the receiving entity.
template <typename T>
    requires ReactedComponent<T>
struct RemoveComponentReactLocalCommand : ZEMTFramework::Core::ICommand, ComponentReactValue<T> {
    using ComponentReactValue<T>::ComponentReactValue;
};

// A component that is a T has been added to the receiving entity. (The two
// local by-type names lack the word Local; their senders' names have it.)
template <typename T>
struct ComponentReactByTypeCommand : ZEMTFramework::Core::ICommand, ComponentReactValue<T> {
    using ComponentReactValue<T>::ComponentReactValue;
};

// A component that is a T has been removed from the receiving entity.
template <typename T>
struct RemoveComponentReactByTypeCommand : ZEMTFramework::Core::ICommand, ComponentReactValue<T> {
    using ComponentReactValue<T>::ComponentReactValue;
};

}  // namespace Commands
