/*
 * Supplies, for each pair of component type and record, the functions that pack, create, load and
 * attach that component, and gathers them into one table entry by OpsOf. Saving runs from
 * component to record to bytes, and loading runs the same path backwards. Loads decode the record
 * before they touch an entity or a store, so bad data throws without leaving a half-added
 * component. Callers reach the functions through type-erased pointers, so the entry chosen must
 * match the component's type.
 */
#pragma once
// The bodies of the resolver table's entries, one instantiation per
// component type and record. Included only by the generated table's shards
// (ZEMTGenerated/ComponentResolvers<N>.cpp), which list the types.
#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <typeinfo>

#include "core/ecs/ComponentProvider.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityManager.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "core/types/ActorContainerID.h"
#include "core/types/INotCore.h"
#include "serialization/containers/ResolverDataContainer.h"
#include "serialization/resolvers/ComponentResolverTable.h"
#include "serialization/wire/MessagePackSerializer.h"

namespace ZEMTFramework::Core::ResolverTable {

template <typename R>
R DecodeRecord(const ResolverDataContainer& container) {
    // A container without data decodes an empty span, leaving the deserializer to decide what that
    // means for R.
    const std::span<const std::uint8_t> data =
        container.Data ? container.Data->Span() : std::span<const std::uint8_t>();
    return Serialize::MessagePackSerializer::Deserialize<R>(data);
}

// The component as a C: the table finds entries by the component's own type
// hash, so the exact type is the rule and the cast the exception.
template <typename C>
C* AsType(IComponent& component) {
    if (typeid(component) == typeid(C)) [[likely]]
        return static_cast<C*>(&component);
    return dynamic_cast<C*>(&component);
}

template <typename C, typename R>
ResolverDataContainer Pack(IComponent& component) {
    C* typed = AsType<C>(component);
    // A component that is not a C yields a default container instead of an error.
    if (!typed) return {};
    R record = R{}.In(*typed);
    ResolverDataContainer container;
    container.Data = Serialize::MessagePackSerializer::SerializeRecord(record);
    // An unattached component is still packed; its container just keeps the default guid.
    if (Entity* owner = component.GetOwner()) container.EntityGuid = owner->GetGUID();
    container.Type = ResolverDataContainer::ComponentType;
    container.TypeHashCode = component.GetTypeHashCode();
    container.IsSyncSelf = false;
    return container;
}

template <typename C, typename R>
std::shared_ptr<IComponent> Make(const ResolverDataContainer& container) {
    auto component = std::make_shared<C>();
    R record = DecodeRecord<R>(container);
    record.Out(*component);
    return component;
}

template <typename C, typename R>
void LoadOnto(const ResolverDataContainer& container, Entity& entity) {
    R record = DecodeRecord<R>(container);
    // Adding the component only after decoding means a decoding error cannot leave an empty one on
    // the entity.
    C* component = StandartEntitiesExtentions::GetOrAddComponent<C>(&entity);
    record.Out(*component);
}

template <typename C, typename R>
void AttachLoaded(const ResolverDataContainer& container, Entity& entity) {
    // Make has just created a C, so the unchecked cast holds. The fields are loaded before the
    // store sees the component, so attaching code finds them filled.
    auto component = std::static_pointer_cast<C>(Make<C, R>(container));
    ComponentProvider<C>::Of(&entity).AddComponent(entity.GetIndex(), component);
}

template <typename C, typename R>
void LoadByGuid(const ResolverDataContainer& container, int worldIndex) {
    // Decoding comes before the entity lookup, so malformed data throws even when the guid names
    // nobody.
    R record = DecodeRecord<R>(container);
    Entity* owner = nullptr;
    if (EntityManager::TryGetEntityByID(container.EntityGuid, owner, worldIndex))
        record.Out(*StandartEntitiesExtentions::GetOrAddComponent<C>(owner));
}

template <typename C>
bool Attach(Entity& entity, const std::shared_ptr<IComponent>& component) {
    // A null pointer or a component of another type gives a null result here, so the entity stays
    // unchanged and the caller gets false.
    auto typed = std::dynamic_pointer_cast<C>(component);
    if (!typed) return false;
    ComponentProvider<C>::Of(&entity).AddComponent(entity.GetIndex(), typed);
    return true;
}

// Builds a loaded component in the world's store without giving it to an entity. The caller must
// then pass the pointer to AttachDetached or DiscardDetached of the same C.
template <typename C, typename R>
IComponent* MakeDetached(const ResolverDataContainer& container, World& world) {
    R record = DecodeRecord<R>(container);
    ComponentProvider<C>& store = ComponentProvider<C>::Of(&world);
    C* component = store.MakeDetached();
    try {
        record.Out(*component);
    } catch (...) {
        // The caller never receives the pointer when Out throws, so the component has to be given
        // back here.
        store.DiscardDetached(component);
        throw;
    }
    return component;
}
template <typename C>
void AttachDetached(Entity& entity, IComponent* component) {
    // The cast is unchecked: the pointer must come from MakeDetached of the same C.
    ComponentProvider<C>::Of(&entity).AttachDetached(&entity, static_cast<C*>(component));
}
template <typename C>
void DiscardDetached(World& world, IComponent* component) {
    ComponentProvider<C>::Of(&world).DiscardDetached(static_cast<C*>(component));
}

// The body of the record's `Out(Entity&)`: into the entity's component, if it has one.
template <typename C, typename R>
void OutOnEntity(R& record, Entity& entity) {
    if (C* component = StandartEntitiesExtentions::GetComponent<C>(&entity)) record.Out(*component);
}

// The table entry of component C with record R.
template <typename C, typename R>
constexpr ComponentResolverOps OpsOf() {
    // Entries without R handle no record data. Both flags are fixed at compile time, and
    // derived_from also holds for the class itself, so ActorContainerID sets NamesEntity too.
    return {.Pack = &Pack<C, R>,
            .Make = &Make<C, R>,
            .LoadOnto = &LoadOnto<C, R>,
            .AttachLoaded = &AttachLoaded<C, R>,
            .LoadByGuid = &LoadByGuid<C, R>,
            .Attach = &Attach<C>,
            .MakeDetached = &MakeDetached<C, R>,
            .AttachDetached = &AttachDetached<C>,
            .DiscardDetached = &DiscardDetached<C>,
            .Type = &typeid(C),
            .NotCore = std::derived_from<C, INotCore>,
            .NamesEntity = std::derived_from<C, ActorContainerID>};
}

}  // namespace ZEMTFramework::Core::ResolverTable
