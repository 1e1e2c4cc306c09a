#pragma once
// Red light, green light on fixed phases the tests can count frames by: one
// second green, two red, half a second to kill, no fake shots.
#include "game/data/GameStaticData.h"

namespace TestSupport {

inline Game::RedGreenLightConfig FixedRedGreenPhases() {
    Game::RedGreenLightConfig c;
    c.MinGreenLightDuration = c.MaxGreenLightDuration = 1.f;
    c.MinRedLightDuration = c.MaxRedLightDuration = 2.f;
    c.TimeForKill = 0.5f;
    c.MaxFakeShots = 0;
    c.FakeShotRollInterval = 1.f;
    return c;
}

}  // namespace TestSupport
