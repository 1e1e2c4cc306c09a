/*
 * Polls a key chord each frame to flip a debug flag and raise the matching channel, and forwards a
 * frame rate and trigger entries to the engine and an ad channel. Channels are optional, and an
 * unset one is skipped.
 */
#include "MorvaneFramework/DebugTools.h"

#include "engine/Application.h"
#include "engine/InputSystem.h"

namespace MorvaneFramework {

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
    // The flag flips even if the channel for the new state is unset.
    const bool wasEnabled = debugEnabled;
    debugEnabled = !debugEnabled;
    if (wasEnabled) {
        if (closeDebugEvent) closeDebugEvent->Invoke();
    } else if (openDebugEvent) {
        openDebugEvent->Invoke();
    }
    // Set only after an accepted flip, so frames refused by the wait do not prolong it.
    lastPress = now;
}

void DebugFPSSwitcher::SetTargetFPS(int fps) { engine::Application::SetTargetFrameRate(fps); }

void DebugInterAdTrigger::OnTriggerEnter(engine::Component&) {
    if (interRequest) interRequest->Invoke();
}

}  // namespace MorvaneFramework
