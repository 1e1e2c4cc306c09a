#pragma once
// A cell of a doubly linked chain of counters. It computes nothing; the links
// are set by whoever builds the chain and are not owned by the cell.
#include <type_traits>

#include "core/counters/ICounter.h"

namespace ZEMTFramework::Core {

template <typename T>
    requires std::is_trivially_copyable_v<T>
class CompositeValueHolder : public ICompositeGetValue<T> {
public:
    ICounter<T>* Current() const override { return current; }
    void Current(ICounter<T>* value) { current = value; }
    ICompositeGetValue<T>* Prev() const override { return prev; }
    void Prev(ICompositeGetValue<T>* value) { prev = value; }
    ICompositeGetValue<T>* Next() const override { return next; }
    void Next(ICompositeGetValue<T>* value) { next = value; }

    // The id of the current counter; 0 while there is none.
    int Id() const override { return current ? current->Id() : 0; }

private:
    ICounter<T>* current = nullptr;
    ICompositeGetValue<T>* prev = nullptr;
    ICompositeGetValue<T>* next = nullptr;
};

}  // namespace ZEMTFramework::Core
