#pragma once
// The game's windows and the buttons that open them.
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/blueprints/IdentifierContainer.h"
#include "engine/base/NotCloned.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"

namespace DunroFramework {

class WindowService;

// Names a window: its id is the hash of the identifier's name.
class WindowIdentifier : public ZEMTFramework::Engine::IdentifierContainer {
public:
    using IdentifierContainer::IdentifierContainer;
};

// Base of the game's modal windows. A window destroyed any other way than
// by Close (its owner, the UI root's clean-up) does not run OnClose.
class Window : public engine::Behaviour {
public:
    // Optional: clicking it closes the window (bound when the object wakes,
    // before the factory's Initialize).
    engine::Handle<engine::Button> closeButton;

    // Run right after the window is instantiated.
    virtual void Initialize() {}
    virtual void OnClose() {}
    // OnClose, then the window's object is destroyed.
    void Close();
    bool IsInitialized() const { return initialized; }

    void RemapReferences(const engine::CloneMap& map) override { closeButton = map.Map(closeButton.Get()); }

protected:
    void Awake() override;
    void OnDestroy() override;

    bool initialized = false;
    friend class UIFactory;

private:
    std::uint64_t closeListener = 0;
};

// The window as a T, or null with a warning naming `reader` and the class it
// expected when there is no window or it is of another class: a reader that
// gets null skips its step. Body in Window-inl.h.
template <class T>
T* WindowAs(Window* window, std::string_view reader);
void WarnNotAWindowOf(const Window* window, std::string_view expected, std::string_view reader);

// A button that opens its window through the window service.
class WindowOpener : public engine::Behaviour {
public:
    std::shared_ptr<WindowIdentifier> windowIdentifier;
    engine::Handle<engine::Button> openButton;
    // Binds itself when its object wakes, with the registered window service.
    bool selfInitialized = false;

    WindowOpener() = default;
    WindowOpener(const WindowOpener&) = default;

    // Binds the open button (the button on this object when none is set).
    void Construct(WindowService* windowService);
    virtual void OpenWindow();

    void RemapReferences(const engine::CloneMap& map) override { openButton = map.Map(openButton.Get()); }

protected:
    void Awake() override;
    void OnDestroy() override;
    WindowService* Service() const { return service; }

private:
    engine::NotCloned<WindowService*> service = nullptr;
    engine::NotCloned<std::uint64_t> listener = 0;
};

// "Window" ({"closeButton": path}) and "WindowOpener" ({"window": name,
// "openButton": path, "selfInitialized": flag}) as content types, and the
// windows, previews and popups of the game.
void RegisterWindowContent();

}  // namespace DunroFramework
