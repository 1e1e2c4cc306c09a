#pragma once
// Advertising: requests for ads, the gates' single show request, and the
// life-cycle events that the mediation wrapper raises from the SDK.
// Every sender addresses world 0.
#include <functional>
#include <string>

#include "commands/records/AdPlacementIdentifierMap.h"
#include "commands/records/AdTypes.h"
#include "commands/records/RecordRefs.h"
#include "core/base/Attributes.h"

namespace Commands {

// ---- Requests ----

// Ask for a rewarded ad on behalf of a caller that wants to learn whether
// the player earned the reward.
ZEMT_DOC(Doc::Ads, "asks to show a rewarded ad")
struct ShowRewardedAdCommand : ZEMTFramework::Core::IGlobalCommand {
    // Id of the placement's identifier (name hash); 0 means no placement.
    int PlacementId = 0;
    // Answered with true when the ad grants its reward, false when no ad is
    // available or it closes before the reward. The gate keeps it until the
    // ad ends, frames later, and may call it again on a later event: capture
    // a handle (AliveEntity, a weak pointer) and test it, never a bare
    // `this` that may die first.
    std::function<void(bool)> OnRewarded;
};

// Ask for an interstitial ad.
ZEMT_DOC(Doc::Ads, "asks to show an interstitial ad")
struct ShowInterAdCommand : ZEMTFramework::Core::IGlobalCommand {
    // One of the AdPlacementIdentifierMap ids.
    int PlacementId = 0;
    // Answered with true when an interstitial was shown and closed, false
    // when one fails to load or show or the gate refuses. Kept across frames
    // and called again on later closes or failures: capture a handle, never
    // a bare `this`.
    std::function<void(bool)> OnAdClosed;
};

// Ask for the banner ad.
ZEMT_DOC(Doc::Ads, "asks to show the banner ad")
struct ShowBannerAdCommand : ZEMTFramework::Core::IGlobalCommand {};

// An ad break (the countdown window before a timed interstitial) begins.
ZEMT_DOC(Doc::Ads, "starts an ad break")
struct StartAdBreakCommand : ZEMTFramework::Core::IGlobalCommand {};

// The one show request the mediation wrapper obeys.
ZEMT_DOC(Doc::Ads, "asks to show an ad")
struct ShowAdCommand : ZEMTFramework::Core::IGlobalCommand {
    Systems::AdType Type = Systems::AdType::Banner;
    // The placement's name; empty for the banner and unnamed placements.
    std::string Placement;
};

// Hide the banner.
ZEMT_DOC(Doc::Ads, "asks to hide the banner ad")
struct HideBannerAdCommand : ZEMTFramework::Core::IGlobalCommand {};

// Initialise the mediation SDK.
ZEMT_DOC(Doc::Ads, Doc::Client, "asks to initialise the ads SDK")
struct InitAdSDKCommand : ZEMTFramework::Core::IGlobalCommand {};

// ---- Requests the mediation wrapper answers ----

// Whether an ad of the type can be shown now (a banner always can).
ZEMT_DOC(Doc::Ads, "asks whether an ad is available")
struct RequestIsAdsAvailableCommand : ZEMTFramework::Core::IGlobalCommand {
    Systems::AdType Type = Systems::AdType::Banner;
};

// The banner's size in pixels (kept in BannerSizeInfoComponent.ScaledSize).
ZEMT_DOC(Doc::Ads, "asks for the banner size in pixels")
struct RequestBannerSizeInPixelsCommand : ZEMTFramework::Core::IGlobalCommand {};

// ---- Banner events ----

ZEMT_DOC(Doc::Ads, "the banner ad made an impression")
struct BannerAdImpressionCommand : ZEMTFramework::Core::IGlobalCommand {
    Systems::AdData Data;  // Type is Banner
};

// ---- Interstitial events ----

ZEMT_DOC(Doc::Ads, "an interstitial ad is loaded")
struct InterstitialAdLoadedCommand : ZEMTFramework::Core::IGlobalCommand {};
ZEMT_DOC(Doc::Ads, "an interstitial ad is shown")
struct InterstitialAdShownCommand : ZEMTFramework::Core::IGlobalCommand {};
ZEMT_DOC(Doc::Ads, "an interstitial ad is clicked")
struct InterstitialAdClickedCommand : ZEMTFramework::Core::IGlobalCommand {};

ZEMT_DOC(Doc::Ads, "an interstitial ad is closed")
struct InterstitialAdClosedCommand : ZEMTFramework::Core::IGlobalCommand {
    // Placement of the last show request of any kind ("default" before the
    // first; empty after a banner's).
    std::string Placement;
};

ZEMT_DOC(Doc::Ads, "an interstitial ad failed to load")
struct InterstitialAdFailedToLoadCommand : ZEMTFramework::Core::IGlobalCommand {
    std::string Error;  // the SDK's error text; empty when it gave none
};

ZEMT_DOC(Doc::Ads, "an interstitial ad failed to show")
struct InterstitialAdFailedToShowCommand : ZEMTFramework::Core::IGlobalCommand {
    std::string Error;
};

ZEMT_DOC(Doc::Ads, "an interstitial ad made an impression")
struct InterstitialAdImpressionCommand : ZEMTFramework::Core::IGlobalCommand {
    Systems::AdData Data;  // Type is Interstitial
};

// ---- Rewarded events ----

ZEMT_DOC(Doc::Ads, "a rewarded ad is loaded")
struct RewardedAdLoadedCommand : ZEMTFramework::Core::IGlobalCommand {};

ZEMT_DOC(Doc::Ads, "a rewarded ad failed to load")
struct RewardedAdFailedToLoadCommand : ZEMTFramework::Core::IGlobalCommand {
    std::string Error;
};

ZEMT_DOC(Doc::Ads, "a rewarded ad failed to show")
struct RewardedAdFailedToShowCommand : ZEMTFramework::Core::IGlobalCommand {
    std::string Error;
};

// The wrapper announces no rewarded show of its own (the completion and the
// close say what a listener needs); the record stands for the event.
ZEMT_DOC(Doc::Ads, "a rewarded ad is shown")
struct RewardedAdShownCommand : ZEMTFramework::Core::IGlobalCommand {};

ZEMT_DOC(Doc::Ads, "a rewarded ad is clicked")
struct RewardedAdClickedCommand : ZEMTFramework::Core::IGlobalCommand {};

// The rewarded ad granted its reward.
ZEMT_DOC(Doc::Ads, "a rewarded ad played to its end")
struct RewardedAdCompletedCommand : ZEMTFramework::Core::IGlobalCommand {
    // The wrapper's placement at that moment: that of the last show request
    // of any kind, "default" before the first.
    std::string Placement;
};

ZEMT_DOC(Doc::Ads, "a rewarded ad is closed")
struct RewardedAdClosedCommand : ZEMTFramework::Core::IGlobalCommand {};

ZEMT_DOC(Doc::Ads, "a rewarded ad made an impression")
struct RewardedAdImpressionCommand : ZEMTFramework::Core::IGlobalCommand {
    Systems::AdData Data;  // Type is Rewarded
};

}  // namespace Commands
