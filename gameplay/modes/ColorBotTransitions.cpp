/*
 * Moves a colour bot between the states both modes share, with the mode's own route planning
 * passed in as callbacks. It also answers whether waiting is paused.
 */
#include "gameplay/modes/ColorBotTransitions.h"

#include "MorvaneFramework/variables/Variables.h"
#include "core/base/Random.h"

namespace ColorModes {

void EnterSharedBotState(ColorBotBase& bot, BotState next, const ColorBotRoutes& routes) {
    switch (next) {
        case BotState::FALLING:
            bot.cellPassed = 0;
            bot.state = next;
            break;
        case BotState::MOVING_TO_TOWER:
        case BotState::MOVING_TO_COLOR:
        case BotState::WAITING:
            // Drawn once on entry and stored, so the later choice to go on rests on this value.
            bot.continueMovingRandom = ZEMTFramework::Core::Random::Value();
            bot.cellPassed = 0;
            if (next == BotState::MOVING_TO_TOWER && routes.toTower) routes.toTower();
            // Unlike toTower, this route is called without a check, so each mode must supply it.
            if (next == BotState::MOVING_TO_COLOR) routes.toNextColor();
            bot.state = next;
            break;
        default: break;
    }
}

// Keeps the bot's earlier continueMovingRandom draw, where entering MOVING_TO_COLOR through
// EnterSharedBotState would replace it.
void HeadForNextColor(ColorBotBase& bot, const ColorBotRoutes& routes) {
    bot.cellPassed = 0;
    routes.toNextColor();
    bot.state = BotState::MOVING_TO_COLOR;
}

bool IsColorWaitingPaused(const ColorGameManager* manager) {
    // A missing manager or variable counts as not paused.
    return manager && manager->isWaitingPaused &&
           const_cast<MorvaneFramework::BoolVariable*>(manager->isWaitingPaused)->Value();
}

}  // namespace ColorModes
