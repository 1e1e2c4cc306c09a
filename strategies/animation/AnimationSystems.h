#pragma once
// From logic to the entity's animator: parameter and play commands (applied
// only once the view is ready; earlier ones are dropped), and checkouts,
// callbacks that wait for an animation event, for a time, or count a clip's
// cycles.
#include <vector>

#include "commands/bus/CommandInterfaces.h"
#include "commands/records/AnimationCommands.h"
#include "components/view/BaseViewSystem.h"
#include "core/base/Markers.h"
#include "core/update/IUpdatable.h"
#include "strategies/animation/AnimationCheckOutsHolderComponent.h"
#include "strategies/animation/AnimatorStateComponent.h"

namespace Components {

class IAnimationSystem {};

ZEMT_DOC(Doc::Animation, Doc::ZEMT, "applies animation commands to the entity's animator")
ZEMT_SYSTEM
class AnimationSystem : public BaseViewSystem,
                        public IAnimationSystem,
                        public ZEMTFramework::Core::IReactCommand<Commands::BoolAnimationCommand>,
                        public ZEMTFramework::Core::IReactCommand<Commands::FloatAnimationCommand>,
                        public ZEMTFramework::Core::IReactCommand<Commands::TriggerAnimationCommand>,
                        public ZEMTFramework::Core::IReactCommand<Commands::PlayAnimationCommand> {
public:
    ZEMT_REQUIRED Strategies::AnimatorStateComponent* AnimatorStateComponent = nullptr;

    void InitSystem() override {}
    void CommandReact(const Commands::BoolAnimationCommand& command) override;
    void CommandReact(const Commands::FloatAnimationCommand& command) override;
    void CommandReact(const Commands::TriggerAnimationCommand& command) override;
    void CommandReact(const Commands::PlayAnimationCommand& command) override;

protected:
    void InitAfterViewLocal() override {}
    void ResetLocal() override {}

private:
    engine::Animator* BoundAnimator() const;
};

ZEMT_DOC(Doc::Animation, Doc::ZEMT, "reports when an animation reaches its checkout")
ZEMT_SYSTEM
class AnimationDoneCheckOutSystem : public ZEMTFramework::Core::BaseSystem,
                                    public ZEMTFramework::Core::IUpdatable,
                                    public ZEMTFramework::Core::IReactCommand<Commands::AnimationEventCommand>,
                                    public ZEMTFramework::Core::IReactCommand<Commands::AnimationDoneCheckOut>,
                                    public ZEMTFramework::Core::IReactCommand<Commands::AnimationCycleCheckout> {
public:
    ZEMT_REQUIRED Strategies::AnimationCheckOutsHolderComponent* animationCheckOutsHolder = nullptr;

    AnimationDoneCheckOutSystem();
    void InitSystem() override {}
    void CommandReact(const Commands::AnimationEventCommand& command) override;
    void CommandReact(const Commands::AnimationDoneCheckOut& command) override;
    // An equal record (same owner and event) restarts with the new values.
    void CommandReact(const Commands::AnimationCycleCheckout& command) override;
    // The done pass, the removals it queued, then the cycle pass.
    void UpdateLocal() override;

    const std::vector<Commands::AnimationDoneCheckOut>& DoneCheckOuts() const { return animationDoneCheckOuts; }
    const std::vector<Commands::AnimationCycleCheckout>& CycleCheckOuts() const { return animationCycleDoneCheckOuts; }

private:
    void Finish(std::size_t index);
    void ProcessRemoving();
    std::vector<Commands::AnimationDoneCheckOut> animationDoneCheckOuts;
    std::vector<Commands::AnimationCycleCheckout> animationCycleDoneCheckOuts;
    std::vector<Commands::AnimationDoneCheckOut> toRemove;
};

}  // namespace Components
