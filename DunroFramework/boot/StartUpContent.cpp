/*
 * Maps the names of start-up components in the content to readers that fill them from JSON. Each
 * reader first refuses unknown fields, then sets plain values at once. Fields that name scriptable
 * assets wait until the object wakes, because the boot loads the asset catalogue after the
 * content. The two templates below do those late lookups through member pointers, so asset members
 * are not filled yet between reading and waking.
 */
#include "DunroFramework/boot/StartUpContent.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "DunroFramework/cases/AppSettings.h"
#include "DunroFramework/services/ApplicationSetter.h"
#include "DunroFramework/services/GameAnalyticService.h"
#include "DunroFramework/services/GameRoot.h"
#include "DunroFramework/services/InterstitialAdsManager.h"
#include "DunroFramework/services/TimerSaverTool.h"
#include "DunroFramework/windows/stack/WindowContent-inl.h"
#include "MorvaneFramework/app/InitializeEngineServices.h"
#include "MorvaneFramework/app/Localization.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/boot/ServiceAssetsFromScriptables.h"
#include "engine/ui/Text.h"
#include "game/services/DescriptionsContent.h"
#include "game/services/ServiceLocatorInitializer.h"

namespace DunroFramework {

namespace {

using MorvaneFramework::ScriptableAssets;

// Ties one JSON field to one pointer member: at wake the name is looked up in the catalogue as
// type A and the result is stored in the Owner. Both types are deduced from the member pointer, so
// passing `&TimerSaverToolKey::tool` is enough to choose the component and the asset class.
template <class Owner, class A>
void StartUpAsset(engine::GameObject& go, const nlohmann::json& j, const char* field, A* Owner::*member) {
    // Only the member pointer is captured. The component is fetched from the object handed to the
    // callback, as the lookup runs long after the reader has returned.
    Content::LinkAsset(go, j, field, [member](engine::GameObject& self, const std::string& name) {
        A* asset = ScriptableAssets::Current().Get<A>(name);
        // A failed lookup is stored too, so the member becomes null and does not keep an earlier
        // value. The false returned below is what gets the missing name logged.
        if (Owner* owner = self.GetComponent<Owner>()) owner->*member = asset;
        return asset != nullptr;
    });
}

// A list of asset names, each looked up when the object wakes; a name that is
// not there is logged and left out.
template <class Owner, class A>
void StartUpAssetList(engine::GameObject& go, const nlohmann::json& j, const char* field,
                      std::vector<A*> Owner::*member) {
    // An absent field leaves the list as it was, but a null or a single name is refused, even
    // though one name would be enough for StartUpAsset.
    if (!j.contains(field)) return;
    const nlohmann::json& names = j.at(field);
    if (!names.is_array()) throw std::runtime_error(std::string("field \"") + field + "\": expected a list of names");
    for (std::size_t i = 0; i < names.size(); ++i) {
        // LinkAsset takes its name from a field of an object, so each entry is wrapped in one of
        // its own. For "eventsToShowAd" with ["A", "B"], the first call sees {"eventsToShowAd":
        // "A"} and the second {"eventsToShowAd": "B"}.
        const nlohmann::json one = {{field, names[i]}};
        Content::LinkAsset(go, one, field, [member](engine::GameObject& self, const std::string& name) {
            A* asset = ScriptableAssets::Current().Get<A>(name);
            Owner* owner = self.GetComponent<Owner>();
            // Nulls are kept out, so code walking the list meets only assets that were found.
            // Entries are appended: a name given twice is stored twice, and the list can end up
            // shorter than the one in the content.
            if (owner && asset) (owner->*member).push_back(asset);
            return asset != nullptr;
        });
    }
}

// The reader mixes three kinds of work: plain values, a library that has to wait for the assets,
// and the steps installed on the component for analytics and ads.
void RegisterServiceLocatorInitializer() {
    Content::Register<Game::ServiceLocatorInitializer>(
        "ServiceLocatorInitializer",
        [](engine::GameObject& go, Game::ServiceLocatorInitializer& s, const nlohmann::json& j) {
            // A field added to this reader has to be listed here as well, or content that uses it
            // is refused as unknown.
            Content::Only(j, {"environment", "descriptionsFolder", "bannerUnit", "interstitialUnit", "rewardedUnit"});
            Content::Read(j, "environment", s.environment);
            // These names are passed on below unless the content replaces them.
            std::string bannerUnit = "banner", interstitialUnit = "interstitial", rewardedUnit = "rewarded";
            Content::Read(j, "bannerUnit", bannerUnit);
            Content::Read(j, "interstitialUnit", interstitialUnit);
            Content::Read(j, "rewardedUnit", rewardedUnit);
            // Read here only to see whether a folder is given. LinkAsset takes the same field
            // again from `j` and hands its value to the callback as `name`.
            std::string folder;
            Content::Read(j, "descriptionsFolder", folder);
            // The descriptions name scriptable assets, which are there once the object wakes.
            if (!folder.empty())
                Content::LinkAsset(go, j, "descriptionsFolder", [](engine::GameObject& self, const std::string& name) {
                    auto* initializer = self.GetComponent<Game::ServiceLocatorInitializer>();
                    // The library is built from the catalogue as it stands at wake; built while
                    // reading, it would miss the assets that are loaded later.
                    if (initializer)
                        initializer->descriptionsLibrary = Game::DescriptionsContent::Load(
                            MorvaneFramework::ServiceAssetsFrom(ScriptableAssets::Current()), name);
                    // The value is a folder and not an asset name, so there is no lookup to report
                    // as failed.
                    return true;
                });
            // Has to follow the three reads above; any earlier and it would get the starting names
            // instead of those from the content.
            InstallAnalyticsAndAdsSteps(s, bannerUnit, interstitialUnit, rewardedUnit);
            // The boot state makes the game's factory, before any level asks
            // for it; a second one here would never be reached.
            s.createGameFactory = [] {};
        });
}

// Registers the ads manager, the component that triggers ads on a period, and the ads screen. The
// manager and the screen accept the same text and rewards fields, and each fills its own members
// from its own JSON.
void RegisterInterstitialAds() {
    Content::Register<InterstitialAdsManager>(
        "InterstitialAdsManager", [](engine::GameObject& go, InterstitialAdsManager& m, const nlohmann::json& j) {
            Content::Only(j, {"coinsReward", "adsCooldown", "loadingAdTerm", "timerDuration", "onAdRequestWithBonus",
                              "onAdRequestNoBonus", "onInterAdShowed", "onAdRequestNoScreenTimer", "eventsToShowAd",
                              "coinsAmount", "adsTimerScreen", "adsTimerText", "coinsRewardCountText", "rewardsRoot"});
            // The numbers and the term are set on `m` right away, while the events and the coins
            // variable below stay unset until the object wakes.
            Content::Read(j, "coinsReward", m.coinsReward);
            Content::Read(j, "adsCooldown", m.adsCooldown);
            Content::Read(j, "loadingAdTerm", m.loadingAdTerm);
            Content::Read(j, "timerDuration", m.timerDuration);
            StartUpAsset(go, j, "onAdRequestWithBonus", &InterstitialAdsManager::onAdRequestWithBonus);
            StartUpAsset(go, j, "onAdRequestNoBonus", &InterstitialAdsManager::onAdRequestNoBonus);
            StartUpAsset(go, j, "onInterAdShowed", &InterstitialAdsManager::onInterAdShowed);
            StartUpAsset(go, j, "onAdRequestNoScreenTimer", &InterstitialAdsManager::onAdRequestNoScreenTimer);
            // The one field of the manager that takes a list of asset names; the other asset
            // fields take a single name.
            StartUpAssetList(go, j, "eventsToShowAd", &InterstitialAdsManager::eventsToShowAd);
            StartUpAsset(go, j, "coinsAmount", &InterstitialAdsManager::coinsAmount);
            Content::LinkTo(go, j, "adsTimerScreen", &InterstitialAdsManager::adsTimerScreen);
            Content::LinkTo(go, j, "adsTimerText", &InterstitialAdsManager::adsTimerText);
            Content::LinkTo(go, j, "coinsRewardCountText", &InterstitialAdsManager::coinsRewardCountText);
            Content::LinkTo(go, j, "rewardsRoot", &InterstitialAdsManager::rewardsRoot);
        });
    Content::Register<InterstitialAdsAutoTriggerer>("InterstitialAdsAutoTriggerer", [](engine::GameObject& go,
                                                                                       InterstitialAdsAutoTriggerer& t,
                                                                                       const nlohmann::json& j) {
        Content::Only(j, {"triggerAdsEveryNSeconds", "adTriggerLockers", "adTriggerEventChannel", "cooldownAtStart"});
        Content::Read(j, "triggerAdsEveryNSeconds", t.triggerAdsEveryNSeconds);
        Content::Read(j, "cooldownAtStart", t.cooldownAtStart);
        // A locker whose name is not found is left out, so the component works with the remaining
        // ones and has no null entry to skip.
        StartUpAssetList(go, j, "adTriggerLockers", &InterstitialAdsAutoTriggerer::adTriggerLockers);
        StartUpAsset(go, j, "adTriggerEventChannel", &InterstitialAdsAutoTriggerer::adTriggerEventChannel);
    });
    // The component parameter is unnamed because nothing is set on it directly: its three members
    // are filled through links.
    Content::Register<InterstitialAdsScreen>(
        "InterstitialAdsScreen", [](engine::GameObject& go, InterstitialAdsScreen&, const nlohmann::json& j) {
            Content::Only(j, {"adsTimerText", "coinsRewardCountText", "rewardsRoot"});
            Content::LinkTo(go, j, "adsTimerText", &InterstitialAdsScreen::adsTimerText);
            Content::LinkTo(go, j, "coinsRewardCountText", &InterstitialAdsScreen::coinsRewardCountText);
            Content::LinkTo(go, j, "rewardsRoot", &InterstitialAdsScreen::rewardsRoot);
        });
}

// The root reads its own descriptions folder when it wakes; the tool's key
// names a key as the on-screen buttons do ("F2").
void RegisterRootAndTimerToolKey() {
    using LegacyMirlo::Scripts::GameRoot;
    Content::Register<GameRoot>("GameRoot", [](engine::GameObject& go, GameRoot&, const nlohmann::json& j) {
        Content::Only(j, {"descriptionsFolder"});
        // As with the initializer above, the value is a folder, and the library can be loaded only
        // once the assets are there. The root gets it in a new shared object, so others can hold
        // on to the library too.
        Content::LinkAsset(go, j, "descriptionsFolder", [](engine::GameObject& self, const std::string& folder) {
            auto* root = self.GetComponent<GameRoot>();
            if (root)
                root->descriptionsLibraryContainer =
                    std::make_shared<Game::DescriptionsLibrary>(Game::DescriptionsContent::Load(
                        MorvaneFramework::ServiceAssetsFrom(ScriptableAssets::Current()), folder));
            return true;
        });
    });
    Content::Register<TimerSaverToolKey>("TimerSaverToolKey",
                                         [](engine::GameObject& go, TimerSaverToolKey& k, const nlohmann::json& j) {
                                             Content::Only(j, {"tool", "key"});
                                             std::string key;
                                             Content::Read(j, "key", key);
                                             // An empty or absent name leaves the component's own
                                             // default key in place.
                                             if (!key.empty()) {
                                                 k.key = engine::KeyFromName(key);
                                                 // KeyFromName answers None for a name it does not
                                                 // know. Throwing here shows a misspelt key when the
                                                 // content is read, instead of leaving a tool that no
                                                 // key opens.
                                                 if (k.key == engine::Key::None)
                                                     throw std::runtime_error("field \"key\": no key \"" + key + "\"");
                                             }
                                             StartUpAsset(go, j, "tool", &TimerSaverToolKey::tool);
                                         });
}

}  // namespace

// Has to run before any content that names these components is loaded; the boot gets here through
// RegisterGameContentTypes, ahead of its content load.
void RegisterStartUpContent() {
    // Takes no settings: with an empty list, any field besides "type" is an error.
    Content::Register<ApplicationSetter>("ApplicationSetter", [](engine::GameObject&, ApplicationSetter&,
                                                                 const nlohmann::json& j) { Content::Only(j, {}); });
    Content::Register<EnvironmentSetter>(
        "EnvironmentSetter", [](engine::GameObject& go, EnvironmentSetter&, const nlohmann::json& j) {
            Content::Only(j, {"isMobile", "localizationData"});
            // Both fields are asset names, so even "isMobile" expects the name of an asset and not
            // true or false.
            StartUpAsset(go, j, "isMobile", &EnvironmentSetter::isMobile);
            StartUpAsset(go, j, "localizationData", &EnvironmentSetter::localizationData);
        });
    Content::Register<MorvaneFramework::InitializeEngineServices>(
        "InitializeEngineServices",
        [](engine::GameObject&, MorvaneFramework::InitializeEngineServices& s, const nlohmann::json& j) {
            Content::Only(j, {"environment"});
            // Set at once, since it is a plain value. The service locator's initializer has an
            // "environment" field of its own, and neither reader copies it to the other, so
            // content has to give it to both.
            Content::Read(j, "environment", s.environment);
        });
    RegisterServiceLocatorInitializer();
    RegisterInterstitialAds();
    RegisterRootAndTimerToolKey();
}

}  // namespace DunroFramework
