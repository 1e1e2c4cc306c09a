#pragma once
// The animation moments an entity's code can wait for: per animation event,
// the clip that carries it and the event's time in it (each record's timing
// is filled from its clip when the holder initialises). The checkout records
// built from them go to AnimationDoneCheckOutSystem.
#include <functional>
#include <memory>
#include <vector>

#include "commands/records/AnimationCommands.h"
#include "core/base/Markers.h"
#include "core/bridge/AnimationEventProvider.h"
#include "core/types/BaseComponent.h"

namespace Strategies {

using ZEMTFramework::Engine::AnimationDoneCheckOutInfo;

ZEMT_DOC(Doc::Animation, Doc::ZEMT, "the animation checkouts of the entity")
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

private:
    const AnimationDoneCheckOutInfo* Find(int id) const;
};

}  // namespace Strategies
