#pragma once
// The per-frame ticks of plain services: registrations and removals are
// queued and take effect at the start of the next tick; a service that is no
// longer alive is dropped.
#include <memory>
#include <vector>

namespace Game {

class IServiceUpdatable {
public:
    virtual ~IServiceUpdatable() = default;
    virtual void UpdateLocal() = 0;
    virtual bool IsAlive() const = 0;
};

class UpdateService {
public:
    void Register(std::shared_ptr<IServiceUpdatable> service, bool add = true);
    void Tick();
    std::size_t Count() const { return services.size(); }

private:
    struct Change {
        std::shared_ptr<IServiceUpdatable> service;
        bool add;
    };
    std::vector<std::shared_ptr<IServiceUpdatable>> services;
    std::vector<Change> pending;
};

}  // namespace Game
