#pragma once
// Gives systems the UI rectangle transform of the entity's actor.
#include "core/base/IDisposable.h"
#include "core/base/Markers.h"
#include "core/types/BaseComponent.h"
#include "core/types/EntityInterfaces.h"
#include "engine/Fwd.h"
#include "engine/base/Object.h"

namespace Components {

ZEMT_DOC(Doc::ZEMT, Doc::UI, Doc::Provider, "the rect transform of the entity's actor")
ZEMT_COMPONENT
class EngineRectTransformComponent : public ZEMTFramework::Core::BaseComponent,
                                     public ZEMTFramework::Core::IHaveActor,
                                     public ZEMTFramework::Core::IDisposable {
public:
    ZEMTFramework::Core::Actor* GetActor() const override { return actor; }
    void SetActor(ZEMTFramework::Core::Actor* value) override { actor = value; }
    // Without a live actor the component takes itself off its entity, at the
    // end of the frame (the entity's component set is being walked now).
    void Init() override;
    void Dispose() override;
    engine::RectTransform* RectTransform() const { return rectTransform.Get(); }

private:
    ZEMTFramework::Core::Actor* actor = nullptr;
    engine::Handle<engine::RectTransform> rectTransform;
};

}  // namespace Components
