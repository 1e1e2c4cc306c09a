#pragma once
// Small conversions and look-ups on the engine's types.
#include <iterator>
#include <type_traits>

#include "engine/Object.h"

namespace Helpers {

namespace Detail {
template <typename V>
bool IsMissingEngineObject(const V& value) {
    if constexpr (std::is_pointer_v<V>) return !engine::Object::IsAlive(value);
    else return !static_cast<bool>(value);  // engine::Handle<T>, smart pointers
}
}  // namespace Detail

class EngineExtensions {
public:
    // Removes every entry whose engine object is missing or destroyed. Values
    // are raw pointers to engine objects or engine handles.
    template <typename Map>
    static void RemoveDestroyedValues(Map& dictionary) {
        for (auto it = dictionary.begin(); it != dictionary.end();) {
            if (Detail::IsMissingEngineObject(it->second)) it = dictionary.erase(it);
            else ++it;
        }
    }
};

}  // namespace Helpers
