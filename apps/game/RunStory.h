#pragma once
// The story of a headless run: every change of game state, the scripted
// player's taps on the screens (the main mode on the menu, Retry after a
// fall, the victory screen's Continue, the win window, the level's home
// button and its confirmation, the lose window's restart), the course's
// checkpoints, falls, coins, finished parts and cataclysms, and at the end a
// short summary (frames, times, the level's result, its reward, the coins
// before and after, the saves). With the scripted player at the controls
// the run ends once it has won a level, gone back to the menu and started a
// second level; without it, a little after the course's first event (a
// checkpoint or a fall) and, on a level with cataclysms, its first
// cataclysm. Either way at its frame limit at the latest.
#include <chrono>
#include <memory>
#include <string>

#include "engine/Fwd.h"

namespace game {

class ScriptedPlayer;
class LevelSights;

struct StoryOptions {
    // Frames the scripted player looks at the main menu before it starts
    // the main mode; 0 leaves the menu alone.
    int menuPickFrames = 30;
    // Frames the run goes on after its story is told before it quits; 0
    // never quits early.
    int quitAfterEventFrames = 0;
    // The scripted player works the controls (else a timeline does, or nobody).
    bool autopilot = false;
};

class RunStory {
public:
    RunStory(engine::Engine& engine, StoryOptions options);
    ~RunStory();
    RunStory(const RunStory&) = delete;
    RunStory& operator=(const RunStory&) = delete;

    // Written once, after the last frame.
    void Summary() const;

private:
    struct Parts;
    void OnFrame();
    void ListenToCourse();
    void ListenToCataclysms();
    // A second after a fall the scripted player taps the failed screen's
    // Retry, as a person would; the story then tells where the player is.
    void TapRetry();
    // The scripted player closes the other screens of a level as a person would.
    void TapScreens();
    // Whether the story has been told, so the run may end.
    bool Told() const;

    engine::Engine& engine;
    StoryOptions options;
    std::unique_ptr<Parts> parts;
    std::unique_ptr<ScriptedPlayer> pilot;
    // What the first level shows within the scripted player's reach.
    std::unique_ptr<LevelSights> sights;
    std::chrono::steady_clock::time_point started;
};

}  // namespace game
