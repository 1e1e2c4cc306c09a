#pragma once
// The JSON path: objects to JSON text through a provider registered for
// their exact type, wrapped with an integer type index (for components their
// type hash) in a JSONContainer; a whole entity as a JSONEntityContainer.
// The system registers no provider; RegisterJSONResolver adds one.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/Fwd.h"
#include "core/base/IndexGenerator.h"
#include "core/types/IHaveOwner.h"

namespace ZEMTFramework::Core {

struct JSONContainer {
    int TypeIndex = 0;
    std::string JSON;

    // {"TypeIndex":n,"JSON":"..."}
    std::string ToJSON() const;
    // None for text that is not such an object.
    static std::optional<JSONContainer> Parse(const std::string& text);
};

// JSON resolver records. `IJSONResolver<>` marks any of them; the typed
// form is the record of a `TypeToResolve`: `In` fills the record from the
// object and returns it, `Out` writes it back.
template <typename TypeToResolve = void, typename Resolver = void>
class IJSONResolver;

template <>
class IJSONResolver<void, void> {
public:
    virtual ~IJSONResolver() = default;
};

template <typename TypeToResolve, typename Resolver>
class IJSONResolver : public IJSONResolver<> {
public:
    virtual Resolver In(TypeToResolve& data) = 0;
    virtual void Out(TypeToResolve& data) = 0;
};

// An object that takes its members back from a JSON resolver record itself.
template <typename T>
class ILoadFromJSONResolver {
public:
    virtual ~ILoadFromJSONResolver() = default;
    virtual void LoadFromJSONResolver(T& resolver) = 0;
};

class JSONSerializationProvider {
public:
    virtual ~JSONSerializationProvider() = default;
    // The JSON of the record, or none (logged) for an object of another type.
    virtual std::optional<std::string> SerializeToJSON(const IHaveOwner& data, std::string_view expected) const = 0;
    // A new object from the text. Malformed text throws.
    virtual std::shared_ptr<IHaveOwner> JSONDeserialize(const std::string& data) const = 0;
    // Fills `obj` in place; logged and left for none or another type.
    virtual void DeserializeJSONTo(IHaveOwner* obj, const std::string& data, std::string_view expected) const = 0;

protected:
    JSONSerializationProvider() = default;
};

// Resolver: a record with In(TypeToResolve&) -> Resolver, Out(TypeToResolve&)
// (an IJSONResolver<TypeToResolve, Resolver>, or any record of that shape)
// and nlohmann to_json/from_json. Defined in JSONResolvers-inl.h, which code
// that registers a provider includes.
template <typename TypeToResolve, typename Resolver>
class JSONResolverProvider;

// The four JSON tables (empty unless something registers).
class JSONResolverTables {
public:
    std::unordered_map<std::type_index, std::shared_ptr<const JSONSerializationProvider>> typeToJSONResolver;
    std::unordered_map<int, std::shared_ptr<const JSONSerializationProvider>> typeCodeToJSONResolver;
    std::unordered_map<int, std::type_index> getTypeIndexToTypeJSON;
    std::unordered_map<std::type_index, int> typeToIndexJSON;

    // Defined in JSONResolvers-inl.h.
    template <typename TypeToResolve, typename Resolver>
    void Register(int typeIndex = IndexGenerator::GetIndexForType<TypeToResolve>());

    // The provider's text; empty when the exact type has none.
    std::string GetJSONResolver(const IHaveOwner& data) const;
    // The text of a JSONContainer around it; empty when the type has none.
    std::string GetJSONResolverContainer(const IHaveOwner& data) const;
    // A new object; none when no provider has the index.
    std::shared_ptr<IHaveOwner> GetDeserializedOBjectFromJSONContainer(const JSONContainer& container) const;
    void DeserializeJSONContainerToObject(IHaveOwner* value, const JSONContainer& container) const;
    void DeserializeJSONContainerToObject(IHaveOwner* object, const std::string& data, int index) const;
};

class JSONEntityContainer {
public:
    std::vector<std::string> Components;
    std::vector<std::string> Systems;

    // Appends a container text per component and system that has a provider;
    // the others are skipped with a log line.
    JSONEntityContainer& SerializeEntity(Entity& entity);
    // The same for the components marked saveable; no systems.
    JSONEntityContainer& SerializeEntitySavebleOnly(Entity& entity);
    // Loads each component text into the entity's component of its type
    // (adding it when missing), then adds each system. Texts that do not
    // parse or whose index has no provider are skipped with a log line.
    void DeserializeToEntity(Entity& entity, bool addComponentsAndSystem = true);

    std::string ToJSON() const;
    static std::optional<JSONEntityContainer> Parse(const std::string& text);
};

}  // namespace ZEMTFramework::Core
