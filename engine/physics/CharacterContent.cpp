#include "engine/physics/CharacterContent.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/physics/CharacterActor.h"
#include "engine/physics/CharacterStates.h"

namespace engine {
namespace {

using nlohmann::json;

void Only(const json& j, std::initializer_list<const char*> fields) {
    for (const auto& [key, value] : j.items()) {
        if (key == "type") continue;
        bool known = false;
        for (const char* f : fields) known |= key == f;
        if (!known) throw std::runtime_error("unknown field \"" + key + "\"");
    }
}

void Read(const json& j, const char* field, float& out) {
    if (!j.contains(field)) return;
    const json& v = j.at(field);
    if (!v.is_number() || !std::isfinite(v.get<double>()))
        throw std::runtime_error(std::string("field \"") + field + "\" must be a finite number");
    out = v.get<float>();
}

void Read(const json& j, const char* field, bool& out) {
    if (!j.contains(field)) return;
    if (!j.at(field).is_boolean())
        throw std::runtime_error(std::string("field \"") + field + "\" must be true or false");
    out = j.at(field).get<bool>();
}

void Read(const json& j, const char* field, int& out) {
    if (!j.contains(field)) return;
    const json& v = j.at(field);
    if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 1000)
        throw std::runtime_error(std::string("field \"") + field + "\" must be an integer from 0 to 1000");
    out = v.get<int>();
}

void Read(const json& j, const char* field, std::string& out) {
    if (!j.contains(field)) return;
    if (!j.at(field).is_string()) throw std::runtime_error(std::string("field \"") + field + "\" must be a text");
    out = j.at(field).get<std::string>();
}

}  // namespace

std::vector<std::pair<std::string, ComponentRegistry::Builder>> CharacterComponentBuilders() {
    std::vector<std::pair<std::string, ComponentRegistry::Builder>> b;
    b.emplace_back(
        "CharacterActor", ComponentRegistry::MakeBuilder<CharacterActor>([](CharacterActor& c, const json& j) {
            Only(j, {"gravity", "maxFallSpeed", "groundProbeDistance", "constrainRotation", "alwaysNotGrounded"});
            Read(j, "gravity", c.gravity);
            Read(j, "maxFallSpeed", c.maxFallSpeed);
            Read(j, "groundProbeDistance", c.groundProbeDistance);
            Read(j, "constrainRotation", c.constrainRotation);
            Read(j, "alwaysNotGrounded", c.alwaysNotGrounded);
        }));
    b.emplace_back("NormalMovement",
                   ComponentRegistry::MakeBuilder<NormalMovement>([](NormalMovement& c, const json& j) {
                       Only(j, {"speed", "jumpSpeed", "airJumps", "turnSpeed", "moveAction", "jumpAction"});
                       Read(j, "speed", c.speed);
                       Read(j, "jumpSpeed", c.jumpSpeed);
                       Read(j, "airJumps", c.airJumps);
                       Read(j, "turnSpeed", c.turnSpeed);
                       Read(j, "moveAction", c.moveAction);
                       Read(j, "jumpAction", c.jumpAction);
                   }));
    b.emplace_back("CharacterStateController", ComponentRegistry::MakeBuilder<CharacterStateController>(
                                                   [](CharacterStateController&, const json& j) { Only(j, {}); }));
    return b;
}

}  // namespace engine
