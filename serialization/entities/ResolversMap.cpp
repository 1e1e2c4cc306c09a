/*
 * Routes packed components and systems to the code for their type, chosen by type hash. Component
 * work goes through the operations in the component resolver table, which pack, make, load and
 * attach; systems are packed as identity only and recreated by a factory. A component hash without
 * operations yields an empty container, null or no load, while the custom resolver lookups at the
 * end throw for an unknown code or index.
 */
#include "serialization/entities/ResolversMap.h"

#include "commands/CommandBus.h"
#include "core/base/TypeName.h"
#include "core/ecs/Entity.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "core/types/IComponent.h"
#include "core/types/ISystem.h"
#include "core/types/TypesMap.h"
#include "serialization/entities/EntitySerializeExtentions.h"
#include "serialization/resolvers/ComponentResolverTable.h"
#include "serialization/wire/MessagePackSerializer.h"

namespace ZEMTFramework::Core {

using Serialize::MessagePackSerializer;

ResolversMap::ResolversMap() { InitCustomResolvers(); }

std::shared_ptr<ResolversMap> MakeResolversMap() { return std::make_shared<ResolversMap>(); }

ResolverDataContainer ResolversMap::GetComponentContainer(IComponent& component) const {
    const ComponentResolverOps* ops = FindComponentResolverOps(component.GetTypeHashCode());
    return ops ? ops->Pack(component) : ResolverDataContainer{};
}

// Records only which system it is and whose; no state of the system is packed. Without an owner
// the guid keeps its default.
ResolverDataContainer ResolversMap::GetSystemContainer(ISystem& system) const {
    ResolverDataContainer container;
    if (Entity* owner = system.GetOwner()) container.EntityGuid = owner->GetGUID();
    container.Type = ResolverDataContainer::SystemType;
    container.TypeHashCode = system.GetTypeHashCode();
    return container;
}

bool ResolversMap::HasResolver(int typeHashCode) { return FindComponentResolverOps(typeHashCode) != nullptr; }

std::shared_ptr<IComponent> ResolversMap::GetComponentFromContainer(const ResolverDataContainer& container) const {
    const ComponentResolverOps* ops = FindComponentResolverOps(container.TypeHashCode);
    return ops ? ops->Make(container) : nullptr;
}

void ResolversMap::ProcessResolverContainer(const ResolverDataContainer& container, Entity& entity) const {
    if (const ComponentResolverOps* ops = FindComponentResolverOps(container.TypeHashCode))
        ops->LoadOnto(container, entity);
}

void ResolversMap::LoadComponentFromContainer(const ResolverDataContainer& container, Entity& entity,
                                              bool checkForAvailable) const {
    if (checkForAvailable && !entity.ContainsMask(container.TypeHashCode))
        if (const ComponentResolverOps* ops = FindComponentResolverOps(container.TypeHashCode))
            ops->AttachLoaded(container, entity);
    // Runs in either case, so a component attached just above goes through LoadOnto as well.
    // Without checkForAvailable nothing is attached here first.
    ProcessResolverContainer(container, entity);
}

void ResolversMap::LoadDataFromContainer(const ResolverDataContainer& dataContainerForResolving, int worldIndex) const {
    // Loading works on a local copy, so the container given to LoadByGuid stays alive even if the
    // caller's is destroyed or overwritten meanwhile.
    const ResolverDataContainer container = dataContainerForResolving;
    if (container.Type != ResolverDataContainer::ComponentType) return;
    if (const ComponentResolverOps* ops = FindComponentResolverOps(container.TypeHashCode))
        ops->LoadByGuid(container, worldIndex);
}

// The type's own Attach is tried first; when the type has no operations or Attach returns false,
// the general AddComponent takes over. The component must not be null, since its hash is read at
// once.
void ResolversMap::AttachComponent(Entity& entity, const std::shared_ptr<IComponent>& component) const {
    const ComponentResolverOps* ops = FindComponentResolverOps(component->GetTypeHashCode());
    if (ops && ops->Attach(entity, component)) return;
    StandartEntitiesExtentions::AddComponent(&entity, component);
}

std::shared_ptr<ISystem> ResolversMap::GetSystemFromContainer(const ResolverDataContainer& container) const {
    // A factory that has been set replaces the TypesMap lookup entirely: a null from it is
    // returned as it is, with no second try.
    const SystemFactory& factory = Factory();
    if (factory) return factory(container.TypeHashCode);
    return TypesMap::GetSystemFromFactory(container.TypeHashCode);
}

// The packed data makes a round trip through MessagePack bytes, so the target is loaded from a
// container rebuilt from those bytes and not from the one packed out of the source.
void ResolversMap::CopyFromComponentToEntityComponent(IComponent& from, Entity& to, bool checkForAvailability) const {
    const ResolverDataContainer packed = GetComponentContainer(from);
    const auto bytes = MessagePackSerializer::Serialize(packed);
    const auto copy = MessagePackSerializer::Deserialize<ResolverDataContainer>(bytes);
    LoadComponentFromContainer(copy, to, checkForAvailability);
}

Entity* ResolversMap::GetEntityFromResolver(const EntityResolver& entityResolver, int worldIndex) const {
    return EntitySerializeExtentions::GetEntityFromResolver(entityResolver, worldIndex, true);
}

// One factory for the whole process, shared by all ResolversMap instances. As a function-local
// static it is built on first use, so SetSystemFactory may run before a map exists.
ResolversMap::SystemFactory& ResolversMap::Factory() {
    static SystemFactory factory;
    return factory;
}

void ResolversMap::SetSystemFactory(SystemFactory factory) { Factory() = std::move(factory); }

std::string ResolversMap::RuntimeShortName(const std::type_info& type) { return RuntimeShortTypeName(type); }

const Serialize::CustomResolverProviderBase& ResolversMap::ProviderFor(std::span<const std::uint8_t> frame) const {
    // The type code is read from the frame itself, so the bytes decide which provider handles
    // them, and a code outside the table throws.
    const int code = Serialize::ReadTypeCode(frame);
    const auto it = typeCodeToCustomResolver.find(code);
    if (it == typeCodeToCustomResolver.end())
        throw InvalidOperationException("we dont have needed resolver for " + std::to_string(code) +
                                        ", mby u forgot run codogen?");
    return *it->second;
}

// The result refers to the entry inside the table, so it must not be used after that entry is
// removed.
const Serialize::CustomTypeInfo& ResolversMap::GetTypeByIndex(int index) const {
    const auto it = getTypeIndexToType.find(index);
    if (it == getTypeIndexToType.end())
        throw KeyNotFoundException("The given key '" + std::to_string(index) + "' was not present in the dictionary.");
    return it->second;
}

}  // namespace ZEMTFramework::Core
