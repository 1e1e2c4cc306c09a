/*
 * Binds window close buttons and the buttons that open windows. Both components add one click
 * listener, keep its id with 0 meaning unbound, and remove it in OnDestroy. A click on an opener
 * goes to the window service with the identifier's id; a click on a close button runs OnClose and
 * then destroys the window's object.
 */
#include "DunroFramework/windows/stack/Window.h"

#include "DunroFramework/windows/stack/WindowService.h"
#include "core/base/ZEMTDebug.h"
#include "game/services/ServiceLocator.h"

namespace DunroFramework {

using ZEMTFramework::Core::ZEMTDebug;

void Window::Awake() {
    if (engine::Button* button = closeButton.Get(); button && !closeListener) {
        engine::BackButton::Mark(button->gameObject());
        // The listener captures a handle, not this, so a click arriving after the window is gone
        // finds null and does nothing.
        engine::Handle<Window> self = this;
        closeListener = button->onClick.AddListener([self] {
            if (Window* w = self.Get()) w->Close();
        });
    }
}

void Window::OnDestroy() {
    // A plain Get isn't enough during teardown, when the button may already be marked destroyed
    // while its listener still has to come off.
    if (engine::Button* b = closeButton.GetEvenIfDestroyed(); b && closeListener)
        b->onClick.RemoveListener(closeListener);
    closeListener = 0;
}

void Window::Close() {
    // OnClose runs first, so overrides can still use the window's object.
    OnClose();
    engine::Object::Destroy(gameObject());
}

void WarnNotAWindowOf(const Window* window, std::string_view expected, std::string_view reader) {
    const std::string what =
        window ? "window \"" + window->gameObject()->name() + "\" is not a " : "no window, expected a ";
    ZEMTDebug::LogWarning(std::string(reader) + ": " + what + std::string(expected) + "; skipped");
}

void WindowOpener::Awake() {
    // Without the flag the opener stays unbound until other code calls Construct.
    if (!selfInitialized) return;
    if (auto* windows = Game::ServiceLocator::TryGet<WindowService>()) Construct(windows);
    else
        ZEMTDebug::LogError("[WindowOpener] no WindowService registered: \"" + gameObject()->name() +
                            "\" stays unbound");
}

void WindowOpener::Construct(WindowService* windowService) {
    // Set before the listener check, so a second Construct switches the service but adds no second
    // listener, and one click still opens one window.
    service = windowService;
    if (!openButton) openButton = GetComponent<engine::Button>();
    engine::Button* button = openButton.Get();
    if (!button || listener) return;
    engine::Handle<WindowOpener> self = this;
    listener = button->onClick.AddListener([self] {
        if (WindowOpener* o = self.Get()) o->OpenWindow();
    });
}

void WindowOpener::OpenWindow() {
    if (service && windowIdentifier) service->OpenWindow(windowIdentifier->Id());
}

void WindowOpener::OnDestroy() {
    if (engine::Button* b = openButton.GetEvenIfDestroyed(); b && listener) b->onClick.RemoveListener(listener);
    listener = 0;
}

}  // namespace DunroFramework
