#pragma once
// The story of a headless run: every change of game state, the scripted
// player's pick of the main mode on the menu and its Retry after a fall, the
// course's checkpoints, falls, coins, finished parts and cataclysms, and at
// the end a short summary (frames, game time, wall time, where the saves
// are). A run without a frame count of its own ends a little after the
// course has told its first event (a checkpoint or a fall) and, on a level
// with cataclysms, its first cataclysm is over, or at its frame limit.
#include <chrono>
#include <memory>
#include <string>

namespace engine {
class Engine;
}

namespace game {

struct StoryOptions {
    // Frames the scripted player looks at the main menu before it starts
    // the main mode; 0 leaves the menu alone.
    int menuPickFrames = 30;
    // Frames the run goes on after the course's first event before it
    // quits; 0 never quits early.
    int quitAfterEventFrames = 0;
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

    engine::Engine& engine;
    StoryOptions options;
    std::unique_ptr<Parts> parts;
    std::chrono::steady_clock::time_point started;
};

}  // namespace game
