#pragma once
// The state changes both colour modes' bots make alike; each bot keeps only
// how it plans its routes and when it goes on rather than off to a colour.
#include <functional>

#include "gameplay/modes/ColorCycle.h"

namespace ColorModes {

// How a bot plans its way: to the next called colour's tile, and (the tower
// only; empty elsewhere) back to the tower.
struct ColorBotRoutes {
    std::function<void()> toNextColor;
    std::function<void()> toTower;
};

// FALLING, MOVING_TO_TOWER, MOVING_TO_COLOR and WAITING: the cells passed
// start again, a heading or a wait draws afresh whether to go on later, and
// the route is planned before the state changes. Any other state is the
// bot's own to decide: nothing happens.
void EnterSharedBotState(ColorBotBase& bot, BotState next, const ColorBotRoutes& routes);

// What MOVING becomes when the bot does not go on: off to the colour's tile.
void HeadForNextColor(ColorBotBase& bot, const ColorBotRoutes& routes);

// Whether the manager has paused the wait for the colour.
bool IsColorWaitingPaused(const ColorGameManager* manager);

}  // namespace ColorModes
