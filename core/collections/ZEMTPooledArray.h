#pragma once
// Arrays rented from a process-wide shared pool for one call chain, and the
// pool itself.
#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "core/base/OverflowException.h"

namespace Helpers {

// The shared pool of arrays of T. Thread-safe. Lengths are rounded up to a
// power of two so that returned arrays serve later requests.
template <typename T>
class SharedArrayPool {
public:
    using Array = std::shared_ptr<T[]>;

    static SharedArrayPool& Shared() {
        static SharedArrayPool pool;
        return pool;
    }

    // An array of at least `minimumLength` elements; `length` gets its size.
    Array Rent(int minimumLength, int& length) {
        length = 16;
        while (length < minimumLength) length *= 2;
        {
            std::lock_guard lock(mutex_);
            auto& bucket = free_[length];
            if (!bucket.empty()) {
                Array array = std::move(bucket.back());
                bucket.pop_back();
                return array;
            }
        }
        return Array(new T[static_cast<std::size_t>(length)]());
    }

    // Takes an array back. A second return of the same array is ignored, so
    // it can never be rented out twice.
    void Return(const Array& array, int length, bool clearArray) {
        if (!array) return;
        std::lock_guard lock(mutex_);
        auto& bucket = free_[length];
        if (std::find(bucket.begin(), bucket.end(), array) != bucket.end()) return;
        if (bucket.size() >= kMaxPerLength) return;
        if (clearArray) std::fill(array.get(), array.get() + length, T{});
        bucket.push_back(array);
    }

private:
    static constexpr std::size_t kMaxPerLength = 32;
    std::mutex mutex_;
    std::unordered_map<int, std::vector<Array>> free_;
};

// A value over a rented array. Copies share the array and each has its own
// count; exactly one of them is released, once.
template <typename T>
struct ZEMTPooledArray {
    std::shared_ptr<T[]> Items;

    static ZEMTPooledArray GetArray(int count = 64) {
        int currentCount = 64;
        if (count > 64) CalculateLenght(currentCount, count);
        ZEMTPooledArray array;
        array.Items = SharedArrayPool<T>::Shared().Rent(currentCount, array.length_);
        return array;
    }
    static ZEMTPooledArray GetCopy(const ZEMTPooledArray& copyFrom) {
        auto copy = GetArray(copyFrom.count_);
        for (int i = 0; i < copyFrom.count_; ++i) copy.Add(copyFrom.Items[i]);
        return copy;
    }
    static ZEMTPooledArray GetCopy(const std::vector<T>& copyFrom) {
        auto copy = GetArray(static_cast<int>(copyFrom.size()));
        for (const T& item : copyFrom) copy.Add(item);
        return copy;
    }

    int Count() const { return count_; }
    // The length of the rented array (may exceed what was asked for).
    int Length() const { return length_; }
    T& operator[](int index) { return Items[index]; }
    const T& operator[](int index) const { return Items[index]; }

    void Add(const T& element) {
        if (count_ + 1 > length_) throw OverflowException("pooled array not so big");
        Items[count_++] = element;
    }
    bool Contains(const T& element) const {
        for (int i = 0; i < count_; ++i)
            if (Items[i] == element) return true;
        return false;
    }
    template <typename Predicate>
    T FirstOrDefault(Predicate&& func) const {
        for (int i = 0; i < count_; ++i)
            if (func(Items[i])) return Items[i];
        return T{};
    }

    // Hands the array back, cleared before its next rent. This value and its
    // copies must not be used afterwards.
    void Release() { SharedArrayPool<T>::Shared().Return(Items, length_, true); }
    void Dispose() { Release(); }

    const T* begin() const { return Items.get(); }
    const T* end() const { return Items.get() + count_; }

private:
    static int CalculateLenght(int& currentCount, int desiredCount) {
        while (currentCount < desiredCount) currentCount *= 2;
        return currentCount;
    }

    int count_ = 0;
    int length_ = 0;
};

}  // namespace Helpers

// Also reachable from inside the framework's namespaces, where Helpers names
// the framework's own helpers.
namespace ZEMTFramework::Core::Helpers {
using ::Helpers::SharedArrayPool;
using ::Helpers::ZEMTPooledArray;
}  // namespace ZEMTFramework::Core::Helpers
