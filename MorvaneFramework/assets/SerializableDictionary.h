#pragma once
// A hash map that authored data can store: before it is written it mirrors
// its entries into two parallel lists, and after it is read it rebuilds
// itself from them.
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "core/base/Attributes.h"
#include "core/base/ZEMTDebug.h"

namespace Scripts {

template <typename TKey, typename TValue>
class SerializableDictionary : public std::unordered_map<TKey, TValue> {
public:
    std::vector<TKey> keys;
    std::vector<TValue> values;

    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [k, v] : *this) {
            keys.push_back(k);
            values.push_back(v);
        }
    }
    // A later duplicate key wins; lists of different lengths leave the map
    // empty and throw.
    void OnAfterDeserialize() {
        this->clear();
        if (keys.size() != values.size()) throw std::runtime_error("Keys and values count mismatch!");
        for (std::size_t i = 0; i < keys.size(); ++i) (*this)[keys[i]] = values[i];
    }
};

}  // namespace Scripts

namespace MorvaneFramework {

// An editor-only lister of assets; the running game gets nothing.
ZEMT_DOC(Doc::ZEMT, Doc::Provider, "provides a scriptable asset")
template <typename T>
class SOProvider {
public:
    const std::vector<T>* GetCollection() const {
        ZEMTFramework::Core::ZEMTDebug::LogError("dont use soProvider runtime");
        return nullptr;
    }
};

}  // namespace MorvaneFramework
