#pragma once
// Shows and hides the system cursor: on the show and hide channels, on a
// toggle key, and shown at any change of the pause flag and when it goes.
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/variables/Variables.h"
#include "core/base/Event.h"
#include "engine/input/InputDevices.h"
#include "engine/scene/GameObject.h"

namespace MorvaneFramework {

class UICursorHider : public engine::Behaviour {
public:
    VoidEventChannel* showCursorEvent = nullptr;
    VoidEventChannel* hideCursorEvent = nullptr;
    BoolVariable* isCursorHided = nullptr;
    BoolVariable* isGamePaused = nullptr;
    engine::Key showCursorKey = engine::Key::Escape;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void ShowCursor();
    void HideCursor();

private:
    ZEMTFramework::Core::EventSubscription pausedSubscription, showSubscription, hideSubscription;
};

}  // namespace MorvaneFramework
