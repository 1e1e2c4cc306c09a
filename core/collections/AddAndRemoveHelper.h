#pragma once
// Deferred edits of a ZEMTList that is being walked: the walker queues
// additions and removals and applies them in one batch before or after its
// walk, so the walk itself is never disturbed. Same-thread only.
#include <vector>

#include "core/base/Attributes.h"
#include "core/collections/ZEMTList.h"

namespace ZEMTFramework::Core {

ZEMT_DOC(Doc::ZEMT, "adds and removes items of a list after the iteration over it")
template <typename T>
class AddAndRemoveHelper {
public:
    explicit AddAndRemoveHelper(ZEMTList<T>& list) : concurrencyList(list) {
        add.reserve(8);
        remove.reserve(8);
    }

    void Add(const T& element) {
        add.push_back(element);
        isDirty = true;
    }
    void Remove(const T& element) {
        remove.push_back(element);
        isDirty = true;
    }

    // Every removal of the batch (first equal occurrence, order kept), then
    // every addition, each in the order queued.
    void Process() {
        if (!isDirty) return;
        for (std::size_t i = 0; i < remove.size(); ++i) concurrencyList.Remove(remove[i]);
        remove.clear();
        for (std::size_t i = 0; i < add.size(); ++i) concurrencyList.Add(add[i]);
        add.clear();
        isDirty = false;
    }

    bool IsDirty() const { return isDirty; }

private:
    ZEMTList<T>& concurrencyList;
    std::vector<T> add;
    std::vector<T> remove;
    bool isDirty = false;
};

}  // namespace ZEMTFramework::Core
