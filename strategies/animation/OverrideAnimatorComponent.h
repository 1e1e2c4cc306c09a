#pragma once
// Per-entity clip swaps on the entity's animator, and scripted sequences of
// clips with their lengths.
#include <memory>
#include <vector>

#include "core/base/Identifier.h"
#include "core/base/Markers.h"
#include "core/bridge/AnimationEventProvider.h"
#include "core/types/BaseComponent.h"
#include "core/types/EntityInterfaces.h"
#include "engine/animation/Animator.h"
#include "engine/base/Object.h"

namespace Strategies {

struct OverrideAnimatonClip {
    ZEMTFramework::Engine::AnimatorStateIdentifier* AnimatorStateIdentifier = nullptr;
    std::shared_ptr<engine::AnimationClip> AnimationClip;
};

ZEMT_DOC(Doc::Animation, Doc::ZEMT, "an animator override of the entity")
ZEMT_COMPONENT
class OverrideAnimatorComponent : public ZEMTFramework::Core::BaseComponent,
                                  public ZEMTFramework::Core::IHaveActor,
                                  public ZEMTFramework::Core::IValidate {
public:
    std::vector<OverrideAnimatonClip> overrideAnimatonClips;

    ZEMTFramework::Core::Actor* GetActor() const override { return actor; }
    void SetActor(ZEMTFramework::Core::Actor* value) override { actor = value; }

    // Called by the owner once the animator exists (a view may bring it later
    // than the actor). Reuses an override already on the animator, else puts
    // a new one over its controller, then overrides the clips. Without an
    // animator helper for the controller's name the registry's
    // InvalidOperationException ends it.
    void SetupOverrideAnimator();
    void OverrideClips();
    // Every entry names both a clip and a state.
    bool IsValid() override;

    engine::Animator* Animator() const { return animator.Get(); }
    // The animator owns its override controller; a destroyed animator has none.
    engine::AnimatorOverrideController* AnimatorOverrideController() const {
        return animator ? animator->overrideController() : nullptr;
    }

private:
    ZEMTFramework::Core::Actor* actor = nullptr;
    engine::Handle<engine::Animator> animator;
    ZEMTFramework::Engine::AnimatorHelper* animatorHelper = nullptr;
};

struct AnimationZEMTInfo {
    // The animation-event identifier's id; 0 for none.
    int AnimationEvent = 0;
    float AnimationLenght = 0.f;
    std::shared_ptr<engine::AnimationClip> animationClip;
};

struct ScenarioAnimation {
    int ScenarioIndex = 0;
    std::vector<AnimationZEMTInfo> AnimationSteps;
    // The sum of the steps' lengths.
    float GetScenarioLenght() const;
};

ZEMT_DOC(Doc::Animation, Doc::ZEMT, "the animations of a scenario")
ZEMT_COMPONENT
class ScenarioAnimationComponent : public ZEMTFramework::Core::BaseComponent, public ZEMTFramework::Core::IValidate {
public:
    std::vector<ScenarioAnimation> ScenarioAnimations;

    // The first scenario of that index.
    bool TryGetScenarioLenght(int index, float& length) const;
    // False, with an engine error, at the first step without a clip.
    bool IsValid() override;
};

}  // namespace Strategies
