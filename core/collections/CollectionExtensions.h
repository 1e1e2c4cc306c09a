#pragma once
// Small "change only if needed" operations on the standard containers and on
// ZEMTList, and random picks through the one random source.
#include <algorithm>
#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/base/Random.h"
#include "core/collections/ZEMTList.h"

namespace ZEMTFramework::Core::Helpers {

namespace detail {
template <typename T>
concept NullTestable = requires(const T& v) {
    v == nullptr;
};

template <typename T>
bool IsNull(const T& value) {
    if constexpr (NullTestable<T>) return value == nullptr;
    else return false;
}

template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// A new value for a missing key: a fresh object for shared pointers, a
// value-initialised one otherwise.
template <typename U>
U MakeNew() {
    if constexpr (IsSharedPtr<U>::value) return std::make_shared<typename U::element_type>();
    else return U{};
}
}  // namespace detail

class CollectionsExtentions {
public:
    template <typename Map, typename K, typename V>
    static void AddOrReplace(Map& dictionary, const K& key, V&& value) {
        auto it = dictionary.find(key);
        if (it != dictionary.end()) it->second = std::forward<V>(value);
        else dictionary.emplace(key, std::forward<V>(value));
    }

    template <typename T>
    static void AddUniqueElement(std::vector<T>& list, const T& element) {
        if (std::find(list.begin(), list.end(), element) == list.end()) list.push_back(element);
    }

    // The stored value, or a new one added under `key`. Never replaces.
    template <typename Map, typename K>
    static void AddOrGet(Map& dictionary, const K& key, typename Map::mapped_type& value) {
        value = AddOrGet(dictionary, key);
    }
    template <typename Map, typename K>
    static typename Map::mapped_type& AddOrGet(Map& dictionary, const K& key) {
        auto it = dictionary.find(key);
        if (it != dictionary.end()) return it->second;
        return dictionary.emplace(key, detail::MakeNew<typename Map::mapped_type>()).first->second;
    }

    template <typename T>
    static bool AddOrRemoveElement(std::vector<T>& list, const T& element, bool add) {
        auto it = std::find(list.begin(), list.end(), element);
        if (add) {
            if (it != list.end()) return false;
            list.push_back(element);
            return true;
        }
        if (it == list.end()) return false;
        list.erase(it);
        return true;
    }

    template <typename T>
    static bool AddOrRemoveElement(ZEMTList<T>& list, const T& element, bool add) {
        if (add) {
            if (list.Contains(element)) return false;
            list.Add(element);
            return true;
        }
        return list.Remove(element);
    }

    // For sets (std::set, std::unordered_set): add unless present, or remove.
    template <typename Set, typename T>
        requires requires(Set& s, const T& e) {
            s.insert(e);
            s.erase(e);
            typename Set::key_type;
        }
    static void AddOrRemoveElement(Set& set, const T& element, bool add) {
        if (add) set.insert(element);
        else set.erase(element);
    }

    // Removes every non-null element the predicate matches, keeping order;
    // null elements are skipped without asking the predicate.
    template <typename T, typename Predicate>
    static void RemoveElement(ZEMTList<T>& list, Predicate&& predicate) {
        for (int i = 0; i < list.Count();) {
            const T& element = list[i];
            if (!detail::IsNull(element) && predicate(element)) list.RemoveAt(i);
            else ++i;
        }
    }

    // The first component of type T (or derived from it); null when none.
    template <typename T, typename E>
    static std::shared_ptr<T> GetComponent(const std::vector<std::shared_ptr<E>>& components) {
        for (const auto& c : components)
            if (auto typed = std::dynamic_pointer_cast<T>(c)) return typed;
        return nullptr;
    }
    template <typename T, typename E>
    static T* GetComponent(const std::vector<E*>& components) {
        for (E* c : components)
            if (auto* typed = dynamic_cast<T*>(c)) return typed;
        return nullptr;
    }
};

}  // namespace ZEMTFramework::Core::Helpers

namespace ZEMTFramework::Engine::Helpers {

class CollectionsExtentions {
public:
    // A random index below the count; 0 for an empty collection.
    template <typename T>
    static int GetRandomIndex(const std::vector<T>& items) {
        return Core::Random::Range(0, static_cast<int>(items.size()));
    }
    // The collection must not be empty (an empty one throws std::out_of_range).
    template <typename T>
    static const T& GetRandomElement(const std::vector<T>& items) {
        return items.at(static_cast<std::size_t>(GetRandomIndex(items)));
    }
    template <typename T>
    static const T& GetRandomElement(const Core::ZEMTList<T>& items) {
        const int index = Core::Random::Range(0, items.Count());
        if (index >= items.Count()) throw std::out_of_range("Index was out of range.");
        return items[index];
    }
    // Any other sequence: counted once, then walked to the drawn index.
    template <typename Range>
    static auto GetRandomElement(const Range& items) -> std::decay_t<decltype(*std::begin(items))> {
        const auto count = static_cast<int>(std::distance(std::begin(items), std::end(items)));
        const int index = Core::Random::Range(0, count);
        if (index >= count) throw std::out_of_range("Index was out of range.");
        auto it = std::begin(items);
        std::advance(it, index);
        return *it;
    }

    // The default value for a null or empty list.
    template <typename T>
    static T GetRandomOrDefaultElement(const std::vector<T>* items) {
        if (items == nullptr || items->empty()) return T{};
        return GetRandomElement(*items);
    }
    template <typename T>
    static T GetRandomOrDefaultElement(const std::vector<T>& items) {
        return GetRandomOrDefaultElement(&items);
    }

    template <typename T>
    static void AddUniqueElement(std::vector<T>& list, const T& element) {
        Core::Helpers::CollectionsExtentions::AddUniqueElement(list, element);
    }

    // Removes every entry whose value is a null reference. An engine object
    // that is destroyed but still referenced is not null here and stays.
    template <typename Map>
    static void RemoveNullValues(Map& dictionary) {
        for (auto it = dictionary.begin(); it != dictionary.end();) {
            if (it->second == nullptr) it = dictionary.erase(it);
            else ++it;
        }
    }
};

}  // namespace ZEMTFramework::Engine::Helpers
