#pragma once
// The start-up objects a scene may carry, as content types: the application
// setter, the environment set-up, the scene-driven service initializer (with
// the game's analytics and ads steps), the interstitial gate, its periodic
// trigger and its countdown screen. The game initializer runs the
// initializable ones in the order of its list.
namespace DunroFramework {
void RegisterStartUpContent();
}
