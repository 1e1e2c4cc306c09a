#pragma once
// The game modes, and the service that remembers which one is being played.
namespace Game {

enum class ModeId : int { Unknown = 0, MainMode = 1, Parkour = 2, BigLocation = 3 };

class GameModeInfoService {
public:
    ModeId GetModeId() const { return modeId; }
    void SetMode(ModeId mode) { modeId = mode; }

private:
    ModeId modeId = ModeId::Unknown;
};

}  // namespace Game
