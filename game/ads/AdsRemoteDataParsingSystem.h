#pragma once
// Reads the remote "AdsConfig" value at boot: it may switch ads off for the
// player and set the ad cooldown of the ads-manager entity.
#include <optional>
#include <string>
#include <string_view>

#include "core/base/Markers.h"
#include "core/ecs/BaseSystem.h"
#include "game/ads/IConfigParserSystem.h"

namespace Systems {

struct AdsRemoteConfig {
    bool NoAds = false;
    int Cooldown = 0;  // whole seconds
};

ZEMT_SYSTEM
class AdsRemoteDataParsingSystem : public ZEMTFramework::Core::BaseSystem, public IConfigParserSystem {
public:
    // "AdsConfig".
    std::string Key() const;

    void InitSystem() override {}
    engine::Task<> ParseConfig() override;

    // The record, or nullopt with the reason in `error`. A fractional
    // cooldown is truncated; one that is not finite or does not fit an int
    // is refused as not numeric.
    static std::optional<AdsRemoteConfig> Parse(std::string_view text, std::string& error);
    static void Apply(const AdsRemoteConfig& config);
};

}  // namespace Systems
