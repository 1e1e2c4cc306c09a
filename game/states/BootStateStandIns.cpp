/*
 * Ends a boot state within its own entry call: EndState first runs OnExitState, which adds 1 to
 * the loading progress through world 0, and then reports the end.
 */
#include "game/states/BootStateStandIns.h"

#include "commands/CommandBus.h"
#include "commands/records/UICommands.h"

namespace Systems {

void SelfEndingBootState::ProcessState(int, int) { EndState(); }

void SelfEndingBootState::OnExitState() {
    ZEMTFramework::Core::EntityManager::Command(Commands::AddLoadingProgressCommand{.ProgressWeight = 1.f}, 0);
}

}  // namespace Systems
