#pragma once
// The contract between a resolver record and the object it stands for.
//
// Records are plain aggregates (no virtual calls, no vtable), so the record
// operations are checked by concepts: a component record R of component C has
// `R In(C&)`, `void Out(C&)` and `void Out(Core::Entity&)`. The component
// hooks are interfaces the component implements; records test for them at
// compile time and call them only where present.
#include <concepts>

#include "core/Fwd.h"

// Marker of serializable records.
struct IData {
    friend constexpr bool operator==(const IData&, const IData&) = default;
};

// The component writes the members the record cannot reach into it.
template <typename T>
class ISaveToResolver {
public:
    virtual ~ISaveToResolver() = default;
    virtual void Save(T& resolver) = 0;
};

// The component takes those members back.
template <typename T>
class ILoadFromResolver {
public:
    virtual ~ILoadFromResolver() = default;
    virtual void Load(T& resolver) = 0;
};

// Writes a record into an existing object of type T.
template <typename R, typename T>
concept IResolverOf = requires(R record, T& data) {
    record.Out(data);
};

// Writes a record into the entity's stored component of the record's type.
template <typename R>
concept IResolver = requires(R record, ZEMTFramework::Core::Entity& entity) {
    record.Out(entity);
};

namespace ZEMTFramework::Core {

// Brings the saved members up to date from the run-time state.
class IBeforeSerializationComponent {
public:
    virtual ~IBeforeSerializationComponent() = default;
    virtual void BeforeSync() = 0;
};

// Rebuilds the run-time state from the restored members.
class IAfterSerializationComponent {
public:
    virtual ~IAfterSerializationComponent() = default;
    virtual void AfterSync() = 0;
};

}  // namespace ZEMTFramework::Core

namespace ZEMTFramework::Serialize {

// `In` fills the record from the object and returns the filled copy; `Out`
// writes it back.
template <typename Resolver, typename Data>
concept IResolver = requires(Resolver record, Data& data) {
    { record.In(data) } -> std::same_as<Resolver>;
    record.Out(data);
};

// The hook calls, in the order every record makes them.
template <typename Record, typename Component>
void CallBeforeSyncAndSave(Component& component, Record& record) {
    if constexpr (std::derived_from<Component, Core::IBeforeSerializationComponent>)
        static_cast<Core::IBeforeSerializationComponent&>(component).BeforeSync();
    if constexpr (std::derived_from<Component, ISaveToResolver<Record>>)
        static_cast<ISaveToResolver<Record>&>(component).Save(record);
}

template <typename Record, typename Component>
void CallLoad(Component& component, Record& record) {
    if constexpr (std::derived_from<Component, ILoadFromResolver<Record>>)
        static_cast<ILoadFromResolver<Record>&>(component).Load(record);
}

template <typename Component>
void CallAfterSync(Component& component) {
    if constexpr (std::derived_from<Component, Core::IAfterSerializationComponent>)
        static_cast<Core::IAfterSerializationComponent&>(component).AfterSync();
}

}  // namespace ZEMTFramework::Serialize
