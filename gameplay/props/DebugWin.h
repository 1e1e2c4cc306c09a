#pragma once
// The debug aids: the win button (from a phase's in-progress state it forces
// that phase's victory state; in any other state it does nothing), the score
// marker and the centre-of-mass marker.
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace Parkour {

class DebugWin : public engine::Behaviour {
public:
    void Awake() override;
    void Win();
};

// Marks a debug score object; it does nothing.
class DebugScore : public engine::Behaviour {};

// Takes its object's body on its first frame when none is set; an editor
// draws a red sphere of radius 0.2 at the body's centre of mass (nothing is
// drawn here, having no editor).
class DrawCenterOfMassGizmos : public engine::Behaviour {
public:
    static constexpr float GizmoRadius = 0.2f;
    engine::Handle<engine::Rigidbody> rb;
    void Start() override {
        if (!rb) rb = GetComponent<engine::Rigidbody>();
    }
    void RemapReferences(const engine::CloneMap& map) override { rb = map.Map(rb.Get()); }
};

}  // namespace Parkour
