#pragma once
// The player's owned trails and vehicles and the applied ones, kept as the
// JSON text of one object with "AppliedItems" {"Trail", "Vehicle"}, then
// "Trails" and "Vehicles", each {"_keys": [...], "_values": [...]} (the i-th
// value belongs to the i-th key), written without white space.
#include <string>
#include <utility>
#include <vector>

#include "core/base/Event.h"

namespace Game {

// An id -> count table that keeps insertion order, which is the order its
// arrays are written in.
template <typename TKey, typename TValue>
class DictionaryData_Base {
public:
    // False (and no change) when the key is present.
    bool TryAdd(const TKey& key, const TValue& value);
    TValue* Find(const TKey& key);
    const TValue* Find(const TKey& key) const;
    // Adds the key with the value, or replaces its value.
    void Set(const TKey& key, const TValue& value);
    std::size_t Count() const { return entries.size(); }
    const std::vector<std::pair<TKey, TValue>>& Entries() const { return entries; }

    // Throws std::invalid_argument for arrays of unequal length or a key
    // given twice (or one already present).
    void AfterDeserialize(const std::vector<TKey>& keys, const std::vector<TValue>& values);

private:
    std::vector<std::pair<TKey, TValue>> entries;
};

class TrailsDataDictionary : public DictionaryData_Base<int, int> {};
class VehicleDataDictionary : public DictionaryData_Base<int, int> {};

struct AppliedItemsData {
    int Trail = 0;
    int Vehicle = 0;
};

struct InventoryData {
    // Not saved; nothing raises it.
    ZEMTFramework::Core::Event<> OnDataChanged;
    AppliedItemsData AppliedItems;
    TrailsDataDictionary Trails;
    VehicleDataDictionary Vehicles;

    std::string ToJson() const;
    // Members left out keep their defaults. Throws std::invalid_argument
    // (with the reason) for text that is not such an object.
    static InventoryData FromJson(const std::string& text);
};

}  // namespace Game
