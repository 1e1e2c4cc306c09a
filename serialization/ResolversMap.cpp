#include "serialization/ResolversMap.h"

#include <cxxabi.h>

#include <cstdlib>

#include "commands/CommandBus.h"
#include "core/base/IndexGenerator.h"
#include "core/ecs/ComponentProvider.h"
#include "core/ecs/Entity.h"
#include "core/ecs/IComponent.h"
#include "core/ecs/ISystem.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "core/ecs/TypesMap.h"
#include "serialization/EntitySerializeExtentions.h"
#include "serialization/MessagePackSerializer.h"
#include "serialization/resolvers/ComponentResolvers.h"

namespace ZEMTFramework::Core {

using Serialize::MessagePackSerializer;

namespace {

template <typename R>
R DecodeRecord(const ResolverDataContainer& container) {
    static const std::vector<std::uint8_t> none;
    const auto& data = container.Data ? *container.Data : none;
    return MessagePackSerializer::Deserialize<R>(data);
}

template <typename C, typename R>
ResolverDataContainer Pack(IComponent& component) {
    auto* typed = dynamic_cast<C*>(&component);
    if (!typed) return {};
    R record = R{}.In(*typed);
    ResolverDataContainer container;
    container.Data = MessagePackSerializer::Serialize(record);
    if (Entity* owner = component.GetOwner()) container.EntityGuid = owner->GetGUID();
    container.Type = ResolverDataContainer::ComponentType;
    container.TypeHashCode = component.GetTypeHashCode();
    container.IsSyncSelf = false;
    return container;
}

template <typename C, typename R>
std::shared_ptr<IComponent> MakeFromContainer(const ResolverDataContainer& container) {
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
    auto component = std::static_pointer_cast<C>(MakeFromContainer<C, R>(container));
    ComponentProvider<C>::Of(&entity).AddComponent(entity.GetIndex(), component);
}

}  // namespace

#define ZEMT_RESOLVER_CASE_LABEL(C, R) case IndexGenerator::GetIndexForType<C>():

ResolversMap::ResolversMap() { InitCustomResolvers(); }

std::shared_ptr<ResolversMap> MakeResolversMap() { return std::make_shared<ResolversMap>(); }

ResolverDataContainer ResolversMap::GetComponentContainer(IComponent& component) const {
    switch (component.GetTypeHashCode()) {
#define ZEMT_PACK_CASE(C, R) ZEMT_RESOLVER_CASE_LABEL(C, R) return Pack<C, R>(component);
        ZEMT_COMPONENT_RESOLVERS(ZEMT_PACK_CASE)
#undef ZEMT_PACK_CASE
        default: return {};
    }
}

ResolverDataContainer ResolversMap::GetSystemContainer(ISystem& system) const {
    ResolverDataContainer container;
    if (Entity* owner = system.GetOwner()) container.EntityGuid = owner->GetGUID();
    container.Type = ResolverDataContainer::SystemType;
    container.TypeHashCode = system.GetTypeHashCode();
    return container;
}

bool ResolversMap::HasResolver(int typeHashCode) {
    switch (typeHashCode) {
#define ZEMT_HAS_CASE(C, R) ZEMT_RESOLVER_CASE_LABEL(C, R) return true;
        ZEMT_COMPONENT_RESOLVERS(ZEMT_HAS_CASE)
#undef ZEMT_HAS_CASE
        default: return false;
    }
}

std::shared_ptr<IComponent> ResolversMap::GetComponentFromContainer(const ResolverDataContainer& container) const {
    switch (container.TypeHashCode) {
#define ZEMT_MAKE_CASE(C, R) ZEMT_RESOLVER_CASE_LABEL(C, R) return MakeFromContainer<C, R>(container);
        ZEMT_COMPONENT_RESOLVERS(ZEMT_MAKE_CASE)
#undef ZEMT_MAKE_CASE
        default: return nullptr;
    }
}

void ResolversMap::ProcessResolverContainer(const ResolverDataContainer& container, Entity& entity) const {
    switch (container.TypeHashCode) {
#define ZEMT_LOAD_CASE(C, R) \
    ZEMT_RESOLVER_CASE_LABEL(C, R) LoadOnto<C, R>(container, entity); \
    return;
        ZEMT_COMPONENT_RESOLVERS(ZEMT_LOAD_CASE)
#undef ZEMT_LOAD_CASE
        default: return;
    }
}

void ResolversMap::LoadComponentFromContainer(const ResolverDataContainer& container, Entity& entity,
                                              bool checkForAvailable) const {
    if (checkForAvailable && !entity.ContainsMask(container.TypeHashCode)) {
        switch (container.TypeHashCode) {
#define ZEMT_ATTACH_CASE(C, R) \
    ZEMT_RESOLVER_CASE_LABEL(C, R) AttachLoaded<C, R>(container, entity); \
    break;
            ZEMT_COMPONENT_RESOLVERS(ZEMT_ATTACH_CASE)
#undef ZEMT_ATTACH_CASE
            default: break;
        }
    }
    ProcessResolverContainer(container, entity);
}

void ResolversMap::LoadDataFromContainer(const ResolverDataContainer& dataContainerForResolving, int worldIndex) const {
    const ResolverDataContainer container = dataContainerForResolving;
    if (container.Type != ResolverDataContainer::ComponentType || !HasResolver(container.TypeHashCode)) return;
    switch (container.TypeHashCode) {
#define ZEMT_BY_GUID_CASE(C, R) \
    ZEMT_RESOLVER_CASE_LABEL(C, R) { \
        R record = DecodeRecord<R>(container); \
        Entity* owner = nullptr; \
        if (EntityManager::TryGetEntityByID(container.EntityGuid, owner, worldIndex)) \
            record.Out(*StandartEntitiesExtentions::GetOrAddComponent<C>(owner)); \
        return; \
    }
        ZEMT_COMPONENT_RESOLVERS(ZEMT_BY_GUID_CASE)
#undef ZEMT_BY_GUID_CASE
        default: return;
    }
}

void ResolversMap::AttachComponent(Entity& entity, const std::shared_ptr<IComponent>& component) const {
    switch (component->GetTypeHashCode()) {
#define ZEMT_STORE_CASE(C, R) \
    ZEMT_RESOLVER_CASE_LABEL(C, R) \
    if (auto typed = std::dynamic_pointer_cast<C>(component)) { \
        ComponentProvider<C>::Of(&entity).AddComponent(entity.GetIndex(), typed); \
        return; \
    } \
    break;
        ZEMT_COMPONENT_RESOLVERS(ZEMT_STORE_CASE)
#undef ZEMT_STORE_CASE
        default: break;
    }
    StandartEntitiesExtentions::AddComponent(&entity, component);
}

std::shared_ptr<ISystem> ResolversMap::GetSystemFromContainer(const ResolverDataContainer& container) const {
    const SystemFactory& factory = Factory();
    if (factory) return factory(container.TypeHashCode);
    return TypesMap::GetSystemFromFactory(container.TypeHashCode);
}

void ResolversMap::CopyFromComponentToEntityComponent(IComponent& from, Entity& to, bool checkForAvailability) const {
    const ResolverDataContainer packed = GetComponentContainer(from);
    const auto bytes = MessagePackSerializer::Serialize(packed);
    const auto copy = MessagePackSerializer::Deserialize<ResolverDataContainer>(bytes);
    LoadComponentFromContainer(copy, to, checkForAvailability);
}

Entity* ResolversMap::GetEntityFromResolver(const EntityResolver& entityResolver, int worldIndex) const {
    return EntitySerializeExtentions::GetEntityFromResolver(entityResolver, worldIndex, true);
}

ResolversMap::SystemFactory& ResolversMap::Factory() {
    static SystemFactory factory;
    return factory;
}

void ResolversMap::SetSystemFactory(SystemFactory factory) { Factory() = std::move(factory); }

std::string ResolversMap::RuntimeShortName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : type.name();
    std::free(demangled);
    return std::string(detail::StripScope(name));
}

const Serialize::CustomResolverProviderBase& ResolversMap::ProviderFor(std::span<const std::uint8_t> frame) const {
    const int code = Serialize::ReadTypeCode(frame);
    const auto it = typeCodeToCustomResolver.find(code);
    if (it == typeCodeToCustomResolver.end())
        throw InvalidOperationException("we dont have needed resolver for " + std::to_string(code) +
                                        ", mby u forgot run codogen?");
    return *it->second;
}

const Serialize::CustomTypeInfo& ResolversMap::GetTypeByIndex(int index) const {
    const auto it = getTypeIndexToType.find(index);
    if (it == getTypeIndexToType.end())
        throw KeyNotFoundException("The given key '" + std::to_string(index) + "' was not present in the dictionary.");
    return it->second;
}

}  // namespace ZEMTFramework::Core
