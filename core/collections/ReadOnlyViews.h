#pragma once
// Read-only views: an owner keeps the mutable container and hands out a view
// made once. Views never copy; every call forwards to the live container.
#include <cstddef>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/base/Exceptions.h"
#include "core/collections/ZEMTList.h"

namespace ZEMTFramework::Core {

template <typename T>
class ReadonlyZEMTList {
public:
    explicit ReadonlyZEMTList(const ZEMTList<T>& list) : list_(&list) {}

    // A copy of the storage slot; the index is not compared with Count.
    T operator[](int index) const { return list_->Data[static_cast<std::size_t>(index)]; }
    int Count() const { return list_->Count(); }
    // The list's storage itself, all slots included.
    const std::vector<T>& Array() const { return list_->Data; }

    typename ZEMTList<T>::Enumerator GetEnumerator() const { return list_->GetEnumerator(); }
    auto begin() const { return list_->begin(); }
    auto end() const { return list_->end(); }

private:
    const ZEMTList<T>* list_;
};

template <typename T>
class ReadonlyList {
public:
    explicit ReadonlyList(const std::vector<T>& list) : list_(&list) {}

    // Range-checked like the wrapped list (std::out_of_range).
    const T& operator[](int index) const { return list_->at(static_cast<std::size_t>(index)); }
    int Count() const { return static_cast<int>(list_->size()); }

    auto begin() const { return list_->begin(); }
    auto end() const { return list_->end(); }

private:
    const std::vector<T>* list_;
};

// A live sequence of the keys (or the values) of a map's entries. Written out
// rather than a std::views adaptor: clang 14 rejects those over libstdc++ 12.
template <typename Map, bool Keys>
class MapEntriesView {
public:
    class iterator {
    public:
        using difference_type = std::ptrdiff_t;
        using value_type = std::conditional_t<Keys, typename Map::key_type, typename Map::mapped_type>;

        iterator() = default;
        explicit iterator(typename Map::const_iterator at) : at_(at) {}
        const value_type& operator*() const {
            if constexpr (Keys) return at_->first;
            else return at_->second;
        }
        iterator& operator++() {
            ++at_;
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++at_;
            return before;
        }
        bool operator==(const iterator&) const = default;

    private:
        typename Map::const_iterator at_{};
    };

    explicit MapEntriesView(const Map& map) : map_(&map) {}
    iterator begin() const { return iterator(map_->begin()); }
    iterator end() const { return iterator(map_->end()); }
    std::size_t size() const { return map_->size(); }

private:
    const Map* map_;
};

template <typename Tkey, typename Tvalue, typename Map = std::unordered_map<Tkey, Tvalue>>
class ReadOnlyDictionary {
public:
    explicit ReadOnlyDictionary(const Map& dict) : dict_(&dict) {}

    bool ContainsKey(const Tkey& key) const { return dict_->find(key) != dict_->end(); }
    bool TryGetValue(const Tkey& key, Tvalue& value) const {
        auto it = dict_->find(key);
        if (it == dict_->end()) {
            value = Tvalue{};
            return false;
        }
        value = it->second;
        return true;
    }
    const Tvalue& operator[](const Tkey& key) const {
        auto it = dict_->find(key);
        if (it == dict_->end()) throw KeyNotFoundException("The given key was not present in the dictionary.");
        return it->second;
    }
    // Live sequences over the wrapped dictionary.
    MapEntriesView<Map, true> Keys() const { return MapEntriesView<Map, true>(*dict_); }
    MapEntriesView<Map, false> Values() const { return MapEntriesView<Map, false>(*dict_); }
    int Count() const { return static_cast<int>(dict_->size()); }

    auto begin() const { return dict_->begin(); }
    auto end() const { return dict_->end(); }

private:
    const Map* dict_;
};

}  // namespace ZEMTFramework::Core
