#pragma once
// The course's saved progress: per element kind, the index of the next
// template to take and whether every template of the kind has been shown.
// Saved as JSON text in which each map is the serialized-dictionary form:
//   {"elementsIndexMap":{"_serializedList":[{"Key":7,"Value":2}]},
//    "elementsCompletedMap":{"_serializedList":[{"Key":7,"Value":false}]}}
#include <string>
#include <utility>
#include <vector>

#include "gameplay/course/CourseTypes.h"

namespace Parkour {

// A small map that keeps the order in which kinds were added.
template <typename V>
class KindMap {
public:
    std::vector<std::pair<LevelElementType, V>> entries;

    bool Contains(LevelElementType k) const { return Find(k) != nullptr; }
    const V* Find(LevelElementType k) const {
        for (const auto& e : entries)
            if (e.first == k) return &e.second;
        return nullptr;
    }
    V* Find(LevelElementType k) {
        for (auto& e : entries)
            if (e.first == k) return &e.second;
        return nullptr;
    }
    V& operator[](LevelElementType k) {
        if (V* v = Find(k)) return *v;
        entries.emplace_back(k, V{});
        return entries.back().second;
    }
    std::size_t size() const { return entries.size(); }
};

struct LevelProgress {
    KindMap<int> elementsIndexMap;
    KindMap<bool> elementsCompletedMap;

    std::string ToJson() const;
    // False, with the reason, when the text is not such a record; `out` is
    // then left untouched.
    static bool FromJson(const std::string& text, LevelProgress& out, std::string& error);
};

}  // namespace Parkour
