/*
 * Resolves the first-game flag in two steps: the links file gives the setting's key, and the
 * assets give the setting, whose absence stops Init before it completes.
 */
#include "game/data/ProgressService.h"

#include "game/services/ServiceContent.h"

namespace Game {

void ProgressService::Init() {
    const nlohmann::json links = ServiceContent::LoadObject(GeneralProgressPath);
    const std::string key = ServiceContent::Text(links, "IsFirstGame", GeneralProgressPath);
    _isFirstGame = assets.boolSetting ? assets.boolSetting(key) : nullptr;
    if (!_isFirstGame)
        throw ServiceContent::ContentError(GeneralProgressPath, "IsFirstGame", "no setting \"" + key + "\"");
    isInitialized = true;
}

}  // namespace Game
