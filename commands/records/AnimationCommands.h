#pragma once
// Animation of an entity's view: parameter changes, animation events, and
// check-outs that wait for events or count clip cycles. Local only.
//
// Two kinds of id: `Index` fields hold animator parameter ids (the animation
// engine's hash of the parameter's name); event and state ids are identifier
// ids (the framework's name hash of the identifier's name).
#include <cstddef>
#include <functional>
#include <utility>

#include "commands/records/RecordRefs.h"
#include "core/base/Attributes.h"

namespace Commands {

// Set a bool parameter.
ZEMT_DOC(Doc::Animation, "sets a bool parameter of the animator")
struct BoolAnimationCommand : ZEMTFramework::Core::ICommand {
    int Index = 0;
    bool Value = false;
    bool ForceSet = false;
};

// Drive a float parameter towards `Value` with damping time `Damp`.
ZEMT_DOC(Doc::Animation, "sets a float parameter of the animator")
struct FloatAnimationCommand : ZEMTFramework::Core::ICommand {
    int Index = 0;
    float Value = 0.f;
    float Damp = 0.f;
    bool ForceSet = false;
};

// Set an int parameter. The animation system does not react to it: the
// animators of this game have no int parameters.
ZEMT_DOC(Doc::Animation, "sets an int parameter of the animator")
struct IntAnimationCommand : ZEMTFramework::Core::ICommand {
    int Index = 0;
    int Value = 0;
    bool ForceSet = false;
};

// Fire a trigger parameter.
ZEMT_DOC(Doc::Animation, "sets a trigger of the animator")
struct TriggerAnimationCommand : ZEMTFramework::Core::ICommand {
    int Index = 0;
};

// Play the state `Index` on `Layer` from `NormalizedTime`.
ZEMT_DOC(Doc::Animation, "plays an animation state")
struct PlayAnimationCommand : ZEMTFramework::Core::ICommand {
    int Index = 0;
    int Layer = 0;
    float NormalizedTime = 0.f;
};

// Playback has reached the animation event `Id`.
ZEMT_DOC(Doc::Animation, "an event of an animation clip")
struct AnimationEventCommand : ZEMTFramework::Core::ICommand {
    int Id = 0;
};

// Playback has reached the event `AnimationId` of the animator state
// `StateId`.
ZEMT_DOC(Doc::Animation, "an animator state was entered or left")
struct EventStateAnimationCommand : ZEMTFramework::Core::ICommand {
    int AnimationId = 0;
    int StateId = 0;
};

// Wait once for the animation event `AnimationEventID`, or until `Timing`
// seconds have run out. Check-outs waiting for the same event are equal.
ZEMT_DOC(Doc::Animation, "an animation reached its checkout")
struct AnimationDoneCheckOut : ZEMTFramework::Core::ICommand {
    int AnimationEventID = 0;
    float Timing = 0.f;
    // Run when the check-out completes; may be empty. Kept for frames:
    // capture a handle, not a bare `this`.
    std::function<void()> CallBack;

    friend bool operator==(const AnimationDoneCheckOut& a, const AnimationDoneCheckOut& b) {
        return a.AnimationEventID == b.AnimationEventID;
    }
    int GetHashCode() const { return AnimationEventID; }
};

// Count `CycleCount` whole cycles of a clip `ClipTime` long, running `Action`
// at `ActionTime` within each. Check-outs of one owner and event are equal.
ZEMT_DOC(Doc::Animation, "an animation passed a checkout of its cycle")
struct AnimationCycleCheckout : ZEMTFramework::Core::ICommand {
    ZEMTFramework::Core::Guid Owner;
    int AnimationEventID = 0;
    float ActionTime = 0.f;
    float ClipTime = 0.f;
    float CurrentProgress = 0.f;
    bool ActionPassed = false;
    // Cycles still to run; the check-out completes at the end of the cycle
    // that brings it below 1, so 1 or less runs exactly one cycle.
    int CycleCount = 0;
    // The callbacks may be empty. Kept for frames: capture handles, not a
    // bare `this`.
    std::function<void()> Action;
    std::function<void()> CycleComplete;
    std::function<void()> Complete;

    AnimationCycleCheckout() = default;
    // Note the parameter order: `complete` before `cycleComplete`, unlike
    // the fields.
    AnimationCycleCheckout(ZEMTFramework::Core::Guid owner, int animationEventID, float actionTime, float clipTime,
                           int cycleCount, std::function<void()> action, std::function<void()> complete,
                           std::function<void()> cycleComplete)
        : Owner(owner),
          AnimationEventID(animationEventID),
          ActionTime(actionTime),
          ClipTime(clipTime),
          CurrentProgress(0.f),
          ActionPassed(false),
          CycleCount(cycleCount),
          Action(std::move(action)),
          CycleComplete(std::move(cycleComplete)),
          Complete(std::move(complete)) {}

    // Run at the end of each cycle.
    void ResetProgress() {
        CurrentProgress = 0.f;
        ActionPassed = false;
    }

    friend bool operator==(const AnimationCycleCheckout& a, const AnimationCycleCheckout& b) {
        return a.Owner == b.Owner && a.AnimationEventID == b.AnimationEventID;
    }
    int GetHashCode() const {
        return static_cast<int>(static_cast<unsigned>(Owner.GetHashCode()) * 397u ^
                                static_cast<unsigned>(AnimationEventID));
    }
};

}  // namespace Commands

template <>
struct std::hash<Commands::AnimationDoneCheckOut> {
    std::size_t operator()(const Commands::AnimationDoneCheckOut& c) const noexcept {
        return std::hash<int>{}(c.GetHashCode());
    }
};

template <>
struct std::hash<Commands::AnimationCycleCheckout> {
    std::size_t operator()(const Commands::AnimationCycleCheckout& c) const noexcept {
        return std::hash<int>{}(c.GetHashCode());
    }
};
