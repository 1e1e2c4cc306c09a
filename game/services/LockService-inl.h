#pragma once
#include <algorithm>

#include "game/services/LockService.h"

namespace Game {

template <typename T>
std::vector<std::shared_ptr<T>> LockService<T>::GetObjectsByPredicate(
    const std::function<bool(const T&)>& predicate) const {
    std::vector<std::shared_ptr<T>> result;
    for (const auto& locker : Lockers)
        if (locker && predicate(*locker)) result.push_back(locker);
    return result;
}

template <typename T>
void LockService<T>::UpdateLocal() {
    while (!AddLockers.empty()) {
        Lockers.push_back(std::move(AddLockers.front()));
        AddLockers.pop_front();
    }
    while (!RemoveLockers.empty()) {
        auto it = std::find(Lockers.begin(), Lockers.end(), RemoveLockers.front());
        if (it != Lockers.end()) Lockers.erase(it);
        RemoveLockers.pop_front();
    }
}

}  // namespace Game
