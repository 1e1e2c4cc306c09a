#pragma once
// The game's windows and the buttons that open them.
#include <cstdint>
#include <memory>

#include "core/blueprints/IdentifierContainer.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"

namespace DunroFramework {

class WindowService;

// Names a window: its id is the hash of the identifier's name.
class WindowIdentifier : public ZEMTFramework::Engine::IdentifierContainer {
public:
    using IdentifierContainer::IdentifierContainer;
};

class Window : public engine::Behaviour {
public:
    // Run right after the window is instantiated.
    virtual void Initialize() {}
    virtual void OnClose() {}
    // OnClose, then the window's object is destroyed.
    void Close();
    bool IsInitialized() const { return initialized; }

protected:
    bool initialized = false;
    friend class UIFactory;
};

// A button that opens its window through the window service.
class WindowOpener : public engine::Behaviour {
public:
    std::shared_ptr<WindowIdentifier> window;
    engine::Handle<engine::Button> openButton;

    WindowOpener() = default;
    WindowOpener(const WindowOpener& other) : engine::Behaviour(other), window(other.window) {}

    // Binds the open button (the button on this object when none is set).
    void Construct(WindowService* windowService);
    virtual void OpenWindow();

    void RemapReferences(const engine::CloneMap& map) override { openButton = map.Map(openButton.Get()); }

protected:
    void OnDestroy() override;

private:
    WindowService* service = nullptr;
    std::uint64_t listener = 0;
};

// "Window" ({} ) and "WindowOpener" ({"window": name}) as content types.
void RegisterWindowContent();

}  // namespace DunroFramework
