#pragma once
// A producer/consumer collection that forwards every operation to a
// contained one, so that a derived class changes only adding and taking
// (TryAdd and TryTake). It adds no locking: its thread safety is the
// contained collection's.
#include <memory>
#include <vector>

#include "core/base/Exceptions.h"

namespace ZEMTFramework::Core {

template <typename T>
class IProducerConsumerCollection {
public:
    virtual ~IProducerConsumerCollection() = default;
    virtual bool TryAdd(const T& item) = 0;
    virtual bool TryTake(T& item) = 0;
    virtual int Count() const = 0;
    virtual std::vector<T> ToArray() const = 0;
};

template <typename T>
class ProducerConsumerCollectionBase : public IProducerConsumerCollection<T> {
public:
    // The interface's add and take go through the overridable ones.
    bool TryAdd(const T& item) final { return TryAddCore(item); }
    bool TryTake(T& item) final { return TryTakeCore(item); }
    int Count() const final { return _contained->Count(); }
    std::vector<T> ToArray() const final { return _contained->ToArray(); }
    void CopyTo(std::vector<T>& array, int index) const {
        const std::vector<T> items = ToArray();
        if (array.size() < static_cast<std::size_t>(index) + items.size()) array.resize(index + items.size());
        std::copy(items.begin(), items.end(), array.begin() + index);
    }
    // A snapshot, as the contained collection gives it.
    std::vector<T> GetEnumerator() const { return ToArray(); }

protected:
    explicit ProducerConsumerCollectionBase(std::shared_ptr<IProducerConsumerCollection<T>> contained)
        : _contained(std::move(contained)) {
        if (!_contained) throw ArgumentNullException("contained");
    }
    virtual bool TryAddCore(const T& item) { return _contained->TryAdd(item); }
    virtual bool TryTakeCore(T& item) { return _contained->TryTake(item); }
    IProducerConsumerCollection<T>& ContainedCollection() const { return *_contained; }

private:
    std::shared_ptr<IProducerConsumerCollection<T>> _contained;
};

}  // namespace ZEMTFramework::Core
