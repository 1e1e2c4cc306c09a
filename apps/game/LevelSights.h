#pragma once
// What the first level shows within the player's reach, for the run's story:
// the head-up display's coin and gem counters as they change, the shop
// stands the big checkpoints set up, the skins the player's figure and a bot
// wear, a crystal collected, the inventory's row of slots, the scripted
// player's press of the move-speed booster button with what the rewarded ad
// made of it, and, in any level, the what-to-do hint when it shows.
#include <functional>
#include <memory>
#include <string>

#include "engine/Fwd.h"

namespace game {

class LevelSights {
public:
    using TellFn = std::function<void(const std::string&)>;
    // `tap` presses a button as a finger would and tells it (the story's own tap).
    using TapFn = std::function<bool(engine::GameObject&, const std::string&)>;

    LevelSights(engine::Engine& engine, TellFn tell, TapFn tap);
    ~LevelSights();
    LevelSights(const LevelSights&) = delete;
    LevelSights& operator=(const LevelSights&) = delete;

    // Once a frame; `levelFrames` counts the frames of the level in progress
    // (0 outside one), `firstLevel` tells the first level of the run.
    // `settled`: the story's one fall is over and the player is back on the course.
    void OnFrame(int levelFrames, bool firstLevel, bool settled);

private:
    struct State;
    void WatchCounters();
    void WatchStands();
    void WatchBuySkinFrame();
    void WatchSkins();
    void WatchCrystals();
    void WatchInventory();
    void WatchHint();
    void PressBoosterButton(int levelFrames);

    engine::Engine& engine;
    TellFn tell;
    TapFn tap;
    std::unique_ptr<State> state;
};

}  // namespace game
