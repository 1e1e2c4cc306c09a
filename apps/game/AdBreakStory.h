#pragma once
// The interstitials of a run, as story lines: the countdown screen that
// comes before one (each whole second it shows), the ad shown, and closed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/base/Event.h"

namespace DunroFramework {
class IAdsService;
}

namespace game {

class AdBreakStory {
public:
    explicit AdBreakStory(std::function<void(const std::string&)> tell);
    ~AdBreakStory();
    AdBreakStory(const AdBreakStory&) = delete;
    AdBreakStory& operator=(const AdBreakStory&) = delete;

    // Once a frame: finds the ads service when it comes, and reads the countdown.
    void OnFrame();
    int Shown() const { return shown; }

private:
    void Unsubscribe();
    std::function<void(const std::string&)> tell;
    std::shared_ptr<DunroFramework::IAdsService> ads;
    ZEMTFramework::Core::EventSubscription shownLink, closedLink;
    bool counting = false;
    std::string lastCountdown;
    int shown = 0;
};

}  // namespace game
