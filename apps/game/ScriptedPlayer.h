#pragma once
// The run's scripted player: each frame it looks at the course as a person
// at the screen would (where the character stands, the path the bots follow
// from the current checkpoint on, the player's own body parts still lying on
// the map) and works the controls for the next frame: the move stick
// (camera-relative, as the character reads it), Jump at a step, an obstacle
// or a gap, and Interact while standing in a part's trigger. It only gives
// input through a scripted device; the game moves the character.
//
// Once, after the first checkpoint, it steps off the course on purpose, so
// every run shows a fall and the failed screen's Retry.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/Fwd.h"

namespace game {

class ScriptedPlayer {
public:
    // `tell` gets a line for the run's story when the player does something
    // worth telling (a part picked up, the step off the course).
    ScriptedPlayer(engine::Engine& engine, std::function<void(const std::string&)> tell);
    ~ScriptedPlayer();
    ScriptedPlayer(const ScriptedPlayer&) = delete;
    ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;

    // Off, it lets go of the controls (the level is not in progress).
    void SetPlaying(bool on) { playing = on; }
    // Off the course (a mini-game), it holds the move stick where it is
    // told, until told to let go (nullopt).
    void HoldStick(std::optional<glm::vec2> stick) { held = stick; }

private:
    struct State;
    void OnFrame();

    engine::Engine& engine;
    std::unique_ptr<State> state;
    std::uint64_t frameListener = 0;
    bool playing = true;
    std::optional<glm::vec2> held;
};

}  // namespace game
