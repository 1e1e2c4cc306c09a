#pragma once
// The road of a resource reward: a reward entity pays each of its drops as a
// global reward, the counter-reward system changes the player's counter and
// hands the reward to its draw-rule entities, and each landing particle moves
// the counter a UI entity shows, whose "Text" label follows it.
#include "commands/bus/CommandInterfaces.h"
#include "commands/records/GenericInstances.h"
#include "commands/records/RewardCommands.h"
#include "commands/records/UICommands.h"
#include "core/Fwd.h"
#include "core/base/Markers.h"
#include "core/ecs/BaseSystem.h"
#include "ui/flights/IRewardSystem.h"

namespace Components {
class ResourceDropRewardComponent;
class DrawRuleEntitiesHolderComponent;
class PlayerTagComponent;
}  // namespace Components

namespace Systems {

ZEMT_DOC(Doc::Rewards, Doc::Resources, "pays the reward of a resource drop")
ZEMT_SYSTEM
class ResourceDropRewardSystem : public ZEMTFramework::Core::BaseSystem, public IRewardSystem {
public:
    void InitSystem() override {}
    void CommandReact(const Commands::ExecuteReward& command) override;

    // The drops this entity pays, filled when the system is bound.
    ZEMT_REQUIRED Components::ResourceDropRewardComponent* ResourceDropRewardComponent = nullptr;
};

ZEMT_DOC(Doc::Rewards, Doc::ZEMT, "pays resource rewards into the global counters")
ZEMT_SYSTEM
class GlobalCounterRewardSystem
    : public ZEMTFramework::Core::BaseSystem,
      public ZEMTFramework::Core::IReactGlobalCommand<Commands::GlobalResourceRewardCommand> {
public:
    void InitSystem() override {}
    void CommandGlobalReact(const Commands::GlobalResourceRewardCommand& command) override;

    // Filled when the system is bound. The player is looked up again at each
    // reward: the player's entity usually joins the world after this one.
    ZEMT_REQUIRED Components::DrawRuleEntitiesHolderComponent* DrawRuleEntitiesHolderComponent = nullptr;
    ZEMT_SINGLE Components::PlayerTagComponent* PlayerTagComponent = nullptr;
};

ZEMT_DOC(Doc::Rewards, Doc::ZEMT, "keeps the UI counters in step with the global counters")
ZEMT_SYSTEM
class GlobalUICountersSystem
    : public ZEMTFramework::Core::BaseSystem,
      public ZEMTFramework::Core::IReactGlobalCommand<Commands::UpdateVisualRewardCounterCommand>,
      public ZEMTFramework::Core::IReactCommand<Commands::AfterCommand<Commands::UpdateVisualRewardCounterCommand>> {
public:
    void InitSystem() override {}
    void CommandGlobalReact(const Commands::UpdateVisualRewardCounterCommand& command) override;
    void CommandReact(const Commands::AfterCommand<Commands::UpdateVisualRewardCounterCommand>& command) override;
};

// The first entity of the world that shows counter `counterId` on the UI, or null.
ZEMTFramework::Core::Entity* FindCounterUIEntity(ZEMTFramework::Core::World* world, int counterId);

}  // namespace Systems
