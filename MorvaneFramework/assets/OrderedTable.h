#pragma once
// A string-keyed table that keeps its keys in the order they were first
// added; setting an existing key replaces its value in place. This is the
// order the key-value save files list their pairs in.
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace MorvaneFramework {

template <typename T>
class OrderedTable {
public:
    void Set(const std::string& key, T value) {
        auto it = index.find(key);
        if (it != index.end()) {
            entries[it->second].second = std::move(value);
            return;
        }
        index.emplace(key, entries.size());
        entries.emplace_back(key, std::move(value));
    }
    const T* Find(const std::string& key) const {
        auto it = index.find(key);
        return it == index.end() ? nullptr : &entries[it->second].second;
    }
    bool Contains(const std::string& key) const { return index.count(key) != 0; }
    const std::vector<std::pair<std::string, T>>& Entries() const { return entries; }
    std::size_t Size() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }
    void Clear() {
        entries.clear();
        index.clear();
    }

private:
    std::vector<std::pair<std::string, T>> entries;
    std::unordered_map<std::string, std::size_t> index;
};

}  // namespace MorvaneFramework
