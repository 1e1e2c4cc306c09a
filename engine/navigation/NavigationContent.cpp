#include "engine/navigation/NavigationContent.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/navigation/Navigation.h"
#include "engine/scene/Prefab.h"

namespace engine {
namespace {

void ReadAgentField(const nlohmann::json& j, const char* field, float& out) {
    if (!j.contains(field)) return;
    if (!j.at(field).is_number()) throw std::runtime_error(std::string("field \"") + field + "\" must be a number");
    out = j.at(field).get<float>();
}

}  // namespace

void RegisterNavigationContent() {
    ComponentRegistry::RegisterEngineType(
        "NavMeshAgent", ComponentRegistry::MakeBuilder<NavMeshAgent>([](NavMeshAgent& a, const nlohmann::json& j) {
            ReadAgentField(j, "speed", a.speed);
            ReadAgentField(j, "angularSpeed", a.angularSpeed);
            ReadAgentField(j, "acceleration", a.acceleration);
            ReadAgentField(j, "stoppingDistance", a.stoppingDistance);
            ReadAgentField(j, "radius", a.radius);
            ReadAgentField(j, "height", a.height);
        }));
}

}  // namespace engine
