#pragma once
// The serialization registry of the process: components to resolver data
// containers and back, system containers, entity rebuilds. One map, made by
// the entity manager before its worlds and reached as
// EntityManager::GetResolversMap().
//
// Dispatch goes by the 32-bit type hash to the resolver table's entry of the
// type (resolvers/ComponentResolverTable.h), which the generator writes for
// every component type with a resolver record.
// A hash without an entry is inert: it packs to the all-zero container,
// unpacks to nothing, and nothing is logged.
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/base/Attributes.h"
#include "core/base/Exceptions.h"
#include "core/base/TypeName.h"
#include "core/base/ZEMTDebug.h"
#include "engine/base/Task.h"
#include "serialization/wire/CustomResolvers.h"

#include "core/Fwd.h"
#include "serialization/containers/EntityResolver.h"
#include "serialization/containers/ResolverDataContainer.h"
#include "serialization/entities/JSONResolvers.h"

namespace ZEMTFramework::Core {

ZEMT_DOC(Doc::ZEMT, Doc::JSONSerialization, "maps component types to their resolvers")
class ResolversMap {
public:
    // Makes a system from its type hash; the generated factory unless one is set.
    using SystemFactory = std::function<std::shared_ptr<ISystem>(int typeHashCode)>;

    ResolversMap();

    // --- Packing.
    // The container of one component: its record's bytes, its type hash and
    // its owner's guid. A type without a record gives the all-zero container.
    ResolverDataContainer GetComponentContainer(IComponent& component) const;
    // A system carries no data: only its type hash and owner.
    ResolverDataContainer GetSystemContainer(ISystem& system) const;

    // --- Unpacking.
    // A new, unattached component loaded from the container; none for a hash
    // without a case. Decoding errors propagate.
    std::shared_ptr<IComponent> GetComponentFromContainer(const ResolverDataContainer& container) const;
    // Decodes the container and loads it into the entity's component of its
    // type, adding the component (pooled or new) when missing.
    void ProcessResolverContainer(const ResolverDataContainer& dataContainerForResolving, Entity& entity) const;
    // With `checkForAvailable` and the component missing, attaches a
    // component already loaded from the container (so its Init sees the
    // saved fields); then loads the container into the entity's component.
    void LoadComponentFromContainer(const ResolverDataContainer& resolverDataContainer, Entity& entity,
                                    bool checkForAvailable = false) const;
    // Applies a component container to the entity its guid names in that
    // world; nothing when there is none. System containers do nothing.
    void LoadDataFromContainer(const ResolverDataContainer& dataContainerForResolving, int worldIndex = 0) const;
    // A new system of the container's type; none when no system type has it.
    std::shared_ptr<ISystem> GetSystemFromContainer(const ResolverDataContainer& resolverDataContainer) const;
    // Gives `to` the saved fields of `from` through a container copy that
    // shares nothing with `from`.
    void CopyFromComponentToEntityComponent(IComponent& from, Entity& to, bool checkForAvailability = false) const;

    // Attaches exactly this instance to the store of its type in the
    // entity's world (replacing a live one there).
    void AttachComponent(Entity& entity, const std::shared_ptr<IComponent>& component) const;

    // A record built by a registered resolver provider. None is ever
    // registered: logs why and gives the empty record.
    template <typename T, typename U>
    T GetResolver(const U* obj) const {
        if (!obj) ZEMTDebug::LogError("null object on argument");
        else
            ZEMTDebug::LogError("we dont have resolver provider for " + std::string(ShortTypeName<T>()) +
                                " check codogen first");
        return T{};
    }

    // True when the hash has a resolver record.
    static bool HasResolver(int typeHashCode);

    // --- Entity rebuilds.
    // A new entity of that world built from the snapshot, with its guid and
    // the id of its ActorContainerID (else the guid text); not initialised.
    Entity* GetEntityFromResolver(const EntityResolver& entityResolver, int worldIndex) const;
    // The asynchronous rebuild: a pooled entity named by the snapshot's
    // ActorContainerID (none without one: completes with null); with
    // `needInitFromContainer` it is filled from the entity container asset of
    // that name, then the snapshot is laid over it. The entity gets the
    // snapshot's guid and is not initialised. When the load or the fill
    // fails, the pooled entity is disposed and the task faults.
    engine::Task<Entity*> GetEntityFromResolver(EntityResolver entityResolver, bool needInitFromContainer,
                                                bool needForceAdd, int worldIndex) const;

    static void SetSystemFactory(SystemFactory factory);

    // --- Custom frames (strategy graphs and their nodes).
    // The frame of `data`, found by its exact run-time type; none for no
    // object. A type without a provider throws.
    template <typename T>
    std::optional<std::vector<std::uint8_t>> SerializeCustom(const T* data) const {
        if (!data) return std::nullopt;
        const auto it = typeToCustomResolver.find(std::type_index(typeid(*data)));
        if (it == typeToCustomResolver.end())
            throw InvalidOperationException("we dont have needed resolver for " + RuntimeShortName(typeid(*data)) +
                                            ", mby u forgot run codogen?");
        return it->second->Serialize(data, ShortTypeName<T>());
    }
    // A new object of the frame's type, as a T; none (logged) when it is not one.
    template <typename T>
    std::shared_ptr<T> Deserialize(std::span<const std::uint8_t> frame) const {
        const auto& provider = ProviderFor(frame);
        auto object = provider.Deserialize(frame);
        auto typed = std::dynamic_pointer_cast<T>(object);
        if (!typed)
            ZEMTDebug::LogError("we cant cast " + std::string(provider.TypeName()) + " to " +
                                std::string(ShortTypeName<T>()));
        return typed;
    }
    // Assets are plain objects here, so this is Deserialize.
    template <typename T>
    std::shared_ptr<T> DeserializeScriptableObject(std::span<const std::uint8_t> frame) const {
        return Deserialize<T>(frame);
    }
    template <typename T>
    void DeserializeTo(T* obj, std::span<const std::uint8_t> frame) const {
        ProviderFor(frame).DeserializeTo(obj, frame, ShortTypeName<T>());
    }
    // The registered type of a code; KeyNotFoundException for another.
    const Serialize::CustomTypeInfo& GetTypeByIndex(int index) const;

    // --- JSON path (no provider is registered by the system itself).
    JSONResolverTables& JSONTables() { return jsonTables; }
    const JSONResolverTables& JSONTables() const { return jsonTables; }
    std::string GetJSONResolver(const IHaveOwner& data) const { return jsonTables.GetJSONResolver(data); }
    std::string GetJSONResolverContainer(const IHaveOwner& data) const {
        return jsonTables.GetJSONResolverContainer(data);
    }
    std::shared_ptr<IHaveOwner> GetDeserializedOBjectFromJSONContainer(const JSONContainer& container) const {
        return jsonTables.GetDeserializedOBjectFromJSONContainer(container);
    }
    void DeserializeJSONContainerToObject(IHaveOwner* value, const JSONContainer& container) const {
        jsonTables.DeserializeJSONContainerToObject(value, container);
    }
    void DeserializeJSONContainerToObject(IHaveOwner* object, const std::string& data, int index) const {
        jsonTables.DeserializeJSONContainerToObject(object, data, index);
    }
    // The entity's components and systems that have a provider.
    JSONEntityContainer GetEntityContainerJSON(Entity& entity) const;

private:
    static SystemFactory& Factory();
    static std::string RuntimeShortName(const std::type_info& type);
    const Serialize::CustomResolverProviderBase& ProviderFor(std::span<const std::uint8_t> frame) const;
    // Fills the three tables below (the generated registration table).
    void InitCustomResolvers();

    std::unordered_map<std::type_index, std::shared_ptr<const Serialize::CustomResolverProviderBase>>
        typeToCustomResolver;
    std::unordered_map<int, std::shared_ptr<const Serialize::CustomResolverProviderBase>> typeCodeToCustomResolver;
    std::unordered_map<int, Serialize::CustomTypeInfo> getTypeIndexToType;
    JSONResolverTables jsonTables;
};

}  // namespace ZEMTFramework::Core
