/*
 * Starts the online services in a detached task and records success in a flag that the initializer
 * polls. Missing services or a failed start are logged and leave the flag false.
 */
#include "MorvaneFramework/app/InitializeEngineServices.h"

#include <exception>
#include <utility>

#include "core/base/ZEMTDebug.h"
#include "engine/base/Cancellation.h"
#include "sdk/simulated/SimulatedSdks.h"

namespace MorvaneFramework {

using ZEMTFramework::Core::ZEMTDebug;

void InitializeEngineServices::Init() {
    ZEMTDebug::LogDebug("InitializeEngineServices: starting the online services", this);
    // Returns without waiting for the start. The task gets a handle and its own copy of the
    // environment name, so it does not depend on this object staying alive.
    Run(engine::Handle<InitializeEngineServices>(this), environment).Forget();
}

engine::Task<> InitializeEngineServices::Run(engine::Handle<InitializeEngineServices> self, std::string environment) {
    auto* sdks = sdk::SimulatedSdks::Current();
    if (!sdks) {
        ZEMTDebug::LogError("InitializeEngineServices: no online services to start");
        co_return;
    }
    sdk::online::InitializationOptions options;
    options.SetEnvironmentName(std::move(environment));
    // Named: g++ 12 frees a temporary awaited inside a try block too early.
    engine::Task<> start = sdks->onlineServices.InitializeAsync(options);
    try {
        co_await start;
        ZEMTDebug::Log("Unity Services initialized");
        // The object may have been destroyed during the wait, so the handle is tested before
        // writing.
        if (self) self->isInitialized = true;
    } catch (const engine::OperationCanceledException&) {
        // Cancellation is passed on and not logged as a failed start, which also skips the closing
        // message below.
        throw;
    } catch (const std::exception& e) {
        ZEMTDebug::LogError(std::string(e.what()));
    }
    ZEMTDebug::LogDebug("InitializeEngineServices: the start is over", self.Get());
}

}  // namespace MorvaneFramework
