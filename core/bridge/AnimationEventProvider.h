#pragma once
// The bridge between the engine's animation and the entity world. Clip
// events call the provider's three send operations by name with an
// identifier or a small blueprint as the event's object; the provider turns
// each into a local command for its actor's entity. AnimationDoneCheckOutInfo
// finds when an awaited event fires in its clip; AnimatorManager keeps the
// per-animator helpers by animator name.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Fwd.h"
#include "core/base/Attributes.h"
#include "core/blueprints/IdentifierContainer.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"

namespace ZEMTFramework::Core {
class AnimatorState;
struct AnimatorStateResolver;
}  // namespace ZEMTFramework::Core

namespace ZEMTFramework::Engine {

// Identifier assets that clip events can carry as their object.
class AnimationIdentifierAsset : public engine::Object, public IdentifierContainer {
public:
    explicit AnimationIdentifierAsset(std::string name) : engine::Object(name), IdentifierContainer(name) {}
    using IdentifierContainer::name;
};
class AnimationEventIdentifier : public AnimationIdentifierAsset {
public:
    using AnimationIdentifierAsset::AnimationIdentifierAsset;
};
ZEMT_DOC(Doc::Animation, Doc::ZEMT, "identifier of an animator state")
class AnimatorStateIdentifier : public AnimationIdentifierAsset {
public:
    using AnimationIdentifierAsset::AnimationIdentifierAsset;
};
class ScenarioAnimationIdentifier : public AnimationIdentifierAsset {
public:
    using AnimationIdentifierAsset::AnimationIdentifierAsset;
};

class AnimationStateEventBluePrint : public engine::Object {
public:
    AnimationEventIdentifier* AnimationEvent = nullptr;
    ZEMTFramework::Engine::AnimatorStateIdentifier* AnimatorStateIdentifier = nullptr;
};

class MultiAnimationEventBluePrint : public engine::Object {
public:
    std::vector<AnimationEventIdentifier*> AnimationEvents;
    std::vector<AnimationStateEventBluePrint*> AnimationStateEvents;
};

// On an animated scene object: forwards clip events to the actor's entity.
class AnimationEventProvider : public engine::Behaviour {
public:
    Core::Actor* Actor = nullptr;

    void SendAnimationEvent(const AnimationEventIdentifier* identifier);
    void SendStateAnimationEvent(const AnimationStateEventBluePrint* bluePrint);
    // The plain events in order, then the state events in order.
    void SendMultiAnimationEvent(const MultiAnimationEventBluePrint* bluePrint);

    // Binds the three send operations to clip events of the same names.
    void Awake() override;
};

// One awaited event on a clip, and when into the clip it fires.
ZEMT_DOC(Doc::Animation, Doc::ZEMT, "the checkouts of an animation")
struct AnimationDoneCheckOutInfo {
    engine::AnimationClip* AnimationClip = nullptr;
    AnimationEventIdentifier* AnimationEventID = nullptr;
    float Timing = 0.f;
    float TimingNormalized = 0.f;
    float ClipLenght = 0.f;

    // The first clip event whose object is the awaited identifier asset
    // itself sets the timing; without one the timing stays as it was.
    void FillTiming();
};

class AnimatorHelper {
public:
    explicit AnimatorHelper(std::unordered_map<int, std::string> stateToAnimation)
        : stateToAnimation(std::move(stateToAnimation)) {}
    // Overrides the clip of the state's animation; an unmapped state changes
    // nothing.
    void SetOverride(engine::AnimatorOverrideController& overrideController, int stateIndex,
                     std::shared_ptr<engine::AnimationClip> clip) const;

private:
    std::unordered_map<int, std::string> stateToAnimation;
};

class AnimatorManager {
public:
    // InvalidOperationException when no helper is registered under the name.
    static AnimatorHelper& GetAnimatorHelper(const std::string& animatorName);
    static void RegisterAnimatorHelper(const std::string& animatorName, AnimatorHelper helper);
    // A fresh recorded state loaded from the resolver registered under the
    // name; InvalidOperationException when there is none (defined with the
    // state, in serialization).
    static std::unique_ptr<Core::AnimatorState> GetAnimatorState(const std::string& animatorName);
    static const Core::AnimatorStateResolver& GetAnimatorStateResolver(const std::string& animatorName);
    static void RegisterAnimatorStateResolver(const std::string& animatorName,
                                              std::shared_ptr<const Core::AnimatorStateResolver> resolver);
    static void Clear();
};

}  // namespace ZEMTFramework::Engine
