#pragma once
// The id of the current game state (a name hash of the state's name), 0
// before the first transition; the world keeps it as its single component.
#include <string>

#include "components/base/GameStateSource.h"
#include "core/base/Markers.h"
#include "core/types/BaseComponent.h"
#include "core/types/IComponent.h"

namespace Components {

ZEMT_DOC(Doc::GameState, Doc::GameLogic, "the current game state")
ZEMT_COMPONENT
class GameStateComponent : public ZEMTFramework::Core::BaseComponent,
                           public ZEMTFramework::Core::IWorldSingleComponent,
                           public IGameStateSource {
public:
    int CurrentState = 0;
    int PreviousState = 0;

    void SetState(int state) {
        PreviousState = CurrentState;
        CurrentState = state;
    }
    bool IsNeededState(int state) const { return CurrentState == state; }
    // True when any of the ids is current.
    bool IsNeededState(int a, int b) const { return CurrentState == a || CurrentState == b; }
    bool IsNeededState(int a, int b, int c) const { return IsNeededState(a, b) || CurrentState == c; }
    bool IsNeededState(int a, int b, int c, int d) const { return IsNeededState(a, b, c) || CurrentState == d; }
    std::string GameStateDebugString() const { return {}; }
    int CurrentGameState() const override { return CurrentState; }
};

}  // namespace Components
