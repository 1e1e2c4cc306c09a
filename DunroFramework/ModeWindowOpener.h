#pragma once
// The modes' window opener on the app's window service: a window name
// becomes its identifier id. Register it as the modes' `IWindowOpener` where
// the window service is made.
#include <string>

#include "gameplay/modes/ModeSupport.h"

namespace DunroFramework {

class WindowService;

class ModeWindowOpener final : public Gameplay::IWindowOpener {
public:
    explicit ModeWindowOpener(WindowService* service) : service(service) {}
    // False when there is no service or the factory lists no such window.
    bool OpenWindow(const std::string& windowName) override;

private:
    WindowService* service = nullptr;
};

}  // namespace DunroFramework
