// The bundled quest line in the booted game: the menu starts its first
// quest, the win completes it and closes its stage, which opens the next
// quest and writes the player's save; a quest whose condition has not come
// stays active through other changes of state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/records/GameFlowCommands.h"
#include "commands/records/GameStateIdentifierMap.h"
#include "components/quests/QuestsHistoryComponent.h"
#include "components/quests/QuestsStateComponent.h"
#include "core/base/IndexGenerator.h"
#include "core/ecs/EntityManager.h"
#include "core/ecs/World-inl.h"
#include "engine/ui/UITest.h"
#include "support/BootedGameKit.h"

namespace {

using QuestLineStates = Commands::GameStateIdentifierMap;

class QuestLineTest : public TestSupport::BootedGame {
protected:
    ZEMTFramework::Core::Entity* Manager() const {
        const auto managers =
            ZEMTFramework::Core::EntityManager::Default()->GetEntitiesByComponent<Components::QuestsHistoryComponent>();
        return managers.size() == 1 ? managers.front() : nullptr;
    }
    static Components::QuestDataInfo Quest(int stage, const char* container) {
        return {0, stage, 0, ZEMTFramework::Core::IndexGenerator::GetIndexForType(container)};
    }
    void Force(int state) {
        ZEMTFramework::Core::EntityManager::Command(Commands::ForceGameStateTransitionGlobalCommand{.GameState = state},
                                                    0);
        ASSERT_TRUE(RunUntil(state, 3));
        Frames(3);  // the completion and the check after it run on later frames
    }
    int Saves() const {
        int n = 0;
        for (const auto& line : log) n += line.find("Save complete") != std::string::npos;
        return n;
    }
};

TEST_F(QuestLineTest, TheWinCompletesTheFirstQuestClosesItsStageOpensTheNextAndSaves) {
    Frames(3);
    ZEMTFramework::Core::Entity* manager = Manager();
    ASSERT_NE(manager, nullptr) << "the player's entity is the quest manager";
    auto* state = manager->GetComponent<Components::QuestsStateComponent>();
    auto* history = manager->GetComponent<Components::QuestsHistoryComponent>();
    EXPECT_TRUE(state->IsActiveQuest(Quest(0, "WinALevelQuest")));
    EXPECT_TRUE(state->ActiveStages.count({0, 0}));
    EXPECT_FALSE(state->IsActiveQuest(Quest(1, "PlayAgainQuest"))) << "its required quest is not done yet";
    const int saves = Saves();

    // Changes of state that are not the quest's condition leave it running.
    const std::string menu = "UIRoot (Clone)/MainMenuPanel (Clone)/";
    ASSERT_TRUE(engine::UITest::Click(menu + "CharacterPick/Confirm"));
    ASSERT_TRUE(engine::UITest::Click(menu + "ModePick/Play"));
    ASSERT_TRUE(RunUntil(QuestLineStates::LevelInProgressState, 10));
    Frames(3);
    EXPECT_TRUE(state->IsActiveQuest(Quest(0, "WinALevelQuest")));
    EXPECT_TRUE(history->CompletedStages.empty());
    EXPECT_EQ(Saves(), saves) << "nothing to save yet";

    Force(QuestLineStates::WinState);
    EXPECT_FALSE(state->IsActiveQuest(Quest(0, "WinALevelQuest")));
    EXPECT_TRUE(history->CompletedStages.count({0, 0})) << "its only quest closed the stage";
    EXPECT_TRUE(history->CompletedQuests.empty()) << "folded into the stage";
    EXPECT_FALSE(state->ActiveStages.count({0, 0}));
    EXPECT_TRUE(state->IsActiveQuest(Quest(1, "PlayAgainQuest")));
    EXPECT_EQ(Saves(), saves + 2) << "the win's own save, and the quests' after the completion";
    EXPECT_FALSE(history->CompletedStages.count({1, 0})) << "the next quest waits for a level in progress";
}

}  // namespace
