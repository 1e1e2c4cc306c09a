#pragma once
// A thread-safe pool of reusable items with a generator for when it is empty.
// Items are not reset by the pool: users reset them before PutObject.
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include "core/base/Attributes.h"
#include "core/base/Exceptions.h"

namespace ZEMTFramework::Core {

ZEMT_DOC(Doc::ZEMT, Doc::Poolable, "a pool of reusable objects")
template <typename T>
class ObjectPool final {
public:
    explicit ObjectPool(std::function<T()> generator) : _generator(std::move(generator)) {
        if (!_generator) throw ArgumentNullException("Value cannot be null. (Parameter 'generator')");
    }

    void PutObject(T item) {
        std::lock_guard lock(mutex_);
        items_.push_back(std::move(item));
    }

    T GetObject() {
        {
            std::lock_guard lock(mutex_);
            if (!items_.empty()) {
                T item = std::move(items_.front());
                items_.pop_front();
                return item;
            }
        }
        return _generator();  // outside the lock: generators may run in parallel
    }

    // Takes every pooled item, oldest first.
    std::vector<T> ToArrayAndClear() {
        std::lock_guard lock(mutex_);
        std::vector<T> taken(std::make_move_iterator(items_.begin()), std::make_move_iterator(items_.end()));
        items_.clear();
        return taken;
    }

    bool TryAdd(T item) {
        PutObject(std::move(item));
        return true;
    }
    // Never fails: an empty pool makes a new item.
    bool TryTake(T& item) {
        item = GetObject();
        return true;
    }

    // Only the items in the pool; none are made.
    int Count() const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(items_.size());
    }
    std::vector<T> ToArray() const {
        std::lock_guard lock(mutex_);
        return std::vector<T>(items_.begin(), items_.end());
    }

private:
    std::function<T()> _generator;
    mutable std::mutex mutex_;
    std::deque<T> items_;
};

}  // namespace ZEMTFramework::Core
