/*
 * Pairs three character type names with builders whose readers fill a component's public fields
 * from JSON. Nothing is registered here; the list goes back to the caller.
 */
#include "engine/physics/CharacterContent.h"

#include <nlohmann/json.hpp>

#include "engine/physics/CharacterActor.h"
#include "engine/physics/CharacterStates.h"
#include "engine/scene/ContentFields.h"

namespace engine {
namespace {

using nlohmann::json;

// The plain fields are the content fields.
using ContentFields::Field;
using ContentFields::Only;
using ContentFields::Read;
using ContentFields::ReadFields;

}  // namespace

std::vector<std::pair<std::string, ComponentRegistry::Builder>> CharacterComponentBuilders() {
    std::vector<std::pair<std::string, ComponentRegistry::Builder>> b;
    b.emplace_back("CharacterActor",
                   ComponentRegistry::MakeBuilder<CharacterActor>([](CharacterActor& c, const json& j) {
                       using A = CharacterActor;
                       // The up reference and constraintUpDirection have no key, so
                       // constrainRotation set from content holds the character to the default up,
                       // world Y, until code changes them.
                       ReadFields(c, j, Field{"gravity", &A::gravity}, Field{"maxFallSpeed", &A::maxFallSpeed},
                                  Field{"groundProbeDistance", &A::groundProbeDistance},
                                  Field{"constrainRotation", &A::constrainRotation},
                                  Field{"alwaysNotGrounded", &A::alwaysNotGrounded});
                   }));
    b.emplace_back("NormalMovement",
                   ComponentRegistry::MakeBuilder<NormalMovement>([](NormalMovement& c, const json& j) {
                       // Names the same six keys as the reads below, so a new field has to be
                       // added in both places.
                       Only(j, {"speed", "jumpSpeed", "airJumps", "turnSpeed", "moveAction", "jumpAction"});
                       Read(j, "speed", c.speed);
                       Read(j, "jumpSpeed", c.jumpSpeed);
                       // The only read here given a range, 0 to 1000.
                       Read(j, "airJumps", c.airJumps, 0, 1000);
                       Read(j, "turnSpeed", c.turnSpeed);
                       Read(j, "moveAction", c.moveAction);
                       Read(j, "jumpAction", c.jumpAction);
                   }));
    // This component has no fields to read, so its key list is empty and the reader leaves it as
    // constructed.
    b.emplace_back("CharacterStateController", ComponentRegistry::MakeBuilder<CharacterStateController>(
                                                   [](CharacterStateController&, const json& j) { Only(j, {}); }));
    return b;
}

}  // namespace engine
