#pragma once
// Binds an entity to its animator once the animator exists: on the actor at
// once, or on a view spawned later when the view is ready. `State` records
// the parameters the game sets, so they survive packing.
#include "core/base/IDisposable.h"
#include "core/base/Markers.h"
#include "core/types/BaseComponent.h"
#include "core/types/EntityInterfaces.h"
#include "core/types/INotCore.h"
#include "engine/base/Task.h"
#include "serialization/containers/AnimatorState.h"

namespace Strategies {

ZEMT_DOC(Doc::Animation, Doc::ZEMT, "the state of the entity's animator")
ZEMT_COMPONENT
class AnimatorStateComponent : public ZEMTFramework::Core::BaseComponent,
                               public ZEMTFramework::Core::IHaveActor,
                               public ZEMTFramework::Core::IInitAfterView,
                               public ZEMTFramework::Core::IDisposable {
public:
    ZEMT_FIELD(0) ZEMTFramework::Core::AnimatorState State;
    engine::Handle<engine::Animator> Animator;
    bool Activated = false;

    // Sets up at once unless the entity's animator comes with a view spawned later.
    void Init() override;
    ZEMTFramework::Core::Actor* GetActor() const override { return actor; }
    void SetActor(ZEMTFramework::Core::Actor* value) override { actor = value; }
    void InitAfterView() override { SetupAnimatorState(); }
    void Reset() override;
    void Dispose() override { Reset(); }

    // Finds the animator on the ready view, else on the actor; logs
    // "we have problems with animator on ..." and stays inactive without one.
    void SetupAnimatorState();
    void ResetAnimator();
    // Needs a bound animator (InvalidOperationException otherwise).
    void SetTrigger(int id);
    // Completes when the layer's state has played through, changed, or the
    // entity died; needs a bound animator.
    engine::Task<> WaitStateComplete(int layer);

private:
    engine::Animator& Bound(const char* operation);
    ZEMTFramework::Core::Actor* actor = nullptr;
};

}  // namespace Strategies
