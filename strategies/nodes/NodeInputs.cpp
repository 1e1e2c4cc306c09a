/*
 * Joins link tables and words the error for a missing component.
 */
#include "strategies/nodes/NodeInputs.h"

#include "core/base/Exceptions.h"
#include "core/ecs/Entity.h"

namespace Strategies {

std::vector<ConnectionField> WithLinks(const std::vector<ConnectionField>& base, std::vector<ConnectionField> own) {
    // own is a copy, so the base table stays unchanged: base {Next} and own {Time} give {Next,
    // Time}.
    own.insert(own.begin(), base.begin(), base.end());
    return own;
}

void ThrowMissingComponent(Entity* entity, const BaseDecisionNode& from, const char* component) {
    // Chosen first because a null entity has no ID to ask for.
    const std::string who = entity ? "entity " + entity->GetID() : std::string("no entity");
    throw ZEMTFramework::Core::InvalidOperationException(
        "node " + (from.GetName().empty() ? from.TitleOfNode() : from.GetName()) + ": " + who + " has no " + component);
}

}  // namespace Strategies
