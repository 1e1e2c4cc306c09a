#pragma once
// The per-frame and per-physics-step ticks of plain services. Registrations
// and removals are queued and applied at the start of the next tick, so a
// member may register or remove members, itself included, while it is ticked.
// A member whose IsAlive is false is skipped but stays a member.
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace SelmFramework::Engine::Identifiers {

class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual bool IsAlive() const = 0;
    virtual void UpdateLocal() = 0;
};

class IFixUpdatable {
public:
    virtual ~IFixUpdatable() = default;
    virtual bool IsAlive() const = 0;
    virtual void FixedUpdateLocal() = 0;
};

// Members are shared: a registry keeps what it ticks alive.
template <typename T>
class IRepository {
public:
    virtual ~IRepository() = default;
    virtual void RegisterObject(std::shared_ptr<T> item) = 0;
    virtual void UnRegisterObject(std::shared_ptr<T> item) = 0;
    // The current members (not the queued ones) that satisfy the predicate.
    virtual std::vector<std::shared_ptr<T>> GetObjectsByPredicate(
        const std::function<bool(const T&)>& predicate) const = 0;
};

class IUpdateService : public IRepository<IUpdatable>, public IUpdatable {};
class IFixUpdateService : public IRepository<IFixUpdatable>, public IFixUpdatable {};

}  // namespace SelmFramework::Engine::Identifiers

namespace Game {

using SelmFramework::Engine::Identifiers::IFixUpdatable;
using SelmFramework::Engine::Identifiers::IFixUpdateService;
using SelmFramework::Engine::Identifiers::IUpdatable;
using SelmFramework::Engine::Identifiers::IUpdateService;
// The name the game's services first used for a per-frame member.
using IServiceUpdatable = IUpdatable;

namespace detail {

// The queued member list both update services share.
template <typename T>
class TickList {
public:
    void Add(std::shared_ptr<T> item) { adds.push_back(std::move(item)); }
    void Remove(std::shared_ptr<T> item) { removes.push_back(std::move(item)); }
    // Additions first, then removals (each takes one occurrence).
    void Apply();
    std::vector<std::shared_ptr<T>> Matching(const std::function<bool(const T&)>& predicate) const;
    const std::vector<std::shared_ptr<T>>& Members() const { return members; }

private:
    std::vector<std::shared_ptr<T>> members;
    std::deque<std::shared_ptr<T>> adds;
    std::deque<std::shared_ptr<T>> removes;
};

}  // namespace detail

class UpdateLocalService : public IUpdateService {
public:
    void RegisterObject(std::shared_ptr<IUpdatable> item) override { updatables.Add(std::move(item)); }
    void UnRegisterObject(std::shared_ptr<IUpdatable> item) override { updatables.Remove(std::move(item)); }
    std::vector<std::shared_ptr<IUpdatable>> GetObjectsByPredicate(
        const std::function<bool(const IUpdatable&)>& predicate) const override {
        return updatables.Matching(predicate);
    }
    bool IsAlive() const override { return isAlive; }
    void SetIsAlive(bool value) { isAlive = value; }
    void UpdateLocal() override;
    // The first member, if any.
    bool TryGetObject(std::shared_ptr<IUpdatable>& item) const;
    std::size_t Count() const { return updatables.Members().size(); }

private:
    detail::TickList<IUpdatable> updatables;
    bool isAlive = true;
};

class FixUpdateLocalService final : public IFixUpdateService {
public:
    void RegisterObject(std::shared_ptr<IFixUpdatable> item) override { fixUpdatables.Add(std::move(item)); }
    void UnRegisterObject(std::shared_ptr<IFixUpdatable> item) override { fixUpdatables.Remove(std::move(item)); }
    std::vector<std::shared_ptr<IFixUpdatable>> GetObjectsByPredicate(
        const std::function<bool(const IFixUpdatable&)>& predicate) const override {
        return fixUpdatables.Matching(predicate);
    }
    bool IsAlive() const override { return isAlive; }
    void SetIsAlive(bool value) { isAlive = value; }
    void FixedUpdateLocal() override;
    std::size_t Count() const { return fixUpdatables.Members().size(); }

private:
    detail::TickList<IFixUpdatable> fixUpdatables;
    bool isAlive = true;
};

// A host's view of an update service: Register(item, false) removes, and
// Tick runs one tick while the service is alive.
class UpdateService final : public UpdateLocalService {
public:
    void Register(std::shared_ptr<IUpdatable> item, bool add = true) {
        if (!item) return;
        if (add) RegisterObject(std::move(item));
        else UnRegisterObject(std::move(item));
    }
    void Tick() {
        if (IsAlive()) UpdateLocal();
    }
};

}  // namespace Game
