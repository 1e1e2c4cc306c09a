#pragma once
// The buttons of the mobile input view. The pick-up button is shown while at
// least one user has asked for it and not yet released it.
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"

namespace Game {

// Marks what asks for the pick-up button.
class IMobileButtonUser {
public:
    virtual ~IMobileButtonUser() = default;
};

class MobileButtons : public engine::Behaviour {
public:
    engine::Handle<engine::Button> PickUpButton;
    engine::Handle<engine::Button> JumpButton;
    engine::Handle<engine::Button> CameraModeButton;

    void ShowPickUpButton(IMobileButtonUser* user);
    void HidePickUpButton(IMobileButtonUser* user);
    std::size_t UserCount() const { return _pickupButtonUsers.size(); }

private:
    std::vector<IMobileButtonUser*> _pickupButtonUsers;
};

}  // namespace Game
