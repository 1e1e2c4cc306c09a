#pragma once
// The drawn components as content may name them in a template or scene file
// (see Prefab.h):
//
//   {"type": "MeshFilter", "primitive": "Cube"}  (Sphere, Capsule, Cylinder, Cube, Plane, Quad)
//   {"type": "MeshFilter", "vertices": [[x, y, z], ...], "triangles": [0, 1, 2, ...]}
//   {"type": "MeshRenderer", "color": [r, g, b, a]}  (the renderer's own material)
//   {"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.3, "farClipPlane": 1000,
//    "orthographic": false, "orthographicSize": 5, "depth": 0, "backgroundColor": [r, g, b, a]}
//   {"type": "VirtualCamera", "priority": 10, "followMode": "Offset" (None, Offset, Orbital, ThirdPerson),
//    "followOffset": [x, y, z], "offsetInTargetSpace": false, "damping": [x, y, z], "aimDamping": 0,
//    "distance": 5, "shoulderOffset": [x, y, z], "fieldOfView": 60}
//   {"type": "CameraBrain", "ignoreTimeScale": false, "defaultBlendTime": 2} (beside a Camera)
//   {"type": "Light", "lightType": "Directional", "color": [r, g, b, a], "intensity": 1}
//   {"type": "LineRenderer", "startWidth": 1, "endWidth": 1, "startColor": [r, g, b, a],
//    "endColor": [r, g, b, a], "color": [r, g, b, a], "enabled": true, "useWorldSpace": true, "loop": false}
//   {"type": "TrailRenderer", the same without "useWorldSpace" and "loop", and "time": 5,
//    "minVertexDistance": 0.1, "emitting": true}
//   {"type": "Animator", "controller": "Animators/ColorBot" (a resource: an animator controller's
//    JSON, see Animator.h), "speed": 1}
//
// Every field is optional.
namespace engine {

// Registers these readers with the ComponentRegistry as engine types.
void RegisterPresentationContent();

}  // namespace engine
