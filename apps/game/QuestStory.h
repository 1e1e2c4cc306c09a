#pragma once
// The quests of a run, as story lines: what the player's save brought, each
// quest as it starts and completes, and each stage as it is completed.
#include <functional>
#include <set>
#include <string>
#include <utility>

namespace game {

class QuestStory {
public:
    explicit QuestStory(std::function<void(const std::string&)> tell) : tell(std::move(tell)) {}

    // Once a frame: compares the quest manager's state with the last frame's.
    void OnFrame();

private:
    std::function<void(const std::string&)> tell;
    // Told once the player's save is in: until then the history is not yet
    // the player's.
    bool loaded = false;
    std::set<int> completedStages;
    std::set<std::string> activeQuests;
};

}  // namespace game
