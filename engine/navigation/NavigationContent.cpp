/*
 * Makes NavMeshAgent buildable from JSON content, with a reader that fills six of the agent's
 * public tuning fields.
 */
#include "engine/navigation/NavigationContent.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/navigation/Navigation.h"
#include "engine/scene/ContentFields.h"
#include "engine/scene/Prefab.h"

namespace engine {

void RegisterNavigationContent() {
    ComponentRegistry::RegisterEngineType(
        "NavMeshAgent", ComponentRegistry::MakeBuilder<NavMeshAgent>([](NavMeshAgent& a, const nlohmann::json& j) {
            // No key covers isStopped or the destination, so an agent from content starts
            // unstopped and without a path until code calls SetDestination.
            ContentFields::Read(j, "speed", a.speed);
            ContentFields::Read(j, "angularSpeed", a.angularSpeed);
            ContentFields::Read(j, "acceleration", a.acceleration);
            ContentFields::Read(j, "stoppingDistance", a.stoppingDistance);
            ContentFields::Read(j, "radius", a.radius);
            ContentFields::Read(j, "height", a.height);
        }));
}

}  // namespace engine
