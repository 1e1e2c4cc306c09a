#pragma once
// The bodies of the resolver table's entries and the generated list they are
// built over. Included only by the shards.
#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "core/base/IndexGenerator.h"
#include "core/ecs/ComponentProvider.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityManager.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "serialization/containers/ResolverDataContainer.h"
#include "serialization/resolvers/ComponentResolverTable.h"
#include "serialization/resolvers/ComponentResolvers.h"
#include "serialization/wire/MessagePackSerializer.h"

namespace ZEMTFramework::Core::ResolverTable {

template <typename C, typename R>
struct Entry {
    using Component = C;
    using Record = R;
};

// The generated list as types, in list order (after the leading marker).
struct ListStart {};
#define ZEMT_RESOLVER_ENTRY(C, R) , Entry<C, R>
using List = std::tuple<ListStart ZEMT_COMPONENT_RESOLVERS(ZEMT_RESOLVER_ENTRY)>;
#undef ZEMT_RESOLVER_ENTRY

inline constexpr std::size_t kCount = std::tuple_size_v<List> - 1;
inline constexpr std::size_t kPerShard = ComponentResolverShardSize(kCount);

template <typename R>
R DecodeRecord(const ResolverDataContainer& container) {
    static const std::vector<std::uint8_t> none;
    const auto& data = container.Data ? *container.Data : none;
    return Serialize::MessagePackSerializer::Deserialize<R>(data);
}

template <typename C, typename R>
ResolverDataContainer Pack(IComponent& component) {
    auto* typed = dynamic_cast<C*>(&component);
    if (!typed) return {};
    R record = R{}.In(*typed);
    ResolverDataContainer container;
    container.Data = Serialize::MessagePackSerializer::Serialize(record);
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
    C* component = StandartEntitiesExtentions::GetOrAddComponent<C>(&entity);
    record.Out(*component);
}

template <typename C, typename R>
void AttachLoaded(const ResolverDataContainer& container, Entity& entity) {
    auto component = std::static_pointer_cast<C>(Make<C, R>(container));
    ComponentProvider<C>::Of(&entity).AddComponent(entity.GetIndex(), component);
}

template <typename C, typename R>
void LoadByGuid(const ResolverDataContainer& container, int worldIndex) {
    R record = DecodeRecord<R>(container);
    Entity* owner = nullptr;
    if (EntityManager::TryGetEntityByID(container.EntityGuid, owner, worldIndex))
        record.Out(*StandartEntitiesExtentions::GetOrAddComponent<C>(owner));
}

template <typename C>
bool Attach(Entity& entity, const std::shared_ptr<IComponent>& component) {
    auto typed = std::dynamic_pointer_cast<C>(component);
    if (!typed) return false;
    ComponentProvider<C>::Of(&entity).AddComponent(entity.GetIndex(), typed);
    return true;
}

template <typename C, typename R>
void OutOnEntity(IData& record, Entity& entity) {
    if (C* component = StandartEntitiesExtentions::GetComponent<C>(&entity)) static_cast<R&>(record).Out(*component);
}

template <typename E>
constexpr ComponentResolverOps OpsOf() {
    using C = typename E::Component;
    using R = typename E::Record;
    return {.Pack = &Pack<C, R>,
            .Make = &Make<C, R>,
            .LoadOnto = &LoadOnto<C, R>,
            .AttachLoaded = &AttachLoaded<C, R>,
            .LoadByGuid = &LoadByGuid<C, R>,
            .Attach = &Attach<C>,
            .OutOnEntity = &OutOnEntity<C, R>};
}

template <std::size_t Begin, std::size_t... I>
constexpr auto MakeOps(std::index_sequence<I...>) {
    return std::array<ComponentResolverOps, sizeof...(I)>{OpsOf<std::tuple_element_t<1 + Begin + I, List>>()...};
}

template <int Shard>
constexpr auto MakeShard() {
    constexpr std::size_t begin = std::min(kCount, Shard * kPerShard);
    constexpr std::size_t end = std::min(kCount, begin + kPerShard);
    return MakeOps<begin>(std::make_index_sequence<end - begin>{});
}

}  // namespace ZEMTFramework::Core::ResolverTable

namespace ZEMTFramework::Core {

template <int Shard>
std::span<const ComponentResolverOps> ComponentResolverShard() {
    static constexpr auto ops = ResolverTable::MakeShard<Shard>();
    return ops;
}

}  // namespace ZEMTFramework::Core
