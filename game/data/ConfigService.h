#pragma once
// The game's static configuration, loaded once at Init from the content
// resources the records name. A missing or wrong resource is logged (naming
// the file and the field) and leaves its record absent: its getter gives
// null and the lookups over it throw.
#include <memory>
#include <unordered_map>
#include <vector>

#include "game/data/GameStaticData.h"
#include "game/services/Initializable.h"

namespace Game {

class ConfigService final : public IInitializable {
public:
    // Throws ArgumentException when two trails share an id.
    void Init() override;
    bool IsInitialized() const override { return isInitialized; }

    const TrailConfig* GetTrailConfig(int id) const;
    // The sprite key; null for a body type without one.
    const std::string* GetCharacterFaceSprite(BodyType type) const;
    std::vector<BodyType> GetAvailableBodyTypes(ModeId mode) const;
    std::vector<BodyType> GetOptionalBodyTypes(ModeId mode) const;

    const GameFactoryStaticData* GetFactoryStaticData() const { return _factoryStaticData.get(); }
    const RedGreenLightConfig* GetRedGreenLightConfig() const { return _redGreenLightConfig.get(); }
    const BabyPhaseStaticData* GetBabyPhaseStaticData() const { return _babyPhaseStaticData.get(); }
    const BodyColorStaticData* GetColorStaticData() const { return _bodyStaticData.get(); }
    const BodyTypesPerLevelStaticData* GetBodyTypesPerLevelStaticData() const { return _bodyTypesPerLevel.get(); }
    const CataclysmStaticData* GetCataclysmStaticData() const { return _cataclysmStaticData.get(); }
    const CharacterSelectWindowConfig* GetCharacterSelectWindowConfig() const {
        return _characterSelectWindowConfig.get();
    }

private:
    const BodyTypesPerLevelStaticData& BodyTypes() const;

    std::unordered_map<int, TrailConfig> _trailConfigs;
    std::unique_ptr<BodyColorStaticData> _bodyStaticData;
    std::unique_ptr<BodyTypesPerLevelStaticData> _bodyTypesPerLevel;
    std::unique_ptr<GameFactoryStaticData> _factoryStaticData;
    std::unique_ptr<RedGreenLightConfig> _redGreenLightConfig;
    std::unique_ptr<BabyPhaseStaticData> _babyPhaseStaticData;
    std::unique_ptr<CataclysmStaticData> _cataclysmStaticData;
    std::unique_ptr<CharacterSelectWindowConfig> _characterSelectWindowConfig;
    bool isInitialized = false;
};

}  // namespace Game
