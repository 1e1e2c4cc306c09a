#pragma once
// Gives an entity the UI access component of its actor's view, and lets the
// decision-graph UI nodes reach access components through it.
#include "components/view/BaseProviderComponent.h"
#include "core/base/Markers.h"
#include "core/types/BaseComponent.h"
#include "core/types/EntityInterfaces.h"
#include "engine/base/Object.h"

namespace Components {

class UIAccessMonoComponent;
class UIAccessPrefabs;

ZEMT_DOC(Doc::UI, Doc::Provider, "the UI access of the view")
ZEMT_COMPONENT
class UIAccessProviderComponent : public ZEMTFramework::Core::BaseComponent, public ZEMTFramework::Core::IHaveActor {
public:
    ZEMTFramework::Core::Actor* GetActor() const override { return actor; }
    void SetActor(ZEMTFramework::Core::Actor* value) override { actor = value; }
    // Takes the access component of the actor's scene object.
    void Init() override;
    UIAccessMonoComponent* Get() const;
    void Set(UIAccessMonoComponent* access);

private:
    ZEMTFramework::Core::Actor* actor = nullptr;
    engine::Handle<UIAccessMonoComponent> access;
};

// Gives an entity the template list (UIAccessPrefabs) of its actor's view.
ZEMT_DOC(Doc::UI, Doc::Provider, "the UI templates of the view")
ZEMT_COMPONENT
class UIAccessPrfbProviderComponent : public BaseProviderComponent<UIAccessPrefabs> {};

}  // namespace Components
