#pragma once
// The scene-driven way to set up a handful of services, run by the scene's
// initializer: index its own descriptions library, start the engine's online
// services, create the analytics service and the game factory, and build
// the move and camera locks (registered under their classes and ticked by
// the update service, which must be in the locator already). Init starts
// the routine and returns; IsInitialized turns true at its end. A failing
// step is logged and ends the routine; a failing online start is logged and
// the routine goes on.
//
// The analytics service, the ads hook-up and the game factory belong to
// higher subsystems, which set the step hooks; a step without its hook is
// passed over with a warning.
#include <functional>
#include <string>

#include "engine/base/Task.h"
#include "engine/scene/GameObject.h"
#include "game/services/DescriptionsLibrary.h"
#include "game/services/Initializable.h"

namespace Game {

class ServiceLocatorInitializer : public engine::Behaviour, public IInitializable {
public:
    static constexpr int MoveLockServiceId = -988081744;
    static constexpr int CameraLockServiceId = -1783357531;

    std::string environment = "production";
    DescriptionsLibrary descriptionsLibrary;

    // Starts the online services for an environment; throws (or its task
    // fails) when they cannot start. None: they count as started.
    std::function<engine::Task<>(const std::string& environment)> initEngineServices;
    // Creates the analytics service and registers it under its class.
    std::function<void()> createAnalyticsService;
    // Connects the ads service's impression data to analytics, when one is registered.
    std::function<void()> connectAdImpressions;
    // Creates, initialises and registers the game factory.
    std::function<void()> createGameFactory;

    void Init() override;
    bool IsInitialized() const override { return isInitialized; }

    engine::Task<> InitEngineServices();

private:
    engine::Task<> Run();
    std::string SenderName() const;
    bool isInitialized = false;
};

}  // namespace Game
