#pragma once
// The physics components as content may name them in a
// template or scene file (see Prefab.h):
//
//   {"type": "BoxCollider", "size": [1, 1, 1], "center": [0, 0, 0], "isTrigger": false}
//   {"type": "SphereCollider", "radius": 0.5}
//   {"type": "CapsuleCollider", "radius": 0.5, "height": 2, "direction": 1}
//   {"type": "MeshCollider", "vertices": [[x, y, z], ...], "triangles": [0, 1, 2, ...]}
//   {"type": "Rigidbody", "mass": 1, "isKinematic": false, "useGravity": true, "drag": 0}
//   {"type": "CharacterController", "height": 2, "radius": 0.5, "slopeLimit": 45,
//    "stepOffset": 0.3, "skinWidth": 0.08}
//   {"type": "CircleCollider2D", "radius": 0.5, "offset": [0, 0], "isTrigger": false}
//   {"type": "BoxCollider2D", "size": [1, 1], "offset": [0, 0], "isTrigger": false}
//   {"type": "Rigidbody2D", "isKinematic": false}
//
// Every field is optional. A mesh collider's triangles share one mesh among
// the clones of a template.
namespace engine {

// Registers these readers with the ComponentRegistry as engine types.
void RegisterPhysicsContent();

}  // namespace engine
