/*
 * Turns ad events and the countdown screen into story lines. The shown and closed lines come from
 * service callbacks, while the countdown is polled each frame and compared with the frame before.
 */
#include "AdBreakStory.h"

#include "DunroFramework/services/AdsService.h"
#include "DunroFramework/services/InterstitialAdsManager.h"
#include "engine/ui/Text.h"
#include "game/services/ServiceLocator.h"

namespace game {

AdBreakStory::AdBreakStory(std::function<void(const std::string&)> tellLine) : tell(std::move(tellLine)) {}

AdBreakStory::~AdBreakStory() { Unsubscribe(); }

// The callbacks capture this, so they must be gone before the object is. The held shared pointer
// keeps the service alive until then.
void AdBreakStory::Unsubscribe() {
    if (!ads) return;
    ads->OnInterstitialShown.Unsubscribe(shownLink);
    ads->OnInterstitialClosed.Unsubscribe(closedLink);
    ads.reset();
}

void AdBreakStory::OnFrame() {
    if (!ads) {
        // The service is kept once found, so this subscribes once.
        if ((ads = Game::ServiceLocator::GetShared<DunroFramework::IAdsService>())) {
            shownLink = ads->OnInterstitialShown.Subscribe([this] {
                ++shown;
                tell("an interstitial ad is shown (" + std::to_string(shown) + ")");
            });
            closedLink = ads->OnInterstitialClosed.Subscribe([this] { tell("the interstitial ad is closed"); });
        }
    }
    DunroFramework::InterstitialAdsManager* manager = DunroFramework::InterstitialAdsManager::Instance();
    const bool active = manager && manager->IsCountdownActive();
    if (active) {
        const std::string text = manager->adsTimerText ? manager->adsTimerText->text() : "";
        if (!counting) tell("the ad-break countdown opens and the game pauses: " + text);
        else if (text != lastCountdown) tell("the ad-break countdown reads " + text);
        lastCountdown = text;
    } else if (counting && manager) {
        // The closing line needs the manager; if it has gone, counting drops to false silently.
        const std::string text = manager->adsTimerText ? manager->adsTimerText->text() : "";
        tell("the ad-break countdown ends: \"" + text + "\"");
    }
    // Set last, because the branches above compare against the previous frame.
    counting = active;
}

}  // namespace game
