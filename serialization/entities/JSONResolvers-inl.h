/*
 * Converts between live objects and JSON text by way of a resolver record: In fills the record
 * from the object and nlohmann dumps it, while the way back parses the text into a record whose
 * Out writes to an object. Register makes one provider for a type and enters it in the tables, so
 * a lookup by exact type and one by index reach the same instance.
 */
#pragma once
// The JSON providers' bodies: the one place that needs the whole of
// nlohmann::json, so only code that registers a provider pays for it.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "core/base/TypeName.h"
#include "core/base/ZEMTDebug.h"
#include "serialization/entities/JSONResolvers.h"

namespace ZEMTFramework::Core {

template <typename TypeToResolve, typename Resolver>
class JSONResolverProvider final : public JSONSerializationProvider {
public:
    static constexpr int TypeCode = IndexGenerator::GetIndexForType<TypeToResolve>();

    std::optional<std::string> SerializeToJSON(const IHaveOwner& data, std::string_view expected) const override {
        auto* typed = dynamic_cast<const TypeToResolve*>(&data);
        if (!typed) {
            ZEMTDebug::LogError("wrong serialization " + std::string(ShortTypeName<TypeToResolve>()) + " to " +
                                std::string(expected));
            return std::nullopt;
        }
        // In takes a mutable reference, hence the const_cast; an In that modified its argument
        // would change the caller's object during a const call.
        const Resolver record = Resolver{}.In(const_cast<TypeToResolve&>(*typed));
        return nlohmann::json(record).dump();
    }
    std::shared_ptr<IHaveOwner> JSONDeserialize(const std::string& data) const override {
        Resolver record = nlohmann::json::parse(data).get<Resolver>();
        auto object = std::make_shared<TypeToResolve>();
        record.Out(*object);
        return object;
    }
    void DeserializeJSONTo(IHaveOwner* obj, const std::string& data, std::string_view expected) const override {
        if (!obj) {
            ZEMTDebug::LogError("object is null");
            return;
        }
        // Parsing comes before the cast, so malformed text throws even when obj has the wrong
        // type; a null obj returns before any parsing.
        Resolver record = nlohmann::json::parse(data).get<Resolver>();
        if (auto* typed = dynamic_cast<TypeToResolve*>(obj)) {
            record.Out(*typed);
            return;
        }
        ZEMTDebug::LogError("we cant cast " + std::string(ShortTypeName<TypeToResolve>()) + " to " +
                            std::string(expected));
    }
};

template <typename TypeToResolve, typename Resolver>
void JSONResolverTables::Register(int typeIndex) {
    auto provider = std::make_shared<const JSONResolverProvider<TypeToResolve, Resolver>>();
    const std::type_index type(typeid(TypeToResolve));
    // A later registration replaces an earlier one under the same key. A type registered under 5
    // and then 9 is written with 9, while text stored under 5 still finds the first provider.
    typeToJSONResolver.insert_or_assign(type, provider);
    typeCodeToJSONResolver.insert_or_assign(typeIndex, provider);
    getTypeIndexToTypeJSON.insert_or_assign(typeIndex, type);
    typeToIndexJSON.insert_or_assign(type, typeIndex);
}

}  // namespace ZEMTFramework::Core
