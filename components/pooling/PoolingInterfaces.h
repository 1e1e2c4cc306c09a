#pragma once
// Hooks of engine components on pooled views, and the pooled view itself.
#include <string>

#include "core/Fwd.h"
#include "core/base/Attributes.h"
#include "engine/Fwd.h"
#include "engine/scene/GameObject.h"

namespace Components {

// Called when the view is taken from its pool.
class IStartOnPooling {
public:
    virtual ~IStartOnPooling() = default;
    virtual void StartOnPooling() = 0;
};

// Called when the view goes back through the pool's release by asset
// reference, while it is still active; the plain release does not call it.
class IStopOnPooling {
public:
    virtual ~IStopOnPooling() = default;
    virtual void Stop() = 0;
};

// A view that knows its template and dispatches the pooling hooks.
class IPoolableView {
public:
    virtual ~IPoolableView() = default;
    virtual engine::GameObject* View() const = 0;
    // Taken from a pool.
    virtual void Start() = 0;
    // Given back by the release by asset reference.
    virtual void Stop() = 0;
    virtual std::string AddressableKey() const = 0;
    virtual engine::AssetReference AssetRef() const = 0;
};

// Marks components that still matter while their entity is being disposed.
ZEMT_DOC(Doc::Poolable, Doc::ZEMT, "marks components that matter while their entity is disposed")
class IAfterLife {
public:
    virtual ~IAfterLife() = default;
};

// Runs when the after-life of an entity ends, before the entity goes.
ZEMT_DOC(Doc::Poolable, Doc::Action, "runs when the after-life of an entity ends")
class IAfterLifeAction {
public:
    virtual ~IAfterLifeAction() = default;
    virtual void AfterLifeAction(ZEMTFramework::Core::Entity& entity) = 0;
};

}  // namespace Components
