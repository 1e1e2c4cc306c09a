/*
 * Turns entities into nested JSON text and back: a component or system becomes a JSON string, that
 * string is wrapped with its type index in a container text, and the entity's text lists those
 * containers. Writing finds a provider by the exact runtime type, reading by the stored index,
 * both in the tables of the entity manager's resolvers map. The Parse functions answer a wrong
 * shape with no value, whereas a malformed payload inside a well-formed container throws from its
 * provider.
 */
#include "serialization/entities/JSONResolvers.h"

#include <nlohmann/json.hpp>

#include "commands/CommandBus.h"
#include "core/base/TypeName.h"
#include "core/ecs/ComponentProvider.h"
#include "core/ecs/Entity.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "core/types/IComponent.h"
#include "core/types/ISystem.h"
#include "serialization/entities/ResolversMap.h"
#include "serialization/wire/ISavebleComponent.h"

namespace ZEMTFramework::Core {

namespace {

using nlohmann::ordered_json;

const JSONResolverTables& Tables() { return EntityManager::RequireResolversMap().JSONTables(); }

// Null when the entity's world has no provider for this hash, so callers check the result before
// using it.
IComponent* ComponentOf(Entity& entity, int typeHash) {
    ComponentProviderBase* provider = nullptr;
    if (!entity.GetWorld()->TryGetComponentProvider(typeHash, provider)) return nullptr;
    return provider->GetIComponent(entity.GetIndex());
}

// Appends the text of `object`, or logs why there is none.
void Append(std::vector<std::string>& list, const IHaveOwner& object, bool logMissing) {
    // Empty text can only mean that no provider is registered, because a container's text holds at
    // least its braces and two keys.
    std::string text = Tables().GetJSONResolverContainer(object);
    if (!text.empty()) list.push_back(std::move(text));
    else if (logMissing)
        ZEMTDebug::LogWarning("no JSON resolver for " + RuntimeShortTypeName(typeid(object)) +
                              ", left out of the entity's JSON");
}

}  // namespace

std::string JSONContainer::ToJSON() const {
    // ordered_json keeps insertion order, so TypeIndex comes first. The payload is stored as a
    // string and not as a nested object: {"a":1} under index 7 becomes
    // {"TypeIndex":7,"JSON":"{\"a\":1}"}.
    ordered_json j;
    j["TypeIndex"] = TypeIndex;
    j["JSON"] = JSON;
    return j.dump();
}

std::optional<JSONContainer> JSONContainer::Parse(const std::string& text) {
    // The false argument turns parse exceptions off; bad text comes back as a discarded value,
    // which the next line tests.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    const auto index = j.find("TypeIndex");
    const auto json = j.find("JSON");
    if (index == j.end() || !index->is_number_integer() || json == j.end() || !json->is_string()) return std::nullopt;
    // Read as 64 bits so that the range can be checked before narrowing: 2147483648 is rejected
    // here, where a direct cast to int would change its value.
    const auto value = index->get<std::int64_t>();
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return JSONContainer{static_cast<int>(value), json->get<std::string>()};
}

std::string JSONResolverTables::GetJSONResolver(const IHaveOwner& data) const {
    // typeid of the reference gives the dynamic type, so an object of a class derived from a
    // registered one finds no provider.
    const auto it = typeToJSONResolver.find(std::type_index(typeid(data)));
    if (it == typeToJSONResolver.end()) return {};
    return it->second->SerializeToJSON(data, RuntimeShortTypeName(typeid(data))).value_or(std::string());
}

std::string JSONResolverTables::GetJSONResolverContainer(const IHaveOwner& data) const {
    const std::type_index type(typeid(data));
    const auto it = typeToJSONResolver.find(type);
    if (it == typeToJSONResolver.end()) return {};
    JSONContainer container;
    container.JSON = it->second->SerializeToJSON(data, RuntimeShortTypeName(typeid(data))).value_or(std::string());
    // at throws when a type has a provider but no index. Register fills both tables together, so
    // code that edits the public maps directly has to do the same.
    container.TypeIndex = typeToIndexJSON.at(type);
    return container.ToJSON();
}

std::shared_ptr<IHaveOwner> JSONResolverTables::GetDeserializedOBjectFromJSONContainer(
    const JSONContainer& container) const {
    const auto it = typeCodeToJSONResolver.find(container.TypeIndex);
    if (it == typeCodeToJSONResolver.end()) return nullptr;
    return it->second->JSONDeserialize(container.JSON);
}

void JSONResolverTables::DeserializeJSONContainerToObject(IHaveOwner* value, const JSONContainer& container) const {
    DeserializeJSONContainerToObject(value, container.JSON, container.TypeIndex);
}

void JSONResolverTables::DeserializeJSONContainerToObject(IHaveOwner* object, const std::string& data,
                                                          int index) const {
    const auto it = typeCodeToJSONResolver.find(index);
    if (it == typeCodeToJSONResolver.end()) return;
    // typeid on a dereferenced null pointer throws std::bad_typeid, so a null object is named by
    // plain text and left for the provider to log.
    it->second->DeserializeJSONTo(object, data, object ? RuntimeShortTypeName(typeid(*object)) : std::string("null"));
}

// Appends to the lists without clearing them, so a second call on the same container adds the
// entity's texts again.
JSONEntityContainer& JSONEntityContainer::SerializeEntity(Entity& entity) {
    for (const int typeHash : entity.GetComponents())
        if (IComponent* component = ComponentOf(entity, typeHash)) Append(Components, *component, true);
    for (const auto& system : entity.GetSystems())
        if (system) Append(Systems, *system, true);
    return *this;
}

// ISavebleComponent acts as a marker: a component is kept when the cast to it succeeds, whatever
// else its type is.
JSONEntityContainer& JSONEntityContainer::SerializeEntitySavebleOnly(Entity& entity) {
    for (const int typeHash : entity.GetComponents()) {
        IComponent* component = ComponentOf(entity, typeHash);
        if (component && dynamic_cast<Components::ISavebleComponent*>(component)) Append(Components, *component, true);
    }
    return *this;
}

void JSONEntityContainer::DeserializeToEntity(Entity& entity, bool /*addComponentsAndSystem*/) {
    const JSONResolverTables& tables = Tables();
    for (const std::string& text : Components) {
        const auto container = JSONContainer::Parse(text);
        if (!container) {
            ZEMTDebug::LogError("not a JSON component container: " + text.substr(0, 64));
            continue;
        }
        // For components the type index is also the type hash, which is why the entity's mask can
        // be asked with it. A component already present is filled in place, so its instance and
        // pointers to it survive the load.
        if (entity.ContainsMask(container->TypeIndex)) {
            tables.DeserializeJSONContainerToObject(ComponentOf(entity, container->TypeIndex), *container);
            continue;
        }
        auto object = tables.GetDeserializedOBjectFromJSONContainer(*container);
        // An index without a provider and an object that is not a component both give null here,
        // so one check handles the two.
        auto component = std::dynamic_pointer_cast<IComponent>(object);
        if (!component) {
            ZEMTDebug::LogError("no JSON component resolver for type index " + std::to_string(container->TypeIndex));
            continue;
        }
        EntityManager::GetResolversMap()->AttachComponent(entity, component);
    }
    for (const std::string& text : Systems) {
        const auto container = JSONContainer::Parse(text);
        // Systems are built anew, once the component texts have been handled. Text that does not
        // parse, an unknown index and an object that is not a system all end as null.
        auto system =
            container ? std::dynamic_pointer_cast<ISystem>(tables.GetDeserializedOBjectFromJSONContainer(*container))
                      : nullptr;
        if (!system) {
            ZEMTDebug::LogError("no JSON system for container: " + text.substr(0, 64));
            continue;
        }
        entity.AddZemtSystem(system);
    }
}

std::string JSONEntityContainer::ToJSON() const {
    ordered_json j;
    j["Components"] = Components;
    j["Systems"] = Systems;
    return j.dump();
}

std::optional<JSONEntityContainer> JSONEntityContainer::Parse(const std::string& text) {
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    JSONEntityContainer result;
    // A missing key leaves its list empty, but a key of the wrong shape rejects the whole text:
    // {"Components":[]} parses, {"Systems":[1]} gives none.
    for (const char* key : {"Components", "Systems"}) {
        const auto it = j.find(key);
        if (it == j.end()) continue;
        if (!it->is_array()) return std::nullopt;
        auto& list = std::string_view(key) == "Components" ? result.Components : result.Systems;
        for (const auto& item : *it) {
            if (!item.is_string()) return std::nullopt;
            list.push_back(item.get<std::string>());
        }
    }
    return result;
}

// Covers the same components and systems as SerializeEntity, but leaves out those without a
// provider silently.
JSONEntityContainer ResolversMap::GetEntityContainerJSON(Entity& entity) const {
    JSONEntityContainer container;
    for (const int typeHash : entity.GetComponents())
        if (IComponent* component = ComponentOf(entity, typeHash)) Append(container.Components, *component, false);
    for (const auto& system : entity.GetSystems())
        if (system) Append(container.Systems, *system, false);
    return container;
}

}  // namespace ZEMTFramework::Core
