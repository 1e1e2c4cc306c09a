/*
 * Answers ad calls from a script instead of a network. Calls change the per-unit state at once,
 * while results arrive later as events posted through later_ with a frame count. A full-screen ad
 * goes through load, show and close, and each show uses up the loaded ad; banners are created once
 * and then shown or hidden. Scripted queues decide how loads and full-screen shows turn out, and
 * onScreen_ keeps two full-screen ads from overlapping.
 */
#include "sdk/ads/AdMediation.h"

#include <utility>

namespace sdk::ads {

const char* ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "BANNER";
        case AdFormat::Interstitial: return "INTER";
        case AdFormat::Rewarded: return "REWARDED";
    }
    return "UNKNOWN";
}

std::string AdInfo::ToString() const {
    return "[AdInfo adUnitIdentifier: " + adUnitIdentifier + ", format: " + ads::ToString(format) +
           ", networkName: " + networkName + ", revenue: " + std::to_string(revenue) + "]";
}

std::string ErrorInfo::ToString() const { return message + " (code " + std::to_string(code) + ")"; }

AdMediation::AdMediation(AdScript script) : script_(std::move(script)) {}

void AdMediation::Initialize() {
    later_.Post(script_.initFrames, [this] {
        // Once true it stays true, so a repeated Initialize cannot undo an earlier success. The
        // event is raised on failure too, carrying the flag.
        initialized_ = initialized_ || script_.initSucceeds;
        initialized.Raise(SdkConfiguration{initialized_});
    });
}

void AdMediation::CreateBanner(const std::string& adUnit, BannerPosition) {
    Unit& unit = UnitOf(AdFormat::Banner, adUnit);
    // Creating a banner twice does nothing, even if its first load failed.
    if (unit.created) return;
    unit.created = true;
    Load(AdFormat::Banner, adUnit);
}

void AdMediation::SetBannerBackgroundColor(const std::string& adUnit, Color color) {
    // The unit is made on demand, so a colour can be set before the banner is created.
    UnitOf(AdFormat::Banner, adUnit).background = color;
}

void AdMediation::ShowBanner(const std::string& adUnit) {
    Unit& unit = UnitOf(AdFormat::Banner, adUnit);
    if (!unit.created || unit.showing) return;
    unit.showing = true;
    ++shows_[AdFormat::Banner];
    // A banner earns once per showing, when it has an ad to show.
    if (unit.ready) later_.Post(1, [this, adUnit] { PayRevenue(AdFormat::Banner, adUnit); });
}

void AdMediation::HideBanner(const std::string& adUnit) { UnitOf(AdFormat::Banner, adUnit).showing = false; }

bool AdMediation::IsBannerShowing(const std::string& adUnit) const {
    const Unit* unit = FindUnit(AdFormat::Banner, adUnit);
    return unit && unit->showing;
}

Color AdMediation::BannerBackgroundColor(const std::string& adUnit) const {
    const Unit* unit = FindUnit(AdFormat::Banner, adUnit);
    return unit ? unit->background : Color{};
}

void AdMediation::LoadInterstitial(const std::string& adUnit) { Load(AdFormat::Interstitial, adUnit); }
void AdMediation::ShowInterstitial(const std::string& adUnit) { Show(AdFormat::Interstitial, adUnit); }
bool AdMediation::IsInterstitialReady(const std::string& adUnit) const {
    const Unit* unit = FindUnit(AdFormat::Interstitial, adUnit);
    return unit && unit->ready;
}

void AdMediation::LoadRewardedAd(const std::string& adUnit) { Load(AdFormat::Rewarded, adUnit); }
void AdMediation::ShowRewardedAd(const std::string& adUnit) { Show(AdFormat::Rewarded, adUnit); }
bool AdMediation::IsRewardedAdReady(const std::string& adUnit) const {
    const Unit* unit = FindUnit(AdFormat::Rewarded, adUnit);
    return unit && unit->ready;
}

void AdMediation::ClickShownAd() {
    // Only full-screen ads set onScreen_, so a click with just a banner showing raises nothing.
    if (!onScreen_) return;
    EventsOf(onScreen_->format).clicked.Raise(onScreen_->adUnit, InfoFor(onScreen_->format, onScreen_->adUnit));
}

int AdMediation::LoadsStarted(AdFormat format) const {
    const auto it = loads_.find(format);
    return it == loads_.end() ? 0 : it->second;
}

int AdMediation::ShowsStarted(AdFormat format) const {
    const auto it = shows_.find(format);
    return it == shows_.end() ? 0 : it->second;
}

void AdMediation::Load(AdFormat format, const std::string& adUnit) {
    Unit& unit = UnitOf(format, adUnit);
    // A load already under way or an ad already waiting answers nothing new.
    if (unit.loading || unit.ready) return;
    unit.loading = true;
    ++loads_[format];
    // Initialisation is checked when the load finishes, not when it is requested. If both are
    // asked for together with initFrames 2 and loadFrames 5, the load can succeed; with initFrames
    // 10 it fails as not initialised.
    later_.Post(script_.loadFrames, [this, format, adUnit] {
        auto& queue = format == AdFormat::Banner         ? script_.bannerLoads
                      : format == AdFormat::Interstitial ? script_.interstitialLoads
                                                         : script_.rewardedLoads;
        LoadOutcome outcome;
        // An outcome is taken from the queue even when the load then fails for lack of
        // initialisation. An empty queue gives a default LoadOutcome.
        if (!queue.empty()) {
            outcome = queue.front();
            queue.pop_front();
        }
        Unit& u = UnitOf(format, adUnit);
        // Cleared before any event is raised, so a loadFailed handler can call Load again straight
        // away.
        u.loading = false;
        if (!initialized_) {
            EventsOf(format).loadFailed.Raise(adUnit, ErrorInfo{errors::NotInitialized, "The SDK is not initialised"});
        } else if (!outcome.succeeds) {
            EventsOf(format).loadFailed.Raise(adUnit, ErrorInfo{errors::NoFill, outcome.error});
        } else {
            u.ready = true;
            EventsOf(format).loaded.Raise(adUnit, InfoFor(format, adUnit));
        }
    });
}

void AdMediation::Show(AdFormat format, const std::string& adUnit) {
    Unit& unit = UnitOf(format, adUnit);
    // Counts every request, including those refused below.
    ++shows_[format];
    // Refused when there is no ad or another one holds the screen. In the second case the loaded
    // ad stays ready for a later try. The failure is posted, so the caller never gets it from
    // inside its own call.
    if (!unit.ready || onScreen_) {
        const ErrorInfo error{errors::NotReady, onScreen_ ? "Another ad is on screen" : "Ad not ready"};
        later_.Post(1, [this, format, adUnit, error] {
            EventsOf(format).displayFailed.Raise(adUnit, error, InfoFor(format, adUnit));
        });
        return;
    }
    // The ad is spent here, even if the script then makes it fail to show, so the next show needs
    // a new load.
    unit.ready = false;
    auto& queue = format == AdFormat::Interstitial ? script_.interstitialShows : script_.rewardedShows;
    ShowOutcome outcome = ShowOutcome::Completed;
    if (!queue.empty()) {
        outcome = queue.front();
        queue.pop_front();
    }
    if (outcome == ShowOutcome::FailsToShow) {
        later_.Post(1, [this, format, adUnit] {
            EventsOf(format).displayFailed.Raise(adUnit, ErrorInfo{errors::DisplayFailed, "Display failed"},
                                                 InfoFor(format, adUnit));
        });
        return;
    }
    // Claims the screen now, not when displayed is raised, so a second Show in between is refused.
    onScreen_ = OnScreen{format, adUnit};
    // With showFrames 30, displayed and the revenue come after 1 frame and the close follows 30
    // frames later.
    later_.Post(1, [this, format, adUnit, outcome] {
        EventsOf(format).displayed.Raise(adUnit, InfoFor(format, adUnit));
        PayRevenue(format, adUnit);
        later_.Post(script_.showFrames, [this, format, adUnit, outcome] { Close(format, adUnit, outcome); });
    });
}

void AdMediation::Close(AdFormat format, const std::string& adUnit, ShowOutcome outcome) {
    // Frees the screen before the events, so a handler for the reward or the close can show the
    // next ad.
    onScreen_.reset();
    const AdInfo info = InfoFor(format, adUnit);
    // As real networks do, the reward comes before the close.
    if (format == AdFormat::Rewarded && outcome == ShowOutcome::Completed)
        rewarded.rewardReceived.Raise(adUnit, Reward{}, info);
    EventsOf(format).hidden.Raise(adUnit, info);
}

void AdMediation::PayRevenue(AdFormat format, const std::string& adUnit) {
    if (script_.impressionInfoMissing) {
        // With no impression info, listeners get a null pointer and must check for it;
        // impressionData is not raised at all.
        EventsOf(format).revenuePaid.Raise(adUnit, nullptr);
        return;
    }
    const AdInfo info = InfoFor(format, adUnit);
    // Points to a local, so a listener that needs the info later must copy it.
    EventsOf(format).revenuePaid.Raise(adUnit, &info);
    impressionData.Raise(info);
}

FormatEvents& AdMediation::EventsOf(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return banner;
        case AdFormat::Interstitial: return interstitial;
        case AdFormat::Rewarded: return rewarded;
    }
    return banner;
}

// Creates the unit on first use, whereas FindUnit returns null for an unknown one, which lets the
// const queries ask without adding entries.
AdMediation::Unit& AdMediation::UnitOf(AdFormat format, const std::string& adUnit) { return units_[{format, adUnit}]; }

const AdMediation::Unit* AdMediation::FindUnit(AdFormat format, const std::string& adUnit) const {
    const auto it = units_.find({format, adUnit});
    return it == units_.end() ? nullptr : &it->second;
}

AdInfo AdMediation::InfoFor(AdFormat format, const std::string& adUnit) const {
    AdInfo info;
    info.adUnitIdentifier = adUnit;
    info.format = format;
    // Network name and revenue come from the script, so they are the same for every format and
    // unit.
    info.networkName = script_.networkName;
    info.revenue = script_.revenue;
    return info;
}

}  // namespace sdk::ads
