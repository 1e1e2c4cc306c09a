#pragma once
// The interface of every component. Components are plain data; they run no
// per-frame code. The store of their type in each world holds them.
#include "core/base/Attributes.h"
#include "core/types/EntityInterfaces.h"
#include "core/types/IHaveOwner.h"

namespace ZEMTFramework::Core {

// IHaveOwner stays a virtual base, so a component that also reacts to
// commands or updates holds one owner. It is the primary base of
// IBeforeEntityDispose, so the whole chain shares one vtable pointer.
class IComponent : public virtual IHaveOwner, public IBeforeEntityDispose {
public:
    // True while the component is attached to a live registration.
    virtual bool IsAlive() const = 0;
    virtual void SetIsAlive(bool alive) = 0;
    // The type hash (name hash of the short type name) of the run-time type.
    virtual int GetTypeHashCode() const = 0;
    virtual void Init() = 0;
    virtual void AfterInit() = 0;
};

// Marks a component type the world also keeps as its single component of
// that type.
ZEMT_DOC(Doc::ZEMT, "Interface tag for singleton components at the world")
class IWorldSingleComponent {
public:
    virtual ~IWorldSingleComponent() = default;
};

// Marks a component type whose instance an entity keeps when it is filled
// again from a container.
ZEMT_DOC(Doc::ZEMT, "Interface tag for components what we need to repool")
class IPoolableComponent {
public:
    virtual ~IPoolableComponent() = default;
};

}  // namespace ZEMTFramework::Core
