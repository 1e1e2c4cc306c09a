#pragma once
// How the simulated ad network behaves: whether it starts, how long loads
// take, and the outcome of each load and show in turn. Tests set it field by
// field; the game reads it from its settings file.
#include <deque>
#include <string>
#include <string_view>

namespace sdk::ads {

struct LoadOutcome {
    bool succeeds = true;
    std::string error = "No fill";
};

enum class ShowOutcome {
    Completed,   // shown to the end (a rewarded ad grants its reward)
    Skipped,     // shown and closed early (no reward)
    FailsToShow  // the display fails
};

struct AdScript {
    bool initSucceeds = true;
    int initFrames = 1;  // frames before the initialised callback
    int loadFrames = 1;  // frames before a load answers
    int showFrames = 1;  // frames an ad stays on screen
    bool tablet = false;
    std::string networkName = "SimulatedNetwork";
    double revenue = 0.001;              // per impression
    bool impressionInfoMissing = false;  // revenue reports without ad information

    // Consumed one per load or show, in order; once empty every load
    // succeeds and every show completes.
    std::deque<LoadOutcome> bannerLoads, interstitialLoads, rewardedLoads;
    std::deque<ShowOutcome> interstitialShows, rewardedShows;

    // Reads the object {"initSucceeds", "initFrames", "loadFrames", "showFrames",
    // "tablet", "networkName", "revenue", "impressionInfoMissing",
    // "interstitialLoads": [true, "error text", ...], "rewardedLoads", "bannerLoads",
    // "interstitialShows": ["Completed", "Skipped", "FailsToShow"], "rewardedShows"};
    // every key is optional. Throws std::invalid_argument naming the bad key.
    static AdScript FromJson(std::string_view jsonText);
};

}  // namespace sdk::ads
