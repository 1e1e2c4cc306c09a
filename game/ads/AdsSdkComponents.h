#pragma once
// What the ad mediation wrapper keeps on its entity: the ad unit ids and
// which formats are on, the banner's size per device, and the tags that say
// the SDK is ready and which entity manages ads.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "core/Fwd.h"
#include "core/base/Markers.h"
#include "core/types/BaseComponent.h"
#include "core/types/IComponent.h"

namespace Systems {

enum class DeviceType { Mobile, Tablet, Desktop };

struct DefaultBannerSize {
    Systems::DeviceType DeviceType = Systems::DeviceType::Mobile;
    glm::vec2 Size{0.f, 0.f};  // before scaling by the display density
};

}  // namespace Systems

namespace Components {

ZEMT_DOC(Doc::Ads, Doc::Server, "the AppLovin ad unit ids")
ZEMT_COMPONENT
class AppLovinInfoComponent : public ZEMTFramework::Core::BaseComponent,
                              public ZEMTFramework::Core::IWorldSingleComponent {
public:
    ZEMT_STORED bool UseInterstitial = false;
    ZEMT_STORED std::string interstitialID;
    ZEMT_STORED bool UseRewarded = false;
    ZEMT_STORED std::string rewardedID;
    ZEMT_STORED bool UseBanner = false;
    ZEMT_STORED std::string bannerID;
    ZEMT_STORED bool ShowDebug = false;

    const std::string& InterstitialID() const { return interstitialID; }
    const std::string& RewardedID() const { return rewardedID; }
    const std::string& BannerID() const { return bannerID; }
};

ZEMT_DOC(Doc::Ads, "This component provides size of banner")
ZEMT_DOC(Doc::Ads, "This component provides size of banner")
ZEMT_COMPONENT
class BannerSizeInfoComponent : public ZEMTFramework::Core::BaseComponent,
                                public ZEMTFramework::Core::IWorldSingleComponent {
public:
    bool IsEnabled = false;
    std::vector<Systems::DefaultBannerSize> defaultSizes;
    glm::vec2 ScaledSize{0.f, 0.f};  // pixels, set by the banner-size request
    glm::vec2 Offset{0.f, 0.f};      // only y is used: added to the scaled height

    // The first entry for the device; the zero vector and false without one.
    bool TryGetDefaultSize(Systems::DeviceType device, glm::vec2& size) const;
    // The display density; logged.
    float GetScaleFactor() const;
};

// Present once the SDK reported a successful start.
ZEMT_DOC(Doc::Ads, Doc::Tag, "the ads SDK is ready")
ZEMT_COMPONENT
class AdsSDKReadyTagComponent : public ZEMTFramework::Core::BaseComponent,
                                public ZEMTFramework::Core::IWorldSingleComponent {};

// Marks the ads-manager entity (its cooldown is the ad cooldown).
ZEMT_COMPONENT
class AdsManagerTagComponent : public ZEMTFramework::Core::BaseComponent,
                               public ZEMTFramework::Core::IWorldSingleComponent {};

}  // namespace Components

namespace ZEMTFramework::Engine {

// Content: {"IsEnabled": true, "defaultSizes": [{"DeviceType": 0, "Size": [320, 50]}], "Offset": [0, 8]}.
template <>
struct StoredFields<::Components::BannerSizeInfoComponent> {
    static const std::vector<StoredField<::Components::BannerSizeInfoComponent>>& Get();
};

}  // namespace ZEMTFramework::Engine
