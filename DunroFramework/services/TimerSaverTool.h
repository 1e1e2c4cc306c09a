#pragma once
// An authored asset for tooling: empties the timer store of the running game.
#include "MorvaneFramework/assets/ScriptableObject.h"

namespace DunroFramework {

class TimerSaverTool : public MorvaneFramework::ScriptableObject {
public:
    // Only while the game runs (an engine exists); otherwise refused and
    // logged, with the store untouched.
    void ResetSave();
};

}  // namespace DunroFramework
