/*
 * Runs the set-up as one coroutine whose steps follow in a fixed order. The descriptions library
 * is indexed before the locks are looked up in it, and the update service is fetched before the
 * locks are queued on it. An exception that reaches the outer handlers leaves isInitialized false,
 * while services registered before it stay in the locator.
 */
#include "game/services/ServiceLocatorInitializer.h"

#include <exception>

#include "core/base/DebugDispatcher.h"
#include "game/services/LockServices.h"
#include "game/services/ServiceLocator.h"
#include "game/services/UpdateService.h"

namespace Game {

using SelmFrameWork::Engine::Debug::DebugDispatcher;

std::string ServiceLocatorInitializer::SenderName() const {
    return gameObject()->name() + " (ServiceLocatorInitializer)";
}

void ServiceLocatorInitializer::Init() {
    // The routine runs on by itself; its task frees itself when done.
    Run().Forget();
}

engine::Task<> ServiceLocatorInitializer::InitEngineServices() {
    if (initEngineServices) co_await initEngineServices(environment);
}

engine::Task<> ServiceLocatorInitializer::Run() {
    const std::string sender = SenderName();
    try {
        descriptionsLibrary.Init();
        // A try of its own, so that the locks and the other local services are still created when
        // the engine services fail to start.
        try {
            co_await InitEngineServices();
            DebugDispatcher::Log("Engine Services initialized", sender);
        } catch (const std::exception& e) {
            DebugDispatcher::LogError(e.what(), sender);
        }
        // Get throws when no update service is registered, which ends the routine before
        // analytics, the factory and the locks.
        IUpdateService& updateService = ServiceLocator::Get<IUpdateService>();

        if (createAnalyticsService) {
            createAnalyticsService();
            DebugDispatcher::Log("GameAnalyticService initialized", sender);
        } else {
            DebugDispatcher::LogWarning("no analytics service to create", sender);
        }
        if (connectAdImpressions) connectAdImpressions();
        if (createGameFactory) createGameFactory();
        else DebugDispatcher::LogWarning("no game factory to create", sender);

        std::shared_ptr<MoveLockService> moveLock =
            descriptionsLibrary.GetMoveLockServiceDescription(MoveLockServiceId)->GetService();
        // Registration is queued: the lock can be found in the locator at once but is first ticked
        // on the update service's next tick.
        updateService.RegisterObject(moveLock);
        ServiceLocator::SetService<MoveLockService>(moveLock);

        std::shared_ptr<CameraLockService> cameraLock =
            descriptionsLibrary.GetCameraLockServiceDescription(CameraLockServiceId)->GetService();
        updateService.RegisterObject(cameraLock);
        ServiceLocator::SetService<CameraLockService>(cameraLock);

        // Also reached after a failed engine services start, so true does not prove that those are
        // running.
        isInitialized = true;
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& e) {
        // The routine ends here: later services are not created and nothing is retried.
        DebugDispatcher::LogError(std::string("routine failed: ") + e.what(), sender);
    }
}

}  // namespace Game
