#pragma once
// A component that hands systems one engine part (a behaviour of type T) of
// the entity's actor, found on the actor's object or its children. The part
// is looked up once the entity is initialised, or, when the entity's view is
// spawned separately and not ready yet, once the view is ready; it is
// forgotten when the view is taken away and at disposal. Engine-side, so
// never part of a snapshot (IHaveActor is INotCore). Subclasses name T.
#include "core/base/IDisposable.h"
#include "core/types/BaseComponent.h"
#include "core/types/EntityInterfaces.h"
#include "engine/base/Object.h"

namespace Components {

ZEMT_DOC(Doc::Visual, Doc::ZEMT, "base of components that provide a scene object's part")
template <class T>
class BaseProviderComponent : public ZEMTFramework::Core::BaseComponent,
                              public ZEMTFramework::Core::IDisposable,
                              public ZEMTFramework::Core::IHaveActor,
                              public ZEMTFramework::Core::IInitAfterView {
public:
    // The part; reads null until found, and once its object is destroyed.
    engine::Handle<T> Get;

    ZEMTFramework::Core::Actor* GetActor() const override { return actor; }
    void SetActor(ZEMTFramework::Core::Actor* value) override { actor = value; }

    void AfterInit() override;
    void InitAfterView() override { LookUp(); }
    void Reset() override { Get = nullptr; }
    void Dispose() override;

protected:
    BaseProviderComponent() = default;

private:
    void LookUp();

    ZEMTFramework::Core::Actor* actor = nullptr;
};

}  // namespace Components
