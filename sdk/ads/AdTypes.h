#pragma once
// The records the simulated ad mediation network passes to its listeners.
#include <string>

namespace sdk::ads {

enum class AdFormat { Banner, Interstitial, Rewarded };
const char* ToString(AdFormat format);

// What the network tells about one ad: who served it and what it earned.
struct AdInfo {
    std::string adUnitIdentifier;
    AdFormat format = AdFormat::Banner;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeIdentifier;
    std::string revenuePrecision = "exact";
    double revenue = 0;

    std::string ToString() const;
};

struct ErrorInfo {
    int code = 0;
    std::string message;

    std::string ToString() const;  // "<message> (code <code>)"
};

struct SdkConfiguration {
    bool isSuccessfullyInitialized = false;
};

struct Reward {
    std::string label = "reward";
    int amount = 1;
};

enum class BannerPosition { TopCenter, BottomCenter };

struct Color {
    float r = 0, g = 0, b = 0, a = 0;
};

// Error codes the network reports.
namespace errors {
inline constexpr int NoFill = 204;
inline constexpr int NotInitialized = -5;
inline constexpr int NotReady = -24;
inline constexpr int DisplayFailed = -23;
}  // namespace errors

}  // namespace sdk::ads
