#pragma once
// Deferred removal from a ZEMTList that is being walked: removals are queued
// and applied in one batch after the walk. Same-thread only.
#include <vector>

#include "core/base/Attributes.h"
#include "core/collections/ZEMTList.h"

namespace ZEMTFramework::Core {

ZEMT_DOC(Doc::ZEMT, "removes items from a list after the iteration over it")
template <typename T>
class Remover {
public:
    explicit Remover(ZEMTList<T>& list) : concurrencyList(list) { queue.reserve(8); }

    void Add(const T& element) {
        queue.push_back(element);
        isDirty = true;
    }

    // For each queued element in order, removes its first equal occurrence,
    // keeping the order of the rest; an element not in the list is dropped.
    void ProcessRemoving() {
        if (!isDirty) return;
        for (std::size_t i = 0; i < queue.size(); ++i) concurrencyList.Remove(queue[i]);
        queue.clear();
        isDirty = false;
    }

    bool IsDirty() const { return isDirty; }

private:
    ZEMTList<T>& concurrencyList;
    std::vector<T> queue;
    bool isDirty = false;
};

}  // namespace ZEMTFramework::Core
