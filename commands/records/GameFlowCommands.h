#pragma once
// The game flow: states report their end, are forced to end or to give way
// to another state, announce what they are doing, and the driver announces
// each transition. State ids are in commands/records/GameStateIdentifierMap.h.
#include "commands/records/GameStateIdentifierMap.h"
#include "commands/records/RecordRefs.h"
#include "core/Fwd.h"
#include "core/base/Attributes.h"

namespace Commands {

// The state `GameState` has finished; the driver moves on to its successor
// if it still names the current state.
ZEMT_DOC(Doc::GameState, Doc::GameLogic,
         "This used to end a game state internally. Don't use this for forcing a game state transition.")
struct EndGameStateCommand : ZEMTFramework::Core::IGlobalCommand {
    int GameState = 0;

    EndGameStateCommand() = default;
    explicit EndGameStateCommand(int gameState) : GameState(gameState) {}
};

// End the running state as if it had finished by itself; only the state
// system whose state is `GameState` reacts.
struct ForceEndCurrentGameStateCommand : ZEMTFramework::Core::IGlobalCommand {
    int GameState = 0;

    ForceEndCurrentGameStateCommand() = default;
    // Names the current state of `world` (its single GameStateComponent).
    // A world without a live GameStateComponent gives 0, which names no
    // state, so the command then ends nothing. Defined with the game flow,
    // which owns that component.
    explicit ForceEndCurrentGameStateCommand(ZEMTFramework::Core::World& world);
};

// Leave the current state, whatever it is, and enter `GameState`.
ZEMT_DOC(Doc::GameState, Doc::GameLogic, "forces the game into a state")
struct ForceGameStateTransitionGlobalCommand : ZEMTFramework::Core::IGlobalCommand {
    int GameState = 0;
};

// A forced transition held as a value, to be sent later. It is no command
// of its own, so sending it by mistake cannot reach nobody quietly: the game
// flow reacts to ForceGameStateTransitionGlobalCommand, which ToGlobal makes.
ZEMT_DOC(Doc::GameState, Doc::GameLogic, "Use this for forcing a game state transition.")
struct ForceGameStateTransitionCommand {
    int GameState = 0;

    ForceGameStateTransitionGlobalCommand ToGlobal() const { return {.GameState = GameState}; }
};

// The driver has just moved from `From` (0 at the first transition of a
// run) to `To`, which is already current.
ZEMT_DOC(Doc::GameState, Doc::GameLogic, "the game moves from one state to another")
struct TransitionGameStateCommand : ZEMTFramework::Core::IGlobalCommand {
    int From = 0;
    int To = 0;
};

// Stop the state system of `GameState` at once, ahead of a forced
// transition.
ZEMT_DOC(Doc::GameState, Doc::GameLogic, "stops the current game state")
struct StopGameStateGlobalCommand : ZEMTFramework::Core::IGlobalCommand {
    int GameState = 0;

    StopGameStateGlobalCommand() = default;
    explicit StopGameStateGlobalCommand(int gameState) : GameState(gameState) {}
};

// Notices: the type is the whole message.
ZEMT_DOC(Doc::GameState, Doc::GameLogic, "asks the game to reset its state")
struct ResetStateCommand : ZEMTFramework::Core::IGlobalCommand {};
struct LevelStartedCommand : ZEMTFramework::Core::IGlobalCommand {};
struct NextGameSelectedCommand : ZEMTFramework::Core::IGlobalCommand {};
// Load saved data now (components saved to files of their own).
ZEMT_DOC(Doc::GameState, Doc::GameLogic, "LoadCommand")
struct LoadCommand : ZEMTFramework::Core::IGlobalCommand {};
// The player's saved components are in place.
ZEMT_DOC(Doc::Player, Doc::Load, "the player's save is loaded")
struct PlayerWasLoadedCommand : ZEMTFramework::Core::IGlobalCommand {};

// Save the player's progress.
ZEMT_DOC(Doc::Save, "asks to save")
struct SaveCommand : ZEMTFramework::Core::IGlobalCommand {};

// The total the loading bar counts up to; resets the progress to 0.
ZEMT_DOC(Doc::UI, Doc::Load, "sets the loading progress maximum")
struct SetLoadingProgressMaxCommand : ZEMTFramework::Core::IGlobalCommand {
    float ProgressMax = 0.f;
};

}  // namespace Commands
