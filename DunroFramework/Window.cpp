/*
 * Closes windows, wires buttons to the window service and reads both behaviours from content. A
 * window opener does nothing on a click until Construct has given it a service and content has
 * given it a window.
 */
#include "DunroFramework/Window.h"

#include <nlohmann/json.hpp>

#include "DunroFramework/WindowService.h"
#include "engine/Prefab.h"

namespace DunroFramework {

void Window::Close() {
    // The hook runs first, while the window's object is still whole.
    OnClose();
    engine::Object::Destroy(gameObject());
}

void WindowOpener::Construct(WindowService* windowService) {
    service = windowService;
    if (!openButton) openButton = GetComponent<engine::Button>();
    engine::Button* button = openButton.Get();
    // A second Construct replaces the service but keeps the first listener, so one click never
    // opens the window twice.
    if (!button || listener) return;
    // The listener holds a handle instead of `this`, so a click after the opener is gone finds
    // null and does nothing.
    engine::Handle<WindowOpener> self = this;
    listener = button->onClick.AddListener([self] {
        if (WindowOpener* o = self.Get()) o->OpenWindow();
    });
}

void WindowOpener::OpenWindow() {
    if (service && window) service->OpenWindow(window->Id());
}

void WindowOpener::OnDestroy() {
    if (engine::Button* b = openButton.GetEvenIfDestroyed(); b && listener) b->onClick.RemoveListener(listener);
    listener = 0;
}

void RegisterWindowContent() {
    engine::ComponentRegistry::Register<Window>("Window", [](Window&, const nlohmann::json& j) {
        for (const auto& [key, value] : j.items())
            if (key != "type") throw std::runtime_error("unknown field \"" + key + "\"");
    });
    engine::ComponentRegistry::Register<WindowOpener>("WindowOpener", [](WindowOpener& o, const nlohmann::json& j) {
        for (const auto& [key, value] : j.items())
            if (key != "type" && key != "window") throw std::runtime_error("unknown field \"" + key + "\"");
        if (j.contains("window")) {
            if (!j.at("window").is_string()) throw std::runtime_error("field \"window\": expected a string");
            o.window = std::make_shared<WindowIdentifier>(j.at("window").get<std::string>());
        }
    });
}

}  // namespace DunroFramework
