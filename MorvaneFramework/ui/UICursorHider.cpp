/*
 * Switches the system cursor between free and visible and locked and hidden. Channels, pause
 * changes and the toggle key all end in ShowCursor or HideCursor, and both record the result in
 * isCursorHided, which Update reads to choose the next toggle.
 */
#include "MorvaneFramework/ui/UICursorHider.h"

#include "engine/input/InputSystem.h"

namespace MorvaneFramework {

void UICursorHider::Awake() {
    if (isGamePaused) pausedSubscription = isGamePaused->OnValueChanged.Subscribe([this] { ShowCursor(); });
    if (showCursorEvent) showSubscription = showCursorEvent->AddListener([this] { ShowCursor(); });
    if (hideCursorEvent) hideSubscription = hideCursorEvent->AddListener([this] { HideCursor(); });
}

void UICursorHider::Update() {
    const engine::InputSystem* input = engine::InputSystem::Current();
    if (!input || !input->keyboard().WasPressedThisFrame(showCursorKey)) return;
    // The shared flag decides, not the cursor itself: at true the key shows the cursor and the
    // flag turns false, so the next press hides it.
    if (isCursorHided && isCursorHided->Value()) ShowCursor();
    else HideCursor();
}

void UICursorHider::ShowCursor() {
    engine::Cursor::SetLockState(engine::CursorLockMode::None);
    engine::Cursor::SetVisible(true);
    if (isCursorHided) isCursorHided->SetValue(false);
}

void UICursorHider::HideCursor() {
    engine::Cursor::SetLockState(engine::CursorLockMode::Locked);
    engine::Cursor::SetVisible(false);
    if (isCursorHided) isCursorHided->SetValue(true);
}

void UICursorHider::OnDestroy() {
    // Runs first so that a locked, hidden cursor does not outlive this object.
    ShowCursor();
    if (isGamePaused) isGamePaused->OnValueChanged.Unsubscribe(pausedSubscription);
    if (showCursorEvent) showCursorEvent->RemoveListener(showSubscription);
    if (hideCursorEvent) hideCursorEvent->RemoveListener(hideSubscription);
}

}  // namespace MorvaneFramework
