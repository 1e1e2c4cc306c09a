#pragma once
// What lower layers may read of the world's game-state single (the game's
// GameStateComponent): the id of the current game state, 0 before the first
// transition.
#include <string_view>

namespace Components {

class IGameStateSource {
public:
    // The type name the world keeps the single under.
    static constexpr std::string_view SingleTypeName = "GameStateComponent";
    virtual ~IGameStateSource() = default;
    virtual int CurrentGameState() const = 0;
};

}  // namespace Components
