/*
 * Binds each predicate class to its Formatter. Register wraps the typed formatter in two
 * type-erased functions for the registry, and SavePredicate stores one predicate as a name and a
 * body that GetPredicate can read back.
 */
#pragma once
// Template bodies of the predicate codec.
#include <type_traits>
#include <utility>

#include "serialization/wire/MessagePackFormatters.h"
#include "serialization/wire/MessagePackSerializer.h"
#include "serialization/wire/PredicateSerialization.h"

namespace ZEMTFramework::Serialize {

// Predicate fields that are enumerations travel as their 32-bit value.
template <typename T>
struct Formatter<T, std::enable_if_t<std::is_enum_v<T>>> {
    // Saved data holds the number, so renumbering an enumerator changes what existing records
    // mean.
    static void Serialize(MessagePackWriter& w, T v) { w.Write(static_cast<std::int32_t>(v)); }
    static T Deserialize(MessagePackReader& r) { return static_cast<T>(r.ReadInt32()); }
};

template <typename T>
void PredicateTypes::Register(std::string name) {
    // The downcast to T holds because PredicateTypes::Write picks an entry by the predicate's
    // exact run-time type.
    Add(Entry{
        std::move(name), std::type_index(typeid(T)),
        [](MessagePackWriter& w, const Core::IPredicate& p) { Formatter<T>::Serialize(w, static_cast<const T&>(p)); },
        [](MessagePackReader& r) -> std::shared_ptr<Core::IPredicate> {
            return std::make_shared<T>(Formatter<T>::Deserialize(r));
        }});
}

template <typename T>
void FastPredicateResolver::SavePredicate(const T& predicate) {
    // Looked up before either field is assigned, so an unregistered type throws with Type and data
    // unchanged.
    const auto name = PredicateTypes::NameOf(predicate);
    if (!name) throw Core::InvalidOperationException("predicate type is not registered for saving");
    Type = *name;
    data = MessagePackSerializer::Serialize(predicate);
}

}  // namespace ZEMTFramework::Serialize
