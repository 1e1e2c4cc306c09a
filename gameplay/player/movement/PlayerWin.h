#pragma once
// The finish trigger ("EndGame"): entering it asks the level whether the body
// is complete; leaving it hides the what-to-do hint.
#include "MorvaneFramework/Fwd.h"
#include "engine/scene/GameObject.h"

namespace Parkour {

class Body;

class PlayerWin : public engine::Behaviour {
public:
    static constexpr const char* EndGameTag = "EndGame";

    engine::Handle<Parkour::Body> body;
    MorvaneFramework::CheckWinEvent* checkWinEvent = nullptr;

    // The hint object the UI made (shown and hidden by activation), or none.
    void SetHint(engine::GameObject* hint) { _whatToDoHint = hint; }
    void ShowWhatToDoHint();
    bool IsInTrigger() const { return _isInTrigger; }

    void OnTriggerEnter(engine::Component& other) override;
    void OnTriggerExit(engine::Component& other) override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    bool _isInTrigger = false;
    engine::Handle<engine::GameObject> _whatToDoHint;
};

}  // namespace Parkour
