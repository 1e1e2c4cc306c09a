#pragma once
// The player's framework-side progress in "/save.data": every saveable
// component of the owner entity, as one entity snapshot without systems and
// with an empty guid. Read once, when LoadPlayerState is entered; written on
// every SaveCommand. A file that cannot be read back is moved aside (kept
// under a new name, logged) so no later save replaces it; one that cannot be
// opened at all is logged and left in place, and the game starts anew.
#include <string>
#include <string_view>

#include "commands/bus/CommandInterfaces.h"
#include "commands/records/GameFlowCommands.h"
#include "core/base/Markers.h"
#include "game/states/BaseGameStateSystem.h"

namespace ZEMTFramework::Core {
struct EntityResolver;
}

namespace Systems {

ZEMT_DOC(Doc::Save, Doc::Load, Doc::Player, "loads the player's save and writes it on request")
ZEMT_SYSTEM
class PlayerLoadSaveSystem : public BaseGameStateSystem,
                             public ZEMTFramework::Core::IReactGlobalCommand<Commands::SaveCommand> {
public:
    static constexpr std::string_view SaveFileName = "/save.data";
    // The loading bar's total for the whole boot.
    static constexpr float kBootProgressMax = 6.f;

    // The persistent data folder followed by "/save.data".
    static std::string DataPath();

    int State() const override { return Commands::GameStateIdentifierMap::LoadPlayerState; }
    // Sets the loading bar's maximum before any state is entered.
    void InitSystem() override;
    // LoadCommand, the load, then the end of the state.
    void ProcessState(int from, int to) override;
    // The state's share of the loading bar.
    void OnExitState() override;
    // The state base reacts to the state commands; this one adds its own.
    using BaseGameStateSystem::CommandGlobalReact;
    void CommandGlobalReact(const Commands::SaveCommand& command) override;

    // Reads the file; false when it is missing, cannot be decoded (a
    // damaged file is moved aside first) or cannot be read at all (left
    // where it is: it cannot be moved aside, and the next save replaces it).
    bool Load(ZEMTFramework::Core::EntityResolver& resolver);
    void LoadPlayer();
    void LoadLegacySave();

private:
    // Set when a damaged file could not be moved aside: the next save tries
    // again and does not write over it.
    bool damagedFileInPlace = false;
    bool KeepDamagedFile();
};

}  // namespace Systems
