#pragma once
// The simulated ad mediation network. It speaks like a real one: calls return
// at once and every answer comes as an event on a later frame of the main
// loop, with the ad unit id first. What it answers follows its AdScript.
#include <map>
#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "sdk/ads/AdScript.h"
#include "sdk/ads/AdTypes.h"
#include "sdk/base/LaterFrames.h"

namespace sdk::ads {

// The events of one ad format.
struct FormatEvents {
    engine::Event<const std::string&, const AdInfo&> loaded;
    engine::Event<const std::string&, const ErrorInfo&> loadFailed;
    engine::Event<const std::string&, const AdInfo&> displayed;
    engine::Event<const std::string&, const ErrorInfo&, const AdInfo&> displayFailed;
    engine::Event<const std::string&, const AdInfo&> clicked;
    engine::Event<const std::string&, const AdInfo&> hidden;
    // Null when the network sent no ad information with the report.
    engine::Event<const std::string&, const AdInfo*> revenuePaid;
};

struct RewardedEvents : FormatEvents {
    engine::Event<const std::string&, const Reward&, const AdInfo&> rewardReceived;
};

class AdMediation {
public:
    explicit AdMediation(AdScript script = {});

    engine::Event<const SdkConfiguration&> initialized;
    FormatEvents banner;
    FormatEvents interstitial;
    RewardedEvents rewarded;
    // Every paid impression of any format, for analytics SDKs that subscribe.
    engine::Event<const AdInfo&> impressionData;

    // Answers through `initialized`; a second call answers again.
    void Initialize();
    bool IsInitialized() const { return initialized_; }
    void SetVerboseLogging(bool enabled) { verbose_ = enabled; }
    bool IsVerboseLoggingEnabled() const { return verbose_; }
    bool IsTablet() const { return script_.tablet; }

    void CreateBanner(const std::string& adUnit, BannerPosition position);
    void SetBannerBackgroundColor(const std::string& adUnit, Color color);
    void ShowBanner(const std::string& adUnit);
    void HideBanner(const std::string& adUnit);
    bool IsBannerShowing(const std::string& adUnit) const;
    Color BannerBackgroundColor(const std::string& adUnit) const;

    void LoadInterstitial(const std::string& adUnit);
    void ShowInterstitial(const std::string& adUnit);
    bool IsInterstitialReady(const std::string& adUnit) const;

    void LoadRewardedAd(const std::string& adUnit);
    void ShowRewardedAd(const std::string& adUnit);
    bool IsRewardedAdReady(const std::string& adUnit) const;

    // The player taps the full-screen ad now on screen (nothing if none is).
    void ClickShownAd();

    AdScript& script() { return script_; }
    int LoadsStarted(AdFormat format) const;
    int ShowsStarted(AdFormat format) const;
    bool IsAdOnScreen() const { return onScreen_.has_value(); }

private:
    struct Unit {
        bool created = false;  // banners
        bool loading = false;
        bool ready = false;
        bool showing = false;  // banners
        Color background;
    };
    struct OnScreen {
        AdFormat format;
        std::string adUnit;
    };

    void Load(AdFormat format, const std::string& adUnit);
    void Show(AdFormat format, const std::string& adUnit);
    void Close(AdFormat format, const std::string& adUnit, ShowOutcome outcome);
    void PayRevenue(AdFormat format, const std::string& adUnit);
    FormatEvents& EventsOf(AdFormat format);
    Unit& UnitOf(AdFormat format, const std::string& adUnit);
    const Unit* FindUnit(AdFormat format, const std::string& adUnit) const;
    AdInfo InfoFor(AdFormat format, const std::string& adUnit) const;

    AdScript script_;
    bool initialized_ = false;
    bool verbose_ = false;
    std::map<std::pair<AdFormat, std::string>, Unit> units_;
    std::map<AdFormat, int> loads_, shows_;
    std::optional<OnScreen> onScreen_;
    LaterFrames later_;
};

}  // namespace sdk::ads
