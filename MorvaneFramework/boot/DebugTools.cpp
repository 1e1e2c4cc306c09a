/*
 * Lets testers act on and watch the running game from scene objects, with results going out
 * through event channels, the application's frame rate or a text label. The channel and label
 * pointers are optional and tested before use, so an unset one only silences its output. The
 * leaderboard label looks its board up once in Awake, then compares timestamps in FixedUpdate.
 */
#include "MorvaneFramework/boot/DebugTools.h"

#include "MorvaneFramework/ui/UISaveViews.h"
#include "MorvaneFramework/variables/GlobalData.h"
#include "MorvaneFramework/variables/Leaderboard.h"
#include "core/base/ZEMTDebug.h"
#include "engine/app/Application.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Text.h"

namespace MorvaneFramework {

// IsPressed reads held keys, so holding the chord keeps flipping the screen. lastPress moves only
// on a flip: with the chord seen at 0.0, 0.2 and 0.4 s, the flips come at 0.0 and 0.4.
void DebugEnabler::Update() {
    const engine::InputSystem* input = engine::InputSystem::Current();
    if (!input) return;
    const engine::Keyboard& keys = input->keyboard();
    if (!keys.IsPressed(engine::Key::Digit3) || !keys.IsPressed(engine::Key::Digit5) ||
        !keys.IsPressed(engine::Key::Digit6))
        return;
    const auto now = engine::Application::systemTime();
    const double elapsed = std::chrono::duration<double>(now - lastPress).count();
    if (elapsed <= static_cast<double>(0.3f)) return;
    // The state before the flip picks the event; the flag changes even when that channel is unset.
    const bool wasEnabled = debugEnabled;
    debugEnabled = !debugEnabled;
    if (wasEnabled) {
        if (closeDebugEvent) closeDebugEvent->Invoke();
    } else if (openDebugEvent) {
        openDebugEvent->Invoke();
    }
    lastPress = now;
}

void DebugFPSSwitcher::SetTargetFPS(int fps) { engine::Application::SetTargetFrameRate(fps); }

void DebugInterAdTrigger::OnTriggerEnter(engine::Component&) {
    if (interRequest) interRequest->Invoke();
}

void UILeadeboardInfo::Awake() {
    if (!mesh) mesh = GetComponent<engine::TextLabel>();
    const GlobalData& data = GlobalData::Instance();
    _leaderboard = data.FindLeaderboard(ID);
    if (!_leaderboard) {
        ZEMTFramework::Core::ZEMTDebug::LogError(
            "[UILeadeboardInfo] " + gameObject()->name() +
            (data.Leaderboards ? ": the leaderboard map has no entry \"" + ID + "\""
                               : ": the global data has no leaderboard map (looking for \"" + ID + "\")"));
        SetEnabled(false);
        return;
    }
    // Equal times mean no refresh since the stored moment; otherwise the first FixedUpdate writes
    // the text.
    if (mesh && lastUpdate == _leaderboard->lastUpdate) mesh->SetText("NOT UPDATED (0)");
}

// The text is rebuilt only when the board's time changes, not on every physics step.
void UILeadeboardInfo::FixedUpdate() {
    if (!_leaderboard || _leaderboard->lastUpdate == lastUpdate) return;
    lastUpdate = _leaderboard->lastUpdate;
    if (mesh)
        mesh->SetText("Last LeaderboardView Update: " + FormatLocalTicks(lastUpdate) +
                      " . Total: " + std::to_string(_leaderboard->totalUpdates));
}

}  // namespace MorvaneFramework
