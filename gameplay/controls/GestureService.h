#pragma once
// Watches the touch screen for the two-finger twist and tells its
// listeners, unless a registered filter rejects the gesture. A twist is
// reported in every frame in which the fingers' distance differs from the
// reference by more than the threshold.
#include <memory>
#include <vector>

#include "core/base/Event.h"
#include "game/input/Gestures.h"
#include "game/services/ServiceDescriptions.h"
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

// The designer's settings of the gesture service.
class GestureServiceDescription final : public Game::ServiceDescriptionRecord, public Game::IGestureServiceDescription {
public:
    std::shared_ptr<Game::IGestureService> GetService() const override { return MakeService(); }
    // The service as its own class, for the registries that want it so.
    std::shared_ptr<GestureService> MakeService() const { return std::make_shared<GestureService>(twistThreshold); }

    // Pixels the fingers' distance must change by to count as a twist.
    float twistThreshold = 15.f;
};

}  // namespace Gameplay
