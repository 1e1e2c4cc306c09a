/*
 * Tracks whether the player is in the finish trigger and raises the win check on entry, not again
 * while the flag stays set.
 */
#include "gameplay/player/movement/PlayerWin.h"

#include "MorvaneFramework/channels/EventChannels.h"
#include "gameplay/player/body/Body.h"

namespace Parkour {

void PlayerWin::OnTriggerEnter(engine::Component& other) {
    if (!other.gameObject()->CompareTag(EndGameTag) || _isInTrigger) return;
    // Set before the event, so a listener that asks IsInTrigger during Invoke already gets true.
    _isInTrigger = true;
    if (checkWinEvent) checkWinEvent->Invoke();
}

void PlayerWin::OnTriggerExit(engine::Component& other) {
    if (!other.gameObject()->CompareTag(EndGameTag) || !_isInTrigger) return;
    _isInTrigger = false;
    if (engine::GameObject* hint = _whatToDoHint.Get()) hint->SetActive(false);
}

void PlayerWin::RemapReferences(const engine::CloneMap& map) { body = map.Map(body.Get()); }

void PlayerWin::ShowWhatToDoHint() {
    if (engine::GameObject* hint = _whatToDoHint.Get()) hint->SetActive(true);
}

}  // namespace Parkour
