#pragma once
// The base class of every system, and the per-world service that joins an
// initialised system to its world's update hub and entity listeners.
#include <memory>

#include "core/Fwd.h"
#include "core/base/Guid.h"
#include "core/types/ISystem.h"

namespace ZEMTFramework::Core {

class BaseSystem : public ISystem {
public:
    ~BaseSystem() override = default;

    Guid GetSystemGuid() const final { return systemGuid; }
    // Computed once per instance from the run-time type's short name.
    int GetTypeHashCode() const final;
    bool IsDisposed() const final { return isDisposed; }
    void SetIsDisposed(bool disposed) final { isDisposed = disposed; }
    Entity* GetOwner() const final { return owner; }
    void SetOwner(Entity* entity) final { owner = entity; }

    void BeforeDispose() override {}
    void Dispose() override {
        if (!isDisposed) isDisposed = true;
    }
    void InitSystem() override = 0;

    // Stores the world's single component T (of the owner's world, or of the
    // given one) into `component` and returns it. Defined in World.h.
    template <typename T>
    T* AsSingle(T*& component);
    template <typename T>
    T* AsSingle(T*& component, World* world);
    template <typename T>
    std::shared_ptr<T> AsSingle(std::shared_ptr<T>& component);
    template <typename T>
    std::shared_ptr<T> AsSingle(std::shared_ptr<T>& component, World* world);
    // The same for the world's single system T.
    template <typename T>
    T* AsSingleSystem(T*& system);
    template <typename T>
    T* AsSingleSystem(T*& system, World* world);
    template <typename T>
    std::shared_ptr<T> AsSingleSystem(std::shared_ptr<T>& system);
    template <typename T>
    std::shared_ptr<T> AsSingleSystem(std::shared_ptr<T>& system, World* world);

protected:
    BaseSystem() : systemGuid(Guid::NewGuid()) {}

private:
    mutable int typeHashCode = -1;
    Entity* owner = nullptr;
    Guid systemGuid;
    bool isDisposed = false;
};

class IRegisterService {
public:
    virtual ~IRegisterService() = default;
    virtual void RegisterSystem(ISystem* system) = 0;
    virtual void UnRegisterSystem(ISystem* system) = 0;
};

// Joins an initialised system to its owner's world: update modules (for
// systems with an update interface) and entity listeners (IReactEntity).
// Unregistering undoes those and also the actor hand-over and the command
// binding that the entity's initialisation did.
class SystemRegisterService : public IRegisterService {
public:
    void RegisterSystem(ISystem* system) override;
    void UnRegisterSystem(ISystem* system) override;

private:
    void RegisterAdditionalSystems(ISystem*) {}
    void UnRegisterAdditionalSystems(ISystem*) {}
};

class SystemHelper {
public:
    // Disposed systems are not reused.
    static void ReturnToPool(ISystem*) {}
};

}  // namespace ZEMTFramework::Core
