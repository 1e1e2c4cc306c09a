#pragma once
// The small window that asks for a store review: an OK button and a close
// button, found by path below the window when it wakes. Built on the plain
// window base; the service wires the buttons.
#include <string>

#include "DunroFramework/windows/stack/Window.h"
#include "engine/ui/Selectable.h"

namespace Game {

class PlayerReviewPopup : public DunroFramework::Window {
public:
    // Paths from the popup's own object ("" is the object itself).
    std::string okButtonPath = "Ok";
    std::string closeButtonPath = "Close";

    engine::Button* OkButton() const { return okButton.Get(); }
    engine::Button* CloseButton() const { return closeButton.Get(); }

    void Awake() override;
    void Open();

private:
    void FindButtons();
    engine::Handle<engine::Button> okButton;
    engine::Handle<engine::Button> closeButton;
};

// "PlayerReviewPopup" ({"okButton": path, "closeButton": path}) as a content type.
void RegisterReviewContent();

}  // namespace Game
