/*
 * Tracks cooldown tags through add and remove announcements rather than by queries. The component
 * callback and the global commands are two entrances to the same list, which the late update then
 * works through. The list holds bare pointers and owns nothing, so a component has to be reported
 * as removed before it is freed.
 */
#pragma once
// Counts the running ad cooldowns of its world down in game time and takes
// each off its entity when it ends; a game reset ends all but those kept by
// GlobalCooldownTagComponent.
#include <vector>

#include "commands/bus/CommandInterfaces.h"
#include "commands/records/ComponentReactCommands.h"
#include "commands/records/GameFlowCommands.h"
#include "core/base/Markers.h"
#include "core/ecs/BaseSystem.h"
#include "core/update/IUpdatable.h"
#include "game/ads/AdPlacementComponents.h"

namespace Systems {

ZEMT_DOC(Doc::Ads, "counts down the ad cooldowns")
ZEMT_SYSTEM
class CooldownGlobalSystem : public ZEMTFramework::Core::BaseSystem,
                             public ZEMTFramework::Core::ILateUpdatable,
                             public ZEMTFramework::Core::IReactGlobalCommand<
                                 Commands::AddComponentReactGlobalCommand<Components::OnCooldownTagComponent>>,
                             public ZEMTFramework::Core::IReactGlobalCommand<
                                 Commands::RemoveComponentReactGlobalCommand<Components::OnCooldownTagComponent>>,
                             public ZEMTFramework::Core::IReactGlobalCommand<Commands::ResetStateCommand> {
public:
    // Room for eight entries up front saves early reallocations; a ninth simply makes the vector
    // grow.
    CooldownGlobalSystem() {
        cooldowns.reserve(8);
        toRemove.reserve(8);
    }

    void InitSystem() override {}
    void UpdateLateLocal() override;

    void CommandGlobalReact(
        const Commands::AddComponentReactGlobalCommand<Components::OnCooldownTagComponent>& command) override;
    void CommandGlobalReact(
        const Commands::RemoveComponentReactGlobalCommand<Components::OnCooldownTagComponent>& command) override;
    void CommandGlobalReact(const Commands::ResetStateCommand& command) override;
    void ComponentReactGlobal(Components::OnCooldownTagComponent* component, bool added);

    // The order carries no meaning, since a removal moves the last entry into the gap.
    const std::vector<Components::OnCooldownTagComponent*>& Cooldowns() const { return cooldowns; }

private:
    void Remove(Components::OnCooldownTagComponent* component);

    std::vector<Components::OnCooldownTagComponent*> cooldowns;
    // Scratch list of UpdateLateLocal, empty between updates and kept as a member so its storage
    // is reused.
    std::vector<Components::OnCooldownTagComponent*> toRemove;
};

}  // namespace Systems
