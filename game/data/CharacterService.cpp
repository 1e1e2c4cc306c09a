/*
 * Answers roster and per-mode questions from ConfigService, keeping no copy of the configuration.
 */
#include "game/data/CharacterService.h"

#include <algorithm>

#include "game/data/ConfigService.h"
#include "game/services/ServiceLocator.h"

namespace Game {

const std::vector<CharacterSetup>& CharacterService::GetAvailableCharactersInStore() const {
    // Static, so the reference returned when there is no config outlives the call.
    static const std::vector<CharacterSetup> none;
    const CharacterSelectWindowConfig* config = ServiceLocator::Get<ConfigService>().GetCharacterSelectWindowConfig();
    return config ? config->CharactersAvailable : none;
}

bool CharacterService::IsValidCharacterForScene(BodyType type, ModeId mode) const {
    // Throws when the body type record did not load or has no entry for the mode; the optional
    // list is asked only after this one misses.
    const auto types = ServiceLocator::Get<ConfigService>().GetAvailableBodyTypes(mode);
    return std::find(types.begin(), types.end(), type) != types.end() || IsOptionalCharacterForScene(type, mode);
}

bool CharacterService::IsOptionalCharacterForScene(BodyType type, ModeId mode) const {
    const auto types = ServiceLocator::Get<ConfigService>().GetOptionalBodyTypes(mode);
    return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace Game
