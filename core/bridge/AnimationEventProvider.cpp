/*
 * Turns clip events into commands for the actor's entity and keeps two static tables of animator
 * data by animator name. Awake binds the event names; each handler casts the event's object and
 * hands it to its send method, which commands the entity only while it is alive. Registration must
 * come before lookup, since an unknown name throws.
 */
#include "core/bridge/AnimationEventProvider.h"

#include "commands/records/AnimationCommands.h"
#include "core/base/Exceptions.h"
#include "core/base/ZEMTDebug.h"
#include "core/bridge/Actor.h"

namespace ZEMTFramework::Engine {

void AnimationEventProvider::SendAnimationEvent(const AnimationEventIdentifier* identifier) {
    // The clip may still be playing when the entity is already dead; the event is then dropped
    // without a log.
    if (!identifier || !Actor || !Actor->EntityAlive()) return;
    Actor->Command(Commands::AnimationEventCommand{.Id = identifier->Id()});
}

void AnimationEventProvider::SendStateAnimationEvent(const AnimationStateEventBluePrint* bluePrint) {
    if (!bluePrint || !Actor || !Actor->EntityAlive()) return;
    Commands::EventStateAnimationCommand command;
    // A missing half goes out as id 0 and the command is still sent: with no event and a state of
    // id 7, AnimationId is 0 and StateId is 7.
    command.AnimationId = bluePrint->AnimationEvent ? bluePrint->AnimationEvent->Id() : 0;
    command.StateId = bluePrint->AnimatorStateIdentifier ? bluePrint->AnimatorStateIdentifier->Id() : 0;
    Actor->Command(command);
}

void AnimationEventProvider::SendMultiAnimationEvent(const MultiAnimationEventBluePrint* bluePrint) {
    if (!bluePrint) return;
    // Null entries need no check here, as both send methods ignore them. The actor is tested again
    // for each entry, so nothing more is sent once the entity has died.
    for (const AnimationEventIdentifier* e : bluePrint->AnimationEvents) SendAnimationEvent(e);
    for (const AnimationStateEventBluePrint* s : bluePrint->AnimationStateEvents) SendStateAnimationEvent(s);
}

void AnimationEventProvider::Awake() {
    BindAnimationEvent("SendAnimationEvent", [this](const engine::AnimationEvent& e) {
        // An object of another type casts to null, which the send method ignores.
        SendAnimationEvent(dynamic_cast<const AnimationEventIdentifier*>(e.objectParameter.Get()));
    });
    BindAnimationEvent("SendStateAnimationEvent", [this](const engine::AnimationEvent& e) {
        SendStateAnimationEvent(dynamic_cast<const AnimationStateEventBluePrint*>(e.objectParameter.Get()));
    });
    BindAnimationEvent("SendMultiAnimationEvent", [this](const engine::AnimationEvent& e) {
        SendMultiAnimationEvent(dynamic_cast<const MultiAnimationEventBluePrint*>(e.objectParameter.Get()));
    });
}

void AnimationDoneCheckOutInfo::FillTiming() {
    if (AnimationClip) ClipLenght = AnimationClip->length;
    if (!AnimationClip || !AnimationEventID) {
        Core::ZEMTDebug::LogError("U need fill AnimationDoneCheckOutInfo properly");
        return;
    }
    for (const engine::AnimationEvent& e : AnimationClip->events) {
        if (e.objectParameter.Get() != AnimationEventID) continue;
        Timing = e.time;
        // An event at 0.5 in a clip of length 2 gives 0.25; a clip of zero length gives 0 rather
        // than dividing by zero.
        TimingNormalized = ClipLenght > 0.f ? e.time / ClipLenght : 0.f;
        return;
    }
}

void AnimatorHelper::SetOverride(engine::AnimatorOverrideController& overrideController, int stateIndex,
                                 std::shared_ptr<engine::AnimationClip> clip) const {
    auto it = stateToAnimation.find(stateIndex);
    if (it == stateToAnimation.end()) return;
    overrideController.SetClip(it->second, std::move(clip));
}

namespace {
std::unordered_map<std::string, AnimatorHelper>& RegisteredHelpers() {
    // Built on first use, so registering works even from the initialisers of other statics.
    static std::unordered_map<std::string, AnimatorHelper> helpers;
    return helpers;
}
std::unordered_map<std::string, std::shared_ptr<const Core::AnimatorStateResolver>>& StateProviders() {
    static std::unordered_map<std::string, std::shared_ptr<const Core::AnimatorStateResolver>> providers(8);
    return providers;
}
}  // namespace

// The reference points into the table: registering other names leaves it valid, registering the
// same name assigns over the helper it refers to, and Clear ends it.
AnimatorHelper& AnimatorManager::GetAnimatorHelper(const std::string& animatorName) {
    auto it = RegisteredHelpers().find(animatorName);
    if (it == RegisteredHelpers().end())
        throw Core::InvalidOperationException("we dont have animator helper for " + animatorName);
    return it->second;
}

void AnimatorManager::RegisterAnimatorHelper(const std::string& animatorName, AnimatorHelper helper) {
    RegisteredHelpers().insert_or_assign(animatorName, std::move(helper));
}

const Core::AnimatorStateResolver& AnimatorManager::GetAnimatorStateResolver(const std::string& animatorName) {
    auto it = StateProviders().find(animatorName);
    if (it == StateProviders().end() || !it->second)
        throw Core::InvalidOperationException("Doesn't have needed provider for Animator " + animatorName +
                                              ", probably u should run codogen");
    // The table shares ownership of the resolver, so replacing the entry or calling Clear can end
    // this reference.
    return *it->second;
}

void AnimatorManager::RegisterAnimatorStateResolver(const std::string& animatorName,
                                                    std::shared_ptr<const Core::AnimatorStateResolver> resolver) {
    StateProviders().insert_or_assign(animatorName, std::move(resolver));
}

void AnimatorManager::Clear() {
    RegisteredHelpers().clear();
    StateProviders().clear();
}

}  // namespace ZEMTFramework::Engine
