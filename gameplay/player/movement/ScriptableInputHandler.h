#pragma once
// The character's input read from an input value asset (the player's, or a
// bot's own), by action name. Without an asset of its own it reads the input
// service's values when `fromInputService` is set (the player template).
#include <memory>

#include "engine/physics/CharacterStates.h"
#include "game/input/InputData.h"

namespace Parkour::Scripts {

class ScriptableInputHandler : public engine::CharacterInputHandler {
public:
    bool fromInputService = false;

    void SetInputData(std::shared_ptr<Game::InputData> data) { inputData = std::move(data); }
    const Game::InputData* InputDataAsset() const;

    // No asset, or an action the asset does not hold, reads as released / zero.
    bool GetBool(std::string_view action) const override;
    float GetFloat(std::string_view action) const override;
    glm::vec2 GetVector2(std::string_view action) const override;

private:
    std::shared_ptr<Game::InputData> inputData;
};

}  // namespace Parkour::Scripts
