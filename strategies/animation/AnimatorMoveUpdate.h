#pragma once
// Hands the entity's systems that want the animator's root-motion callback
// to a small engine component on the ready view, which calls them after the
// animator has evaluated each frame.
#include <vector>

#include "components/view/BaseViewSystem.h"
#include "core/base/Markers.h"
#include "core/types/BaseComponent.h"
#include "engine/base/Object.h"
#include "engine/scene/GameObject.h"

namespace Components {

ZEMT_DOC(Doc::Animation, Doc::OnAnimatorMoveUpdate, "interface for what updates on the animator's move step")
class IUpdateOnAnimatorMove {
public:
    virtual ~IUpdateOnAnimatorMove() = default;
    virtual void UpdateOnAnimatorMove() = 0;
};

// On the view's scene object.
ZEMT_DOC(Doc::Animation, Doc::OnAnimatorMoveUpdate, "forwards the animator's move step of the view to its listeners")
class OnAnimatorMoveUpdateProviderMonoComponent : public engine::Behaviour {
public:
    // Systems of the entity, which clears this before they go.
    std::vector<IUpdateOnAnimatorMove*> OnAnimatorMoveUpdatables;
    void OnAnimatorMove() override;
};

ZEMT_DOC(Doc::Animation, Doc::OnAnimatorMoveUpdate, "what updates on the view's animator move step")
ZEMT_COMPONENT
class InjectMoveAnimatorUpdateContextComponent : public ZEMTFramework::Core::BaseComponent {
public:
    engine::Handle<::Components::OnAnimatorMoveUpdateProviderMonoComponent> OnAnimatorMoveUpdateProviderMonoComponent;
};

ZEMT_DOC(Doc::Animation, Doc::OnAnimatorMoveUpdate, "connects the entity to its view's animator move step")
ZEMT_SYSTEM
class InjectAnimatorMoveUpdateSystem : public BaseViewSystem {
public:
    void InitSystem() override {}
    void Dispose() override;

protected:
    void InitAfterViewLocal() override { SetUp(); }
    void ResetLocal() override {
        Clear();
        SetUp();
    }

private:
    void SetUp();
    void Clear();
};

}  // namespace Components
