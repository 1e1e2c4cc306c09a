#pragma once
// The scripted player's trip into a mini-game from the main menu, once,
// after the menu tour: the menu's Games opens the pick, red light, green
// light is entered by its button, and the player walks at the doll: on
// green as it should, and on the first red it does not stop in time, so
// the doll catches it and the lose window opens; its menu button leaves
// the mini-game and the menu is back. A mini-game that neither loads nor
// ends in time is left by the home button and its confirmation.
#include <functional>
#include <memory>
#include <string>

#include "engine/Fwd.h"

namespace game {

class ScriptedPlayer;

class MiniGameTrip {
public:
    using TellFn = std::function<void(const std::string&)>;
    // `tap` presses a button as a finger would and tells it (the story's own tap).
    using TapFn = std::function<bool(engine::GameObject&, const std::string&)>;

    // `pilot` holds the move stick in the mini-game.
    MiniGameTrip(engine::Engine& engine, ScriptedPlayer& pilot, TellFn tell, TapFn tap);
    ~MiniGameTrip();
    MiniGameTrip(const MiniGameTrip&) = delete;
    MiniGameTrip& operator=(const MiniGameTrip&) = delete;

    // One frame of the trip, while the main menu's state is on; true once it is over.
    bool Step();

private:
    struct Walk;
    engine::Engine& engine;
    ScriptedPlayer& pilot;
    std::unique_ptr<Walk> walk;
};

}  // namespace game
