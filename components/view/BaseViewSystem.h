#pragma once
// Base of the systems that need their entity's view. Ready at once when the
// entity has no separately spawned view (no ViewReferenceGameObjectComponent)
// or the view is ready already; otherwise when the view is declared ready.
#include "core/base/Attributes.h"
#include "core/ecs/BaseSystem.h"
#include "core/types/EntityInterfaces.h"

namespace Components {

ZEMT_DOC(
    Doc::Visual, Doc::ZEMT,
    "this system its base for all systems what depends from view (when we spawn view separatly from actor), this system check when view ready")
class BaseViewSystem : public ZEMTFramework::Core::BaseSystem,
                       public ZEMTFramework::Core::IInitAfterView,
                       public ZEMTFramework::Core::IAfterEntityInit {
public:
    void AfterEntityInit() override;
    void InitAfterView() override {
        isReady = true;
        InitAfterViewLocal();
    }
    void Reset() override {
        isReady = false;
        ResetLocal();
    }
    bool IsReady() const { return isReady; }

protected:
    virtual void InitAfterViewLocal() = 0;
    virtual void ResetLocal() = 0;
    bool isReady = false;
};

}  // namespace Components
