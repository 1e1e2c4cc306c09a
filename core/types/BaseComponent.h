#pragma once
// The base class of every component.
#include "core/types/IComponent.h"

namespace ZEMTFramework::Core {

class BaseComponent : public IComponent {
public:
    BaseComponent() = default;
    ~BaseComponent() override = default;

    bool IsAlive() const final { return isAlive; }
    void SetIsAlive(bool alive) final { isAlive = alive; }
    Entity* GetOwner() const final { return owner; }
    void SetOwner(Entity* entity) final { owner = entity; }

    // Cached after the first call; the store of the type sets it when it
    // attaches the component.
    int GetTypeHashCode() const final;
    void SetTypeHashCode(int hash) { getTypeHashCode = hash; }

    void BeforeDispose() override {}
    void Init() override {}
    void AfterInit() override {}

protected:
    // Set-up hook of subclasses. A base constructor cannot reach a
    // subclass's override, so a subclass that overrides it calls it from its
    // own constructor.
    virtual void ConstructorCall() {}

private:
    mutable int getTypeHashCode = 0;
    bool isAlive = false;
    Entity* owner = nullptr;
};

// A store holds a million of these: the interfaces share one vtable pointer,
// so a component costs that pointer, its hash, its flag and its owner.
static_assert(sizeof(BaseComponent) == 24, "a component carries one vtable pointer");

}  // namespace ZEMTFramework::Core
