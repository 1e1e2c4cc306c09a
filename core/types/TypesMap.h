#pragma once
// The type registry: for every registered component type its type hash,
// dense index, name and mask; type <-> hash maps; the factory; and the
// generated binder of every system class. Filled once, on first use, from
// the generated tables (ZEMTGenerated/TypesMap.cpp, SystemBinders.cpp);
// read-only afterwards, so any thread may read it.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "core/base/Exceptions.h"
#include "core/types/ComponentMaskAndIndex.h"
#include "core/types/IComponent.h"
#include "core/types/ISystem.h"
#include "core/types/ISystemSetter.h"
#include "core/types/ZEMTFactory.h"
#include "core/types/ZEMTMask.h"

namespace ZEMTFramework::Core {

// Mask operations over a mask made of words. Nothing in the system fills or
// calls them: the run-time mask is an index and a hash.
class IMaskProvider {
public:
    using GetMask = std::function<ZEMTMask()>;
    using MaskOperation = std::function<ZEMTMask(ZEMTMask left, ZEMTMask right)>;
    using ContainsMask = std::function<bool(ZEMTMask original, ZEMTMask other)>;
    using GetMaskIsEqual = std::function<bool(ZEMTMask mask, const void* other)>;
    using GetMaskHashCode = std::function<int(ZEMTMask mask)>;

    virtual ~IMaskProvider() = default;
    virtual const GetMask& Empty() const = 0;
    virtual const MaskOperation& GetPlus() const = 0;
    virtual const MaskOperation& GetMinus() const = 0;
    virtual const ContainsMask& Contains() const = 0;
    virtual const GetMaskIsEqual& GetMaskIsEqualFunc() const = 0;
    virtual const GetMaskHashCode& GetMaskHashCodeFunc() const = 0;
};

class MaskProvider final : public IMaskProvider {
public:
    const MaskOperation& GetPlus() const override { return getPlus; }
    const MaskOperation& GetMinus() const override { return getMinus; }
    const ContainsMask& Contains() const override { return contains; }
    const GetMask& Empty() const override { return empty; }
    const GetMaskIsEqual& GetMaskIsEqualFunc() const override { return getMaskIsEqual; }
    const GetMaskHashCode& GetMaskHashCodeFunc() const override { return getMaskHashCode; }

private:
    MaskOperation getPlus;
    MaskOperation getMinus;
    ContainsMask contains;
    GetMask empty;
    GetMaskIsEqual getMaskIsEqual;
    GetMaskHashCode getMaskHashCode;
};

// The generated tables. Its constructor and builders are generated.
class TypesProvider {
public:
    using MapIndexesTable = std::unordered_map<int, ComponentMaskAndIndex>;
    using TypeToIntTable = std::unordered_map<std::type_index, int>;
    using HashToTypeTable = std::unordered_map<int, std::type_index>;

    TypesProvider();

    // The highest dense index plus one.
    const int Count;
    // Type hash to record, plus -1: "DefaultEmpty" with the empty mask.
    const MapIndexesTable MapIndexes;
    const TypeToIntTable TypeToComponentIndex;
    const HashToTypeTable HashToType;
    const TypeToIntTable TypeToHash;
    const std::shared_ptr<IZEMTFactory> ZEMTFactory;

private:
    static MapIndexesTable GetMapIndexes();
    static TypeToIntTable GetTypeToComponentIndexes();
    static HashToTypeTable GetHashToTypeDictionary();
    static TypeToIntTable GetTypeToHash();

    // A second entry under one key means the tables are broken: refuse them.
    template <typename Map, typename K, typename V>
    static void AddUnique(Map& map, const K& key, V&& value) {
        if (!map.emplace(key, std::forward<V>(value)).second)
            throw ArgumentException("An item with the same key has already been added.");
    }
};

class TypesMap {
public:
    using SystemSetters = std::unordered_map<std::type_index, std::unique_ptr<ISystemSetter>>;

    static int SizeOfComponents() { return Get().sizeOfComponents; }
    static const IMaskProvider& GetMaskProvider() { return Get().maskProvider; }

    // The record of the component's run-time type; InvalidOperationException
    // for a missing component or an unregistered class.
    static const ComponentMaskAndIndex& GetComponentInfo(const IComponent* component);
    static const ComponentMaskAndIndex& GetComponentInfo(const IComponent& component) {
        return GetComponentInfo(&component);
    }
    // True and the record when the hash is registered (-1 included).
    static bool GetComponentInfo(int hashTypeCode, ComponentMaskAndIndex& mask);
    template <typename T>
    static const ComponentMaskAndIndex& GetComponentInfo() {
        const int hash = GetHashOfComponentByType<T>();
        return Get().provider.MapIndexes.at(hash);
    }

    // KeyNotFoundException for an unregistered type.
    static int GetHashOfComponentByType(std::type_index type);
    template <typename T>
    static int GetHashOfComponentByType() {
        return GetHashOfComponentByType(std::type_index(typeid(T)));
    }
    template <typename T>
    static int GetIndexByType() {
        return GetIndexByType(std::type_index(typeid(T)));
    }
    static int GetIndexByType(std::type_index type);

    // Whether the type hash belongs to a registered component type.
    static bool ContainsComponent(int index);
    static std::type_index GetTypeByComponentZEMTHash(int hash);

    static std::shared_ptr<IComponent> GetComponentFromFactory(int hashCodeType) {
        return Get().provider.ZEMTFactory->GetComponentFromFactory(hashCodeType);
    }
    template <typename T>
    static std::shared_ptr<T> GetComponentFromFactory() {
        return Get().provider.ZEMTFactory->template GetComponentFromFactory<T>();
    }
    static std::shared_ptr<ISystem> GetSystemFromFactory(int hashCodeType) {
        return Get().provider.ZEMTFactory->GetSystemFromFactory(hashCodeType);
    }

    // Run the binder of the system's run-time class; KeyNotFoundException
    // when that class has none.
    static void BindSystem(ISystem* system);
    static void UnBindSystem(ISystem* system);
    template <typename T>
    static void BindSystem(T* system) {
        BindSystem(static_cast<ISystem*>(system));
    }
    template <typename T>
    static void UnBindSystem(T* system) {
        UnBindSystem(static_cast<ISystem*>(system));
    }
    static bool HasSystemSetter(std::type_index type) { return Get().systemsSetters.count(type) != 0; }
    // How many system classes have a binder (every generated system class).
    static std::size_t SystemSetterCount() { return Get().systemsSetters.size(); }

    // Read-only views for code that walks the tables.
    static const TypesProvider::MapIndexesTable& MapIndexes() { return Get().provider.MapIndexes; }
    static const TypesProvider::TypeToIntTable& TypeToComponentIndex() { return Get().provider.TypeToComponentIndex; }
    static const TypesProvider::TypeToIntTable& TypeToHash() { return Get().provider.TypeToHash; }

private:
    struct Data {
        Data();
        int sizeOfComponents = 64;
        MaskProvider maskProvider;
        TypesProvider provider;
        SystemSetters systemsSetters;
    };
    // Built on first use, exactly once even when first uses race.
    static Data& Get() {
        static Data data;
        return data;
    }
    static void SetSystemSetters(SystemSetters& setters);  // generated
};

template <typename T>
std::shared_ptr<T> IZEMTFactory::GetComponentFromFactory() const {
    const int hash = TypesMap::GetHashOfComponentByType<T>();
    std::shared_ptr<IComponent> made = GetComponentFromFactory(hash);
    if (!made) return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(made);
    if (!typed) throw InvalidCastException("Specified cast is not valid.");
    return typed;
}

}  // namespace ZEMTFramework::Core
