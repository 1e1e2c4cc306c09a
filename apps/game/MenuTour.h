#pragma once
// The scripted player's walk through the main menu's screens, once, between
// the first level and the second: the playtime rewards (a reward claimed),
// the wheel of fortune (a spin, when it is not cooling down), the trail
// shop, the settings with the language popup (Russian, then back to
// English), the skins (the cheapest head skin bought with the coins the
// level paid, and worn), the case the player holds (previewed and opened)
// and the in-development notice. Each screen is opened by the
// menu's own button and closed by its own close button, as a finger would.
#include <functional>
#include <memory>
#include <string>

#include "engine/Fwd.h"

namespace game {

class MenuTour {
public:
    MenuTour(engine::Engine& engine, std::function<void(const std::string&)> tell);
    ~MenuTour();
    MenuTour(const MenuTour&) = delete;
    MenuTour& operator=(const MenuTour&) = delete;

    // One frame of the tour, while the main menu is open; true once it is over.
    bool Step();
    bool Done() const;

private:
    struct Walk;
    engine::Engine& engine;
    std::unique_ptr<Walk> walk;
};

}  // namespace game
