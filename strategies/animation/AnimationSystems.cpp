/*
 * Applies animation commands to the animator and keeps the list of callbacks waiting on animation
 * progress. In the first system, bool and float values go through the state component, while
 * triggers and plays go straight to the bound animator. The second system stores checkouts as
 * commands arrive and advances them in UpdateLocal; an animation event can also finish a timed one
 * early. Callbacks may send new checkouts while a list is being walked, which explains the copies,
 * indices and repeated lookups.
 */
#include "strategies/animation/AnimationSystems.h"

#include <algorithm>
#include <functional>

#include "engine/base/Time.h"

namespace Components {

engine::Animator* AnimationSystem::BoundAnimator() const {
    return AnimatorStateComponent ? AnimatorStateComponent->Animator.Get() : nullptr;
}

void AnimationSystem::CommandReact(const Commands::BoolAnimationCommand& command) {
    if (!isReady || !AnimatorStateComponent) return;
    AnimatorStateComponent->State.SetBool(command.Index, command.Value);
}

void AnimationSystem::CommandReact(const Commands::FloatAnimationCommand& command) {
    if (!isReady || !AnimatorStateComponent) return;
    AnimatorStateComponent->State.SetFloat(command.Index, command.Value, engine::Time::deltaTime(), command.Damp);
}

// A trigger needs a bound animator at this moment; without one it is dropped and not kept for
// later.
void AnimationSystem::CommandReact(const Commands::TriggerAnimationCommand& command) {
    if (!isReady) return;
    if (engine::Animator* animator = BoundAnimator()) animator->SetTrigger(command.Index);
}

// Only layer 0 is handled. The controller's states are scanned for a name whose id equals Index,
// and an unknown id leaves the animator as it was.
void AnimationSystem::CommandReact(const Commands::PlayAnimationCommand& command) {
    if (!isReady) return;
    engine::Animator* animator = BoundAnimator();
    const engine::AnimatorController* controller = animator ? animator->controller() : nullptr;
    if (!controller || command.Layer != 0) return;
    // States are addressed by the id of their name.
    for (const engine::AnimatorStateDefinition& state : controller->states)
        if (engine::Animator::NameId(state.name) == command.Index) {
            animator->Play(state.name, command.NormalizedTime);
            return;
        }
}

AnimationDoneCheckOutSystem::AnimationDoneCheckOutSystem() {
    animationDoneCheckOuts.reserve(8);
    animationCycleDoneCheckOuts.reserve(8);
}

void AnimationDoneCheckOutSystem::CommandReact(const Commands::AnimationDoneCheckOut& command) {
    animationDoneCheckOuts.push_back(command);
}

// A restart overwrites the record in place, so it keeps its position in the list and no second
// record appears for the same key.
void AnimationDoneCheckOutSystem::CommandReact(const Commands::AnimationCycleCheckout& command) {
    auto it = std::find(animationCycleDoneCheckOuts.begin(), animationCycleDoneCheckOuts.end(), command);
    if (it != animationCycleDoneCheckOuts.end()) *it = command;
    else animationCycleDoneCheckOuts.push_back(command);
}

// One event finishes at most one record, the earliest in the list with its id.
void AnimationDoneCheckOutSystem::CommandReact(const Commands::AnimationEventCommand& command) {
    for (std::size_t i = 0; i < animationDoneCheckOuts.size(); ++i)
        if (animationDoneCheckOuts[i].AnimationEventID == command.Id) {
            Finish(i);
            return;
        }
}

// The record is only queued for removal, not erased, so the positions the loop in UpdateLocal
// relies on stay put.
void AnimationDoneCheckOutSystem::Finish(std::size_t index) {
    // A copy: the callback may add checkouts and move the list.
    const Commands::AnimationDoneCheckOut done = animationDoneCheckOuts[index];
    if (done.CallBack) done.CallBack();
    toRemove.push_back(done);
}

void AnimationDoneCheckOutSystem::ProcessRemoving() {
    if (toRemove.empty()) return;
    std::vector<Commands::AnimationDoneCheckOut> queued;
    // Swapping empties the queue before the erasing starts. Each queued entry then erases at most
    // one equal record.
    queued.swap(toRemove);
    for (const auto& done : queued) {
        auto it = std::find(animationDoneCheckOuts.begin(), animationDoneCheckOuts.end(), done);
        if (it != animationDoneCheckOuts.end()) animationDoneCheckOuts.erase(it);
    }
}

void AnimationDoneCheckOutSystem::UpdateLocal() {
    const float delta = engine::Time::deltaTime();
    // The size is read again on each turn, so a checkout added by a callback is reached in this
    // same pass and also loses delta. With Timing 0.05 and steps of 0.02, a record finishes on the
    // third update.
    for (std::size_t i = 0; i < animationDoneCheckOuts.size(); ++i) {
        animationDoneCheckOuts[i].Timing -= delta;
        if (animationDoneCheckOuts[i].Timing <= 0.f) Finish(i);
    }
    ProcessRemoving();

    // Each record present at the start advances once, whatever finishes.
    std::vector<Commands::AnimationCycleCheckout> pass = animationCycleDoneCheckOuts;
    for (const Commands::AnimationCycleCheckout& snapshot : pass) {
        // The snapshot only identifies the record. Progress is written to the live one, which has
        // to be found again because an earlier callback may have moved the list.
        auto it = std::find(animationCycleDoneCheckOuts.begin(), animationCycleDoneCheckOuts.end(), snapshot);
        if (it == animationCycleDoneCheckOuts.end()) continue;
        Commands::AnimationCycleCheckout& record = *it;
        record.CurrentProgress += delta;
        std::function<void()> action, cycleComplete, complete;
        // With ActionTime 0.4 and ClipTime 1.0, a delta of 1.2 from zero passes both limits in one
        // update; the action still runs before the end-of-cycle callback. ActionPassed stops the
        // action from repeating on later updates of the same cycle.
        if (record.CurrentProgress >= record.ActionTime && !record.ActionPassed) {
            record.ActionPassed = true;
            action = record.Action;
        }
        bool finished = false;
        if (record.CurrentProgress >= record.ClipTime) {
            // At most one cycle is counted per update. Starting from CycleCount 2, the first clip
            // end leaves 1 and picks CycleComplete; the second leaves 0 and picks Complete
            // instead.
            record.CycleCount -= 1;
            record.ResetProgress();
            if (record.CycleCount < 1) {
                complete = record.Complete;
                finished = true;
            } else {
                cycleComplete = record.CycleComplete;
            }
        }
        // Callbacks run after the record is updated: they may send new
        // checkouts, which moves the list.
        const Commands::AnimationCycleCheckout key = record;
        if (action) action();
        if (finished) {
            // The search is repeated because the action may have moved the list. Erasing comes
            // before the final callback, so a checkout with the same key sent from it is added as
            // a new record and survives.
            auto gone = std::find(animationCycleDoneCheckOuts.begin(), animationCycleDoneCheckOuts.end(), key);
            if (gone != animationCycleDoneCheckOuts.end()) animationCycleDoneCheckOuts.erase(gone);
            if (complete) complete();
            continue;
        }
        if (cycleComplete) cycleComplete();
    }
}

}  // namespace Components
