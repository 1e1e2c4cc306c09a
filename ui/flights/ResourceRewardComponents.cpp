/*
 * Turns reward configuration into the recipients, positions and numbers a flight needs. A holder
 * builds its draw-rule entities from its containers at initialisation, then passes a draw command
 * on to those whose tag matches both the rule and the counter. The capacity methods split an
 * amount into particles: the count and the fill of each particle start from the same effective
 * capacity, so they agree as long as both are asked about the same amount.
 */
#include "ui/flights/ResourceRewardComponents.h"

#include <algorithm>
#include <sstream>

#include "commands/CommandBus.h"
#include "components/view/BaseProviderComponent-inl.h"
#include "core/bridge/EntityContainer.h"
#include "core/ecs/EntityManager.h"
#include "core/ecs/World.h"

namespace Components {

void DrawRuleEntitiesHolderComponent::Init() {
    ZEMTFramework::Core::World* world = ZEMTFramework::Core::EntityManager::Default();
    if (!world) return;
    for (ZEMTFramework::Engine::EntityContainer* container : containers) {
        if (!container) continue;
        ZEMTFramework::Core::Entity* entity = world->GetEntityFromPool(container->CachedName());
        container->Init(entity, false);
        entity->Init();
        DrawRulesEntites.push_back(entity);
    }
}

void DrawRuleEntitiesHolderComponent::Draw(const Commands::DrawGlobalResourceRewardCommand& command) {
    const auto& reward = command.GlobalResourceRewardCommand;
    for (ZEMTFramework::Core::Entity* entity : DrawRulesEntites) {
        if (!entity || !entity->IsAlive()) continue;
        auto* tag = entity->GetComponent<DrawRuleTagComponent>();
        // An entity that lacks its tag or either identifier is passed over rather than matched as
        // id 0.
        if (!tag || !tag->DrawRulesIdentifiers || !tag->CounterIdentifierContainers) continue;
        if (tag->DrawRulesIdentifiers->Id() == reward.DrawRule &&
            tag->CounterIdentifierContainers->Id() == reward.CounterID)
            entity->Command(command);
    }
}

glm::vec3 DeviationCurvesCollection::GetValueByCurves(float progress, const glm::vec3& start,
                                                      const glm::vec3& target) const {
    // Each axis blends on its own: start.x 2, target.x 10 and a curve value of 0.25 give 4. The
    // curve value is not clamped here, so one above 1 carries the particle past the target.
    return {start.x + (target.x - start.x) * xDeviationCurve.Evaluate(progress),
            start.y + (target.y - start.y) * yDeviationCurve.Evaluate(progress),
            start.z + (target.z - start.z) * zDeviationCurve.Evaluate(progress)};
}

std::string CompositeDrawConfigComponent::totalDuration() const {
    std::ostringstream text;
    text << "Total Duration " << TotalDuration() << "s";
    return text.str();
}

int ParticleResourceCapacityComponent::EffectiveCapacity(int amount) const {
    const int capacity = std::max(Capacity, 1);
    const int maxParticles = std::max(MaxParticles, 1);
    if (amount <= 0) return capacity;
    // Ceiling of amount / maxParticles, without overflow near INT_MAX.
    const int needed = amount / maxParticles + (amount % maxParticles > 0 ? 1 : 0);
    // With Capacity 2 and MaxParticles 30, an amount of 100 needs 4 per particle and gets 4, while
    // an amount of 40 needs 2 and stays at 2.
    return std::max(capacity, needed);
}

int ParticleResourceCapacityComponent::GetParticleCount(int amount) const {
    if (amount <= 0) return 0;
    const int capacity = EffectiveCapacity(amount);
    return amount / capacity + (amount % capacity > 0 ? 1 : 0);
}

// For amount 10 at capacity 4, indexes 0 and 1 compare 10 with 4 and 8 and return 4; index 2
// compares it with 12 and returns the remainder 2. The index is zero-based and belongs below
// GetParticleCount(amount).
int ParticleResourceCapacityComponent::GetParticleFillAmount(int index, int amount) const {
    const int capacity = EffectiveCapacity(amount);
    // Compared in 64 bits: capacity * (index + 1) can pass the int range.
    if (static_cast<long long>(amount) < static_cast<long long>(capacity) * (index + 1)) return amount % capacity;
    return capacity;
}

template class BaseProviderComponent<ResourceDropPointMonoComponent>;
template class BaseProviderComponent<UIAccessMonoComponent>;

}  // namespace Components
