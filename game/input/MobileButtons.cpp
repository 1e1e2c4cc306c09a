/*
 * Keeps a list of distinct users and ties the button's visibility to whether that list is empty.
 */
#include "game/input/MobileButtons.h"

#include <algorithm>

namespace Game {

void MobileButtons::ShowPickUpButton(IMobileButtonUser* user) {
    // Each user is stored once, so two shows by one user need only one hide.
    if (std::find(_pickupButtonUsers.begin(), _pickupButtonUsers.end(), user) == _pickupButtonUsers.end())
        _pickupButtonUsers.push_back(user);
    if (engine::Button* button = PickUpButton.Get()) button->gameObject()->SetActive(true);
}

void MobileButtons::HidePickUpButton(IMobileButtonUser* user) {
    engine::Button* button = PickUpButton.Get();
    if (!button) return;
    std::erase(_pickupButtonUsers, user);
    if (_pickupButtonUsers.empty()) button->gameObject()->SetActive(false);
}

}  // namespace Game
