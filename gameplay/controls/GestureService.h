#pragma once
// Watches the touch screen for the two-finger twist and tells its
// listeners, unless a registered filter rejects the gesture. A twist is
// reported in every frame in which the fingers' distance differs from the
// reference by more than the threshold.
#include <vector>

#include "core/base/Event.h"
#include "game/input/Gestures.h"
#include "game/services/UpdateService.h"

namespace Gameplay {

class GestureService final : public Game::IGestureService, public Game::IServiceUpdatable {
public:
    explicit GestureService(float twistThreshold);

    ZEMTFramework::Core::EventSubscription SubscribeTwistGesture(
        std::function<void(const Game::Gesture&)> listener) override;
    void UnsubscribeTwistGesture(ZEMTFramework::Core::EventSubscription subscription) override;
    void RegisterFilter(Game::IGestureFilter* filter) override;
    void UnRegisterFilter(Game::IGestureFilter* filter) override;

    void UpdateLocal() override { DetectTwist(); }
    bool IsAlive() const override { return true; }
    float TwistThreshold() const { return twistThreshold; }

private:
    void DetectTwist();
    void DetectGesture(const Game::Gesture& gesture);

    ZEMTFramework::Core::Event<const Game::Gesture&> OnTwistGestureDetected;
    float twistThreshold = 10.f;
    std::vector<Game::IGestureFilter*> filters;
};

}  // namespace Gameplay
