#pragma once
// The navigation agent as content may name it in a template or scene file
// (see Prefab.h):
//
//   {"type": "NavMeshAgent", "speed": 3.5, "angularSpeed": 120, "acceleration": 8,
//    "stoppingDistance": 0, "radius": 0.5, "height": 2}
//
// Every field is optional.
namespace engine {

// Registers this reader with the ComponentRegistry as an engine type.
void RegisterNavigationContent();

}  // namespace engine
