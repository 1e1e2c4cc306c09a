#pragma once
// An authored asset for tooling: empties the timer store of the running game.
#include "MorvaneFramework/assets/ScriptableObject.h"
#include "engine/input/InputDevices.h"
#include "engine/scene/GameObject.h"

namespace DunroFramework {

class TimerSaverTool : public MorvaneFramework::ScriptableObject {
public:
    // Only while the game runs (an engine exists); otherwise refused and
    // logged, with the store untouched.
    void ResetSave();
};

// The developer's way to the tool in a played window: its key (F2 unless
// content says otherwise) resets the timers, as the screenshot key beside it
// takes a picture.
class TimerSaverToolKey : public engine::Behaviour {
public:
    TimerSaverTool* tool = nullptr;
    engine::Key key = engine::Key::F2;

    void Update() override;
};

}  // namespace DunroFramework
