#pragma once
// A lock whose holders are objects rather than ids: queued additions and
// removals applied at the next tick (all additions, then all removals, each
// removal taking one occurrence). What the holders mean is the subclass's.
// Include LockService-inl.h where a LockService<T> is instantiated.
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "game/services/UpdateService.h"

namespace Game {

template <typename T>
class LockService : public SelmFramework::Engine::Identifiers::IRepository<T>, public IUpdatable {
public:
    virtual bool IsLocked() const = 0;

    void RegisterObject(std::shared_ptr<T> item) override { AddLockers.push_back(std::move(item)); }
    void UnRegisterObject(std::shared_ptr<T> item) override { RemoveLockers.push_back(std::move(item)); }
    std::vector<std::shared_ptr<T>> GetObjectsByPredicate(
        const std::function<bool(const T&)>& predicate) const override;
    void UpdateLocal() override;

protected:
    std::vector<std::shared_ptr<T>> Lockers;
    std::deque<std::shared_ptr<T>> AddLockers;
    std::deque<std::shared_ptr<T>> RemoveLockers;
};

}  // namespace Game
