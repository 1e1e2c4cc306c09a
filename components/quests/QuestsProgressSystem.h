#pragma once
// Moves the quests of the quest-manager entity on as the game goes: at every
// change of game state each active quest is asked to complete (its own
// predicates decide) and the quests are checked again, so stages and groups
// whose predicates became ready open and their quests start. A completion
// that changed the history is saved at once, as the win's save may have
// been written before it.
#include <unordered_set>

#include "commands/bus/CommandInterfaces.h"
#include "commands/records/GameFlowCommands.h"
#include "commands/records/QuestCommands.h"
#include "components/quests/QuestsHistoryComponent.h"
#include "components/quests/QuestsStateComponent.h"
#include "core/base/Markers.h"
#include "core/ecs/BaseSystem.h"

namespace Components {

ZEMT_SYSTEM
class QuestsProgressSystem : public ZEMTFramework::Core::BaseSystem,
                             public ZEMTFramework::Core::IReactGlobalCommand<Commands::TransitionGameStateCommand>,
                             public ZEMTFramework::Core::IReactGlobalCommand<Commands::CheckQuestsGlobalCommand>,
                             public ZEMTFramework::Core::IReactGlobalCommand<Commands::PlayerWasLoadedCommand> {
public:
    ZEMT_REQUIRED QuestsHistoryComponent* questsHistoryComponent = nullptr;
    ZEMT_REQUIRED QuestsStateComponent* questsStateComponent = nullptr;

    void InitSystem() override {}
    void CommandGlobalReact(const Commands::TransitionGameStateCommand& command) override;
    void CommandGlobalReact(const Commands::CheckQuestsGlobalCommand& command) override;
    void CommandGlobalReact(const Commands::PlayerWasLoadedCommand& command) override;

private:
    // The history as last loaded or saved; nothing is saved before the
    // player's save was read, which would overwrite it.
    bool loaded = false;
    std::unordered_set<QuestStageInfo> savedStages;
    std::unordered_set<QuestGroupInfo> savedGroups;
    std::unordered_set<QuestDataInfo> savedQuests;
    void Remember();
};

}  // namespace Components
