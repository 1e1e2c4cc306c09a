#include "core/types/TypesMap.h"

#include "core/base/TypeName.h"

namespace ZEMTFramework::Core {

TypesMap::Data::Data() {
    sizeOfComponents = provider.Count;
    SetSystemSetters(systemsSetters);
}

const ComponentMaskAndIndex& TypesMap::GetComponentInfo(const IComponent* component) {
    if (!component) throw InvalidOperationException("");
    const auto& data = Get();
    const auto hash = data.provider.TypeToHash.find(std::type_index(typeid(*component)));
    if (hash == data.provider.TypeToHash.end()) throw InvalidOperationException("");
    const auto record = data.provider.MapIndexes.find(hash->second);
    if (record == data.provider.MapIndexes.end()) throw InvalidOperationException("");
    return record->second;
}

bool TypesMap::GetComponentInfo(int hashTypeCode, ComponentMaskAndIndex& mask) {
    const auto& map = Get().provider.MapIndexes;
    const auto it = map.find(hashTypeCode);
    if (it == map.end()) return false;
    mask = it->second;
    return true;
}

int TypesMap::GetHashOfComponentByType(std::type_index type) {
    const auto& map = Get().provider.TypeToHash;
    const auto it = map.find(type);
    if (it == map.end())
        throw KeyNotFoundException("The given key '" + RuntimeTypeName(type) + "' was not present in the dictionary.");
    return it->second;
}

int TypesMap::GetIndexByType(std::type_index type) {
    const auto& map = Get().provider.TypeToComponentIndex;
    const auto it = map.find(type);
    if (it == map.end())
        throw KeyNotFoundException("The given key '" + RuntimeTypeName(type) + "' was not present in the dictionary.");
    return it->second;
}

bool TypesMap::ContainsComponent(int index) { return Get().provider.HashToType.count(index) != 0; }

std::type_index TypesMap::GetTypeByComponentZEMTHash(int hash) {
    const auto& map = Get().provider.HashToType;
    const auto it = map.find(hash);
    if (it == map.end())
        throw KeyNotFoundException("The given key '" + std::to_string(hash) + "' was not present in the dictionary.");
    return it->second;
}

void TypesMap::BindSystem(ISystem* system) {
    if (!system) throw ArgumentNullException("system");
    const auto& setters = Get().systemsSetters;
    const auto it = setters.find(std::type_index(typeid(*system)));
    if (it == setters.end())
        throw KeyNotFoundException("The given key '" + RuntimeTypeName(typeid(*system)) +
                                   "' was not present in the dictionary.");
    it->second->BindSystem(system);
}

void TypesMap::UnBindSystem(ISystem* system) {
    if (!system) throw ArgumentNullException("system");
    const auto& setters = Get().systemsSetters;
    const auto it = setters.find(std::type_index(typeid(*system)));
    if (it == setters.end())
        throw KeyNotFoundException("The given key '" + RuntimeTypeName(typeid(*system)) +
                                   "' was not present in the dictionary.");
    it->second->UnBindSystem(system);
}

}  // namespace ZEMTFramework::Core
