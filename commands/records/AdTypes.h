#pragma once
// Advertising value types carried by the ad and analytics records.
#include <cstdint>
#include <string>

namespace Systems {

enum class AdType : std::int32_t {
    Banner = 0,
    Interstitial = 1,
    Rewarded = 2,
};

// The answer to the banner-size request.
struct AdRect {
    float x = 0, y = 0, width = 0, height = 0;
};

// Revenue data of one ad impression. The mediation wrapper fills Type,
// NetworkName, UnitId and Revenue; the rest stay empty.
struct AdData {
    AdType Type = AdType::Banner;
    std::string NetworkName;
    std::string UnitId;
    double Revenue = 0.0;  // US dollars
    std::string AdFormat;
    std::string RevenuePrecision;
    std::string NetworkPlacement;
    std::string Placement;
    std::string CreativeIdentifier;
};

}  // namespace Systems
