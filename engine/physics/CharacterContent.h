#pragma once
// The character components as content names them in a template or scene
// file (see Prefab.h); every field is optional:
//
//   {"type": "CharacterActor", "gravity": 9.81, "maxFallSpeed": 50, "groundProbeDistance": 0.5,
//    "constrainRotation": false, "alwaysNotGrounded": false}
//   {"type": "NormalMovement", "speed": 6, "jumpSpeed": 8, "airJumps": 0, "turnSpeed": 720,
//    "moveAction": "Movement", "jumpAction": "Jump"}
//   {"type": "CharacterStateController"}
//
// The state controller starts in the first state of its object and reads the
// first input handler there.
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Prefab.h"

namespace engine {

std::vector<std::pair<std::string, ComponentRegistry::Builder>> CharacterComponentBuilders();

}  // namespace engine
