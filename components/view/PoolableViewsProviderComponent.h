#pragma once
// The pooled views on an entity's actor, found once the view is ready, and
// the views handed to the entity at run time, given back to the pool when the
// component goes.
#include <vector>

#include "components/pooling/PoolingInterfaces.h"
#include "components/pooling/ViewInterfaces.h"
#include "core/base/IDisposable.h"
#include "core/base/Markers.h"
#include "core/collections/ZEMTList.h"
#include "core/types/BaseComponent.h"
#include "core/types/EntityInterfaces.h"

namespace Components {

ZEMT_DOC(Doc::Poolable, Doc::Provider, "the poolable views of the entity")
ZEMT_COMPONENT
class PoolableViewsProviderComponent : public ZEMTFramework::Core::BaseComponent,
                                       public ZEMTFramework::Core::IHaveActor,
                                       public ZEMTFramework::Core::IInitAfterView,
                                       public ZEMTFramework::Core::IDisposable {
public:
    ZEMTFramework::Core::Actor* GetActor() const override { return actor; }
    void SetActor(ZEMTFramework::Core::Actor* value) override { actor = value; }

    // Every IPoolableView on the actor's scene object and its children
    // (inactive ones too), once the view is ready.
    std::vector<IPoolableView*> Views;
    ZEMTFramework::Core::ZEMTList<IPoolableView*> RunTimeViews;

    // Fills Views when the view is ready already.
    void AfterInit() override;
    void InitAfterView() override { FillViews(); }
    void Reset() override { Views.clear(); }
    // Gives the run-time views back to the world's pool, unless the
    // application is quitting.
    void Dispose() override;

private:
    void FillViews();
    ZEMTFramework::Core::Actor* actor = nullptr;
};

}  // namespace Components
