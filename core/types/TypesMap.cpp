/*
 * Answers queries about component types and binds systems from one set of tables built on first
 * use. A component is turned into its hash and the hash into its record, while a system is matched
 * by its run-time class to the setter that binds or unbinds it. A missing type raises an
 * exception, whereas the query that fills a caller's mask returns false.
 */
#include "core/types/TypesMap.h"

#include "core/base/TypeName.h"

namespace ZEMTFramework::Core {

namespace {

// Both overloads stand before the template, since argument-dependent lookup on int or
// std::type_index would not search this namespace later.
std::string KeyText(std::type_index type) { return RuntimeTypeName(type); }
std::string KeyText(int key) { return std::to_string(key); }

// The value under `key`; KeyNotFoundException naming the key when absent.
template <typename Map>
const typename Map::mapped_type& ValueOf(const Map& map, const typename Map::key_type& key) {
    const auto it = map.find(key);
    if (it == map.end())
        throw KeyNotFoundException("The given key '" + KeyText(key) + "' was not present in the dictionary.");
    return it->second;
}

// The binder of the system's run-time class.
ISystemSetter& SetterOf(const TypesMap::SystemSetters& setters, ISystem* system) {
    // Checked before typeid, which would throw std::bad_typeid on a null pointer to a polymorphic
    // class.
    if (!system) throw ArgumentNullException("system");
    return *ValueOf(setters, std::type_index(typeid(*system)));
}

}  // namespace

TypesMap::Data::Data() {
    // The members are built before this body runs, so Count is ready and replaces the default of
    // 64. Nothing called from here may use Get(): re-entering a static's initialisation is
    // undefined.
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
    // Written only on a hit, so after false the caller's mask keeps its old value.
    mask = it->second;
    return true;
}

int TypesMap::GetHashOfComponentByType(std::type_index type) { return ValueOf(Get().provider.TypeToHash, type); }

int TypesMap::GetIndexByType(std::type_index type) { return ValueOf(Get().provider.TypeToComponentIndex, type); }

bool TypesMap::ContainsComponent(int index) { return Get().provider.HashToType.count(index) != 0; }

std::type_index TypesMap::GetTypeByComponentZEMTHash(int hash) { return ValueOf(Get().provider.HashToType, hash); }

void TypesMap::BindSystem(ISystem* system) { SetterOf(Get().systemsSetters, system).BindSystem(system); }

void TypesMap::UnBindSystem(ISystem* system) { SetterOf(Get().systemsSetters, system).UnBindSystem(system); }

}  // namespace ZEMTFramework::Core
