#pragma once
// The character the player has chosen (in memory only) and the first-game
// flag, a saved setting named by "StaticData/GeneralProgressDataLinks":
//   {"IsFirstGame": "<bool setting key>"}
#include <memory>

#include "game/data/GameStaticData.h"
#include "game/services/Initializable.h"
#include "game/services/ServiceAssets.h"

namespace Game {

class ProgressService final : public IInitializable {
public:
    static constexpr const char* GeneralProgressPath = "StaticData/GeneralProgressDataLinks";

    explicit ProgressService(ServiceAssets assets) : assets(std::move(assets)) {}

    // A wrong links file or an unknown setting throws ContentError.
    void Init() override;
    bool IsInitialized() const override { return isInitialized; }

    BodyType CurrentBodyType = BodyType::Unknown;
    const std::shared_ptr<IBoolSetting>& IsFirstGame() const { return _isFirstGame; }

private:
    ServiceAssets assets;
    std::shared_ptr<IBoolSetting> _isFirstGame;
    bool isInitialized = false;
};

}  // namespace Game
