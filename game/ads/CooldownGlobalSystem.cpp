/*
 * Keeps a list of raw pointers to the running cooldowns and works through it in each late update:
 * take off the frame time, gather the finished ones, then remove each from its entity and announce
 * that globally and locally. The list is fed by component callbacks and commands, so there is no
 * search per frame. A reset only zeroes values and leaves the removal to the next late update.
 */
#include "game/ads/CooldownGlobalSystem.h"

#include <algorithm>
#include <memory>

#include "commands/CommandBus.h"
#include "core/bridge/ComponentExtentions.h"
#include "core/ecs/Entity.h"
#include "core/ecs/World.h"
#include "engine/base/Time.h"

namespace Systems {

using Components::OnCooldownTagComponent;
using ZEMTFramework::Core::ComponentExtentions;

void CooldownGlobalSystem::ComponentReactGlobal(OnCooldownTagComponent* component, bool added) {
    if (added) cooldowns.push_back(component);
    else Remove(component);
}

void CooldownGlobalSystem::CommandGlobalReact(
    const Commands::AddComponentReactGlobalCommand<OnCooldownTagComponent>& command) {
    if (command.Value) cooldowns.push_back(command.Value);
}

void CooldownGlobalSystem::CommandGlobalReact(
    const Commands::RemoveComponentReactGlobalCommand<OnCooldownTagComponent>& command) {
    Remove(command.Value);
}

// Fills the gap with the last element, so order is not kept: taking A from [A, B, C] leaves [C,
// B]. An unknown pointer is ignored, which lets several removal paths report the same component.
void CooldownGlobalSystem::Remove(OnCooldownTagComponent* component) {
    const auto it = std::find(cooldowns.begin(), cooldowns.end(), component);
    if (it == cooldowns.end()) return;
    *it = cooldowns.back();
    cooldowns.pop_back();
}

void CooldownGlobalSystem::UpdateLateLocal() {
    const float dt = engine::Time::deltaTime();
    // Finished ones are only gathered here, because Remove reorders the list this loop walks.
    for (OnCooldownTagComponent* c : cooldowns) {
        c->ChangeValue(-dt);
        if (c->cooldown <= 0.f) toRemove.push_back(c);
    }
    for (OnCooldownTagComponent* c : toRemove) {
        ZEMTFramework::Core::Entity* owner = c->GetOwner();
        if (!owner) {
            Remove(c);
            continue;
        }
        // Held through the announcements: the removal would free it.
        std::shared_ptr<OnCooldownTagComponent> keep;
        owner->TryGetComponent(keep);
        owner->RemoveComponent<OnCooldownTagComponent>();
        Remove(c);
        // Both commands go out after the removal, so a listener that looks at the entity finds the
        // tag already gone.
        owner->GetWorld()->Command(Commands::RemoveComponentReactGlobalCommand<OnCooldownTagComponent>(c));
        owner->Command(Commands::RemoveComponentReactLocalCommand<OnCooldownTagComponent>(c));
    }
    toRemove.clear();
}

void CooldownGlobalSystem::CommandGlobalReact(const Commands::ResetStateCommand&) {
    auto* filter = GetOwner()->GetWorld()->GetFilter<OnCooldownTagComponent>();
    filter->ForceUpdateFilter();
    for (ZEMTFramework::Core::Entity* e : filter->ToArray()) {
        if (!e || !e->IsAlive() || e->HasComponent<Components::GlobalCooldownTagComponent>()) continue;
        if (auto* c = e->GetComponent<OnCooldownTagComponent>()) c->cooldown = 0.f;
    }
}

}  // namespace Systems
