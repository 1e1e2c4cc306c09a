/*
 * Turns the simulated mediation's callbacks into the events of the ads service and passes show,
 * load and readiness calls on to it. Connect subscribes once at construction and keeps a remover
 * for each subscription, which Disconnect runs at destruction. Every later call goes through
 * Mediation, which gives null when the SDKs bound at construction are no longer the current ones,
 * so calls then do nothing or answer "not ready". Registration puts one shared object in the
 * service locator under two interfaces.
 */
#include "DunroFramework/services/AdsService.h"

#include "game/services/ServiceLocator.h"
#include "sdk/simulated/SimulatedSdks.h"

namespace DunroFramework {

using sdk::ads::AdInfo;
using sdk::ads::ErrorInfo;

// A value outside the enum, such as one cast from 7, falls past the switch and gives "Undefined".
const char* ToString(AdType type) {
    switch (type) {
        case AdType::Banner: return "Banner";
        case AdType::Interstitial: return "Interstitial";
        case AdType::Rewarded: return "Rewarded";
    }
    return "Undefined";
}

bool IsAdReady(const IAdsService* service, AdType type) { return service && service->IsAdReady(type); }

namespace {

// The mediation may report revenue without details. Then just the type and the unit are filled in,
// Revenue stays 0 and the texts stay empty, so listeners still hear of the impression.
AdData DataOf(AdType type, const std::string& unit, const AdInfo* info) {
    AdData data{.Type = type, .UnitId = unit};
    if (!info) return data;
    data.NetworkName = info->networkName;
    data.Revenue = info->revenue;
    data.AdFormat = sdk::ads::ToString(info->format);
    data.CreativeIdentifier = info->creativeIdentifier;
    data.NetworkPlacement = info->networkPlacement;
    data.Placement = info->placement;
    data.RevenuePrecision = info->revenuePrecision;
    return data;
}

}  // namespace

// The mediation's subscriptions, removed again when the service goes.
struct SimulatedAdsService::Links {
    // Each entry undoes one subscription. The type is erased because the events have different
    // signatures and so cannot share one list of ids.
    std::vector<std::function<void(sdk::ads::AdMediation&)>> removers;
};

SimulatedAdsService::SimulatedAdsService(sdk::SimulatedSdks& sdks, std::string bannerUnit, std::string interstitialUnit,
                                         std::string rewardedUnit)
    : sdks(&sdks),
      bannerUnit(std::move(bannerUnit)),
      interstitialUnit(std::move(interstitialUnit)),
      rewardedUnit(std::move(rewardedUnit)),
      links(std::make_unique<Links>()) {
    Connect();
}

// The handlers hold a plain pointer to this service, so they are taken off before its events and
// members are destroyed.
SimulatedAdsService::~SimulatedAdsService() { Disconnect(); }

// Compares addresses without reading through the stored pointer, which may no longer point at a
// living object. Callers must test the result for null on each use and not keep it.
sdk::ads::AdMediation* SimulatedAdsService::Mediation() const {
    // The SDKs this service was bound to may be gone (tests, shutdown).
    return sdk::SimulatedSdks::Current() == sdks ? &sdks->ads : nullptr;
}

const std::string& SimulatedAdsService::UnitOf(AdType type) const {
    switch (type) {
        case AdType::Banner: return bannerUnit;
        case AdType::Interstitial: return interstitialUnit;
        case AdType::Rewarded: break;
    }
    return rewardedUnit;
}

// Reads the mediation directly, without the Mediation check, so the SDKs must be alive during
// construction. Banner events are not subscribed; interstitial and rewarded ones are forwarded one
// to one.
void SimulatedAdsService::Connect() {
    sdk::ads::AdMediation& m = sdks->ads;
    auto add = [this](auto& event, auto handler) {
        auto id = event.Add(std::move(handler));
        // The remover keeps a reference to an event that lives inside the mediation, so it may run
        // only while that mediation exists.
        links->removers.push_back([&event, id](sdk::ads::AdMediation&) { event.Remove(id); });
    };
    const std::string inter = interstitialUnit, rewarded = rewardedUnit;
    // Builds a test that owns a copy of the unit id. The mediation's events carry the unit they
    // concern, and one for another unit is ignored: with the unit "rewarded", a loaded event for
    // "bonus" raises nothing here.
    auto mine = [](const std::string& unit) { return [unit](const std::string& u) { return u == unit; }; };
    auto isInter = mine(inter);
    auto isRewarded = mine(rewarded);

    add(m.interstitial.loaded, [this, isInter](const std::string& u, const AdInfo&) {
        if (isInter(u)) OnInterstitialLoaded.Invoke();
    });
    add(m.interstitial.loadFailed, [this, isInter](const std::string& u, const ErrorInfo&) {
        if (isInter(u)) OnInterstitialFailedToLoad.Invoke();
    });
    add(m.interstitial.displayed, [this, isInter](const std::string& u, const AdInfo&) {
        if (isInter(u)) OnInterstitialShown.Invoke();
    });
    // A failed display passes the error on as text, while the failed load above is reported
    // without its reason.
    add(m.interstitial.displayFailed, [this, isInter](const std::string& u, const ErrorInfo& e, const AdInfo&) {
        if (isInter(u)) OnInterstitialFailedToShow.Invoke(e.ToString());
    });
    add(m.interstitial.clicked, [this, isInter](const std::string& u, const AdInfo&) {
        if (isInter(u)) OnInterstitialClicked.Invoke();
    });
    add(m.interstitial.hidden, [this, isInter](const std::string& u, const AdInfo&) {
        if (isInter(u)) OnInterstitialClosed.Invoke();
    });
    add(m.interstitial.revenuePaid, [this, isInter](const std::string& u, const AdInfo* info) {
        if (isInter(u)) OnInterstitialAdDataReceived.Invoke(DataOf(AdType::Interstitial, u, info));
    });

    // The earned reward and the closing of the ad are separate events, so a listener should grant
    // on OnRewardedAdCompleted and not on OnRewardedAdClosed. The reward's own details are not
    // passed on.
    add(m.rewarded.rewardReceived, [this, isRewarded](const std::string& u, const sdk::ads::Reward&, const AdInfo&) {
        if (isRewarded(u)) OnRewardedAdCompleted.Invoke();
    });
    add(m.rewarded.loaded, [this, isRewarded](const std::string& u, const AdInfo&) {
        if (isRewarded(u)) OnRewardedAdLoaded.Invoke();
    });
    add(m.rewarded.loadFailed, [this, isRewarded](const std::string& u, const ErrorInfo&) {
        if (isRewarded(u)) OnRewardedAdFailedToLoad.Invoke();
    });
    add(m.rewarded.displayed, [this, isRewarded](const std::string& u, const AdInfo&) {
        if (isRewarded(u)) OnRewardedAdShown.Invoke();
    });
    add(m.rewarded.displayFailed, [this, isRewarded](const std::string& u, const ErrorInfo& e, const AdInfo&) {
        if (isRewarded(u)) OnRewardedAdFailedToShow.Invoke(e.ToString());
    });
    add(m.rewarded.clicked, [this, isRewarded](const std::string& u, const AdInfo&) {
        if (isRewarded(u)) OnRewardedAdClicked.Invoke();
    });
    add(m.rewarded.hidden, [this, isRewarded](const std::string& u, const AdInfo&) {
        if (isRewarded(u)) OnRewardedAdClosed.Invoke();
    });
    add(m.rewarded.revenuePaid, [this, isRewarded](const std::string& u, const AdInfo* info) {
        if (isRewarded(u)) OnRewardedAdDataReceived.Invoke(DataOf(AdType::Rewarded, u, info));
    });
}

// If the SDKs are gone, their events went with them, so the removers are dropped without being
// run. Clearing the list makes a second call harmless.
void SimulatedAdsService::Disconnect() {
    if (sdk::ads::AdMediation* m = Mediation())
        for (auto& remove : links->removers) remove(*m);
    links->removers.clear();
}

bool SimulatedAdsService::IsAdReady(AdType type) const {
    sdk::ads::AdMediation* m = Mediation();
    if (!m) return false;
    switch (type) {
        // A banner has no loading state here: it counts as ready once the mediation is
        // initialized, whether or not it has been created.
        case AdType::Banner: return m->IsInitialized();
        case AdType::Interstitial: return m->IsInterstitialReady(interstitialUnit);
        case AdType::Rewarded: return m->IsRewardedAdReady(rewardedUnit);
    }
    return false;
}

// Readiness is not checked here, so callers ask IsAdReady first.
void SimulatedAdsService::ShowAd(AdType type) {
    sdk::ads::AdMediation* m = Mediation();
    if (!m) return;
    switch (type) {
        case AdType::Banner:
            // The banner is created on the first show and reused after that: a second call skips
            // the creation and shows the same unit again.
            if (!bannerCreated) m->CreateBanner(bannerUnit, sdk::ads::BannerPosition::BottomCenter);
            bannerCreated = true;
            m->ShowBanner(bannerUnit);
            break;
        case AdType::Interstitial: m->ShowInterstitial(interstitialUnit); break;
        case AdType::Rewarded: m->ShowRewardedAd(rewardedUnit); break;
    }
}

// A banner request does nothing, as banners are created when first shown.
void SimulatedAdsService::LoadAd(AdType type) {
    sdk::ads::AdMediation* m = Mediation();
    if (!m) return;
    if (type == AdType::Interstitial) m->LoadInterstitial(interstitialUnit);
    else if (type == AdType::Rewarded) m->LoadRewardedAd(rewardedUnit);
}

void RegisterSimulatedAdsService(const std::string& bannerUnit, const std::string& interstitialUnit,
                                 const std::string& rewardedUnit) {
    sdk::SimulatedSdks* sdks = sdk::SimulatedSdks::Current();
    // A service registered earlier wins, and then neither interface is registered below.
    if (!sdks || Game::ServiceLocator::TryGet<IAdsService>()) return;
    auto service = std::make_shared<SimulatedAdsService>(*sdks, bannerUnit, interstitialUnit, rewardedUnit);
    Game::ServiceLocator::SetService<IAdsService>(service);
    // The framework's reward code looks up its own interface. Both entries share one object, so an
    // ad shown through either raises events that listeners of both hear.
    Game::ServiceLocator::SetService<MorvaneFramework::IRewardedAdsService>(service);
}

}  // namespace DunroFramework
