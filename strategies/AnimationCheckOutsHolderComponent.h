#pragma once
// The animation moments an entity's code can wait for: per animation event,
// the clip that carries it and the event's time in it. The checkout records
// built from them go to AnimationDoneCheckOutSystem.
#include <functional>
#include <memory>
#include <vector>

#include "commands/records/AnimationCommands.h"
#include "core/base/Markers.h"
#include "core/ecs/BaseComponent.h"
#include "engine/Animator.h"

namespace Strategies {

struct AnimationDoneCheckOutInfo {
    std::shared_ptr<engine::AnimationClip> AnimationClip;
    // The animation-event identifier's id (0: not set).
    int AnimationEventID = 0;
    float Timing = 0.f;
    float TimingNormalized = 0.f;
    float ClipLenght = 0.f;
};

ZEMT_COMPONENT
class AnimationCheckOutsHolderComponent : public ZEMTFramework::Core::BaseComponent {
public:
    std::vector<AnimationDoneCheckOutInfo> animationDoneCheckOutInfos;

    // Fills every record's timing from its clip.
    void Init() override;
    // The first record of the event id.
    bool TryGetCheckoutInfo(int id, AnimationDoneCheckOutInfo& info) const;
    bool TryGetCheckout(int id, std::function<void()> callBack, Commands::AnimationDoneCheckOut& checkout) const;
    bool TryGetCheckoutCycle(int id, int cycleCount, std::function<void()> action, std::function<void()> cycleComplete,
                             std::function<void()> complete, Commands::AnimationCycleCheckout& checkout) const;
    bool IsValid();

    // The clip's length; the time of its first event whose object parameter
    // is the identifier (named so that its name hash is the id). Without a
    // clip or an id: "U need fill AnimationDoneCheckOutInfo properly".
    static void FillTiming(AnimationDoneCheckOutInfo& info);

private:
    const AnimationDoneCheckOutInfo* Find(int id) const;
};

}  // namespace Strategies
