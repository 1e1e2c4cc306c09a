#pragma once
// The gameplay's window openers on the app's window service (the modes and
// the course's areas sit below the windows): the modes open a window by its
// name, the change-character area opens, watches and closes its offer. The
// boot registers both where it makes the window service.
#include <map>
#include <string>

#include "engine/scene/GameObject.h"
#include "gameplay/modes/ModeSupport.h"
#include "gameplay/props/InteractiveAreas.h"

namespace DunroFramework {

class Window;
class WindowService;

class ModeWindowOpener final : public Gameplay::IWindowOpener {
public:
    explicit ModeWindowOpener(WindowService* service) : service(service) {}
    // False when there is no service or the factory lists no such window.
    bool OpenWindow(const std::string& windowName) override;

private:
    WindowService* service = nullptr;
};

// Opens the "ChangeCharacter" window offering a kind with its face picture
// from the configuration service; a window is known by its object's
// instance id.
class ChangeCharacterWindows final : public Parkour::IChangeCharacterWindows {
public:
    explicit ChangeCharacterWindows(WindowService* service) : service(service) {}
    // 0 when no window opens.
    int OpenChangeCharacter(Game::BodyType bodyType) override;
    bool Exists(int window) const override;
    // Closes it (its close step, then its object goes); a gone one is passed over.
    void Close(int window) override;

private:
    WindowService* service = nullptr;
    std::map<int, engine::Handle<Window>> opened;
};

}  // namespace DunroFramework
