/*
 * Looks up animation event records by id and turns them into checkout commands carrying the
 * caller's callbacks. Init must have filled the timings before a checkout is built, because the
 * commands copy Timing from the record. Nothing is sent from here: the caller receives the command
 * and passes it on.
 */
#include "strategies/animation/AnimationCheckOutsHolderComponent.h"

#include "core/ecs/Entity.h"

namespace Strategies {

void AnimationCheckOutsHolderComponent::Init() {
    for (AnimationDoneCheckOutInfo& info : animationDoneCheckOutInfos) info.FillTiming();
}

// Calling this refills every record's timing as a side effect.
bool AnimationCheckOutsHolderComponent::IsValid() {
    Init();
    return true;
}

// Records without an event identifier are skipped. The pointer refers into the vector, so it is
// good only until the list changes.
const AnimationDoneCheckOutInfo* AnimationCheckOutsHolderComponent::Find(int id) const {
    for (const AnimationDoneCheckOutInfo& info : animationDoneCheckOutInfos)
        if (info.AnimationEventID && info.AnimationEventID->Id() == id) return &info;
    return nullptr;
}

// The output is overwritten either way: an unknown id leaves a default record, not the caller's
// old values.
bool AnimationCheckOutsHolderComponent::TryGetCheckoutInfo(int id, AnimationDoneCheckOutInfo& info) const {
    const AnimationDoneCheckOutInfo* found = Find(id);
    info = found ? *found : AnimationDoneCheckOutInfo{};
    return found != nullptr;
}

bool AnimationCheckOutsHolderComponent::TryGetCheckout(int id, std::function<void()> callBack,
                                                       Commands::AnimationDoneCheckOut& checkout) const {
    const AnimationDoneCheckOutInfo* found = Find(id);
    // Reset before the lookup result is tested, so a failed call leaves no stale callback or
    // timing behind.
    checkout = Commands::AnimationDoneCheckOut{};
    if (!found) return false;
    checkout.AnimationEventID = id;
    checkout.Timing = found->Timing;
    checkout.CallBack = std::move(callBack);
    return true;
}

bool AnimationCheckOutsHolderComponent::TryGetCheckoutCycle(int id, int cycleCount, std::function<void()> action,
                                                            std::function<void()> cycleComplete,
                                                            std::function<void()> complete,
                                                            Commands::AnimationCycleCheckout& checkout) const {
    const AnimationDoneCheckOutInfo* found = Find(id);
    checkout = Commands::AnimationCycleCheckout{};
    if (!found) return false;
    // A holder without an owner still builds a checkout, with a default Guid in place of the
    // owner's.
    const ZEMTFramework::Core::Guid owner = GetOwner() ? GetOwner()->GetGUID() : ZEMTFramework::Core::Guid{};
    // The constructor takes the final callback before the per-cycle one, the reverse of this
    // method's parameters; swapping them would still compile.
    checkout = Commands::AnimationCycleCheckout(owner, id, found->Timing, found->ClipLenght, cycleCount,
                                                std::move(action), std::move(complete), std::move(cycleComplete));
    return true;
}

}  // namespace Strategies
