#pragma once
// Opens a window by its identifier id: a new instance from the UI factory.
namespace DunroFramework {

class UIFactory;
class Window;

class WindowService {
public:
    explicit WindowService(UIFactory* factory) : factory(factory) {}
    // None for an id the factory does not list.
    Window* OpenWindow(int windowId);

private:
    UIFactory* factory = nullptr;
};

}  // namespace DunroFramework
