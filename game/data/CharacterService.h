#pragma once
// Which characters may be played in a mode, from the configuration service
// (read through the locator on every call).
#include <vector>

#include "game/data/GameStaticData.h"
#include "game/services/Initializable.h"

namespace Game {

class CharacterService final : public IInitializable {
public:
    void Init() override { isInitialized = true; }
    bool IsInitialized() const override { return isInitialized; }

    // The configured roster itself; empty when it is not loaded.
    const std::vector<CharacterSetup>& GetAvailableCharactersInStore() const;
    // Listed for the mode, or allowed as optional.
    bool IsValidCharacterForScene(BodyType type, ModeId mode) const;
    bool IsOptionalCharacterForScene(BodyType type, ModeId mode) const;

private:
    bool isInitialized = false;
};

}  // namespace Game
