#pragma once
// The debug win button: from a phase's in-progress state it forces that
// phase's victory state; in any other state it does nothing.
#include "engine/GameObject.h"

namespace Parkour {

class DebugWin : public engine::Behaviour {
public:
    void Awake() override;
    void Win();
};

}  // namespace Parkour
