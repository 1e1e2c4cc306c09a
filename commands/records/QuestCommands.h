#pragma once
// Quests: checking which quests can start, starting or completing one by
// hand, reporting a completion, and the follow-up wrapper AfterCommand<T>.
#include "commands/records/QuestInfos.h"
#include "commands/records/RecordRefs.h"
#include "core/base/Attributes.h"
#include "core/types/AliveEntity.h"

namespace Commands {

// Announces that the command `Value` has just been handled, so a follow-up
// can be chained to it. Global or local depending on the instance; each
// instance has its own registries (see GenericInstances.h).
ZEMT_DOC(Doc::Quests, "runs after the given command")
template <typename T>
struct AfterCommand : ZEMTFramework::Core::IGlobalCommand {
    T Value{};
};

// Look again for quests that can start.
ZEMT_DOC(Doc::Quests, "asks to check the quests")
struct CheckQuestsGlobalCommand : ZEMTFramework::Core::IGlobalCommand {};

// Complete the quest at `QuestDataInfo` now and pay its rewards from `From`
// to `To`. Global to the quest manager, which forwards it locally to the
// quest entity.
ZEMT_DOC(Doc::Quests, "completes a quest by force")
struct ForceCompleteQuestCommand : ZEMTFramework::Core::IGlobalCommand {
    ::Components::QuestDataInfo QuestDataInfo;
    ZEMTFramework::Core::Entity* From = nullptr;
    ZEMTFramework::Core::Entity* To = nullptr;
};

// Start the quest at `QuestDataInfo` now, also one marked to be started by
// hand; `From` and `To` are handed on in its StartQuestCommand.
ZEMT_DOC(Doc::Quests, "starts a quest by force")
struct ForceStartQuestCommand : ZEMTFramework::Core::IGlobalCommand {
    ::Components::QuestDataInfo QuestDataInfo;
    ZEMTFramework::Core::AliveEntity From;
    ZEMTFramework::Core::AliveEntity To;
};

// The quest entity `Quest` has completed.
ZEMT_DOC(Doc::Quests, "a quest is complete")
struct QuestCompleteGlobalCommand : ZEMTFramework::Core::IGlobalCommand {
    ZEMTFramework::Core::Entity* Quest = nullptr;
};

// Starts a new quest entity (local, sent to the quest entity).
ZEMT_DOC(Doc::Quests, "starts a quest")
struct StartQuestCommand : ZEMTFramework::Core::ICommand {
    ZEMTFramework::Core::AliveEntity From;
    ZEMTFramework::Core::AliveEntity To;
};

// Asks the active quests to refresh their state; the quest manager forwards
// the global command locally to every active quest entity.
ZEMT_DOC(Doc::Quests, "a quest's progress changed")
struct UpdateQuestGlobalCommand : ZEMTFramework::Core::IGlobalCommand {};

}  // namespace Commands
