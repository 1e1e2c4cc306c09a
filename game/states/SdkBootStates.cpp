/*
 * Runs three boot states that start the ads SDK, start the analytics SDKs and read the remote
 * configuration. ProcessState replaces the state's cancellation source and starts a coroutine
 * nobody awaits; that coroutine polls for readiness through WaitReadyOrTimeout, logs a failure and
 * calls EndState either way. OnExitState and Dispose cancel the source, so a coroutine must check
 * its token or flag after an await before touching the system again. Readiness arrives through the
 * default world: a single component for each SDK state, a request for the configuration. Loading
 * progress and analytics events go to world 0.
 */
#include "game/states/SdkBootStates.h"

#include <exception>
#include <string>
#include <vector>

#include "commands/CommandBus.h"
#include "commands/bus/RequestProvider.h"
#include "commands/bus/RequestWorld.h"
#include "commands/records/AdCommands.h"
#include "commands/records/AnalyticsCommands.h"
#include "commands/records/AnalyticsEventNames.h"
#include "commands/records/UICommands.h"
#include "core/base/ZEMTDebug.h"
#include "core/ecs/EntityManager.h"
#include "engine/base/Time.h"
#include "game/ads/AdsSdkComponents.h"
#include "game/ads/IConfigParserSystem.h"
#include "game/analytics/HeldAnalyticsEvents.h"
#include "sdk/simulated/SimulatedSdks.h"

namespace Systems {

using ZEMTFramework::Core::EntityManager;
using ZEMTFramework::Core::ZEMTDebug;

namespace {

// Held while world 0 has no sink yet: the state system initialises before
// the sinks' entity.
void Analytics(std::string_view name) {
    HeldAnalyticsEvents::Send(Commands::AnalyticsEventCommand{.EventName = std::string(name)}, 0);
}

// The ads and analytics states add their weight on exit, so a timeout still moves the loading bar;
// the configuration state adds it at the point where its outcome is known.
void AddProgress(float weight) {
    EntityManager::Command(Commands::AddLoadingProgressCommand{.ProgressWeight = weight}, 0);
}

// Done when `ready` holds or the time limit of game time has passed; true
// when it was `ready`.
engine::Task<bool> WaitReadyOrTimeout(std::function<bool()> ready, engine::CancellationToken token) {
    // The deadline is fixed once, when the wait starts: begun at game time 5 with the limit of 10,
    // it gives up at 15.
    const float deadline = engine::Time::time() + SdkBootTimeLimit;
    co_await engine::WaitUntil([&] { return ready() || engine::Time::time() >= deadline; }, token);
    // Asked once more after the wait, so an SDK that becomes ready on the very update the deadline
    // passes still counts as ready.
    co_return ready();
}

// A world without the tag component counts as not ready, so the wait then runs to its deadline.
bool FirebaseReady() {
    auto* tag = EntityManager::Default()->GetSingleComponent<Components::FirebaseReadyTagComponent>();
    return tag && tag->IsReady;
}

// The processor is looked up first, so the request is sent only when something in that world can
// answer it; until then the configuration counts as not ready.
bool RemoteConfigReady() {
    using Service = ZEMTFramework::Core::RequestProviderService<bool, Commands::RequestIsRemoteConfigReadyCommand>;
    auto* world = EntityManager::Default();
    return Service::HasProcessor(world->GetIndex()) &&
           world->Request<bool>(Commands::RequestIsRemoteConfigReadyCommand{});
}

// The old source is cancelled before it is replaced. A state entered twice would otherwise leave
// its first wait running, and that wait would end the state a second time.
void Restart(std::unique_ptr<engine::CancellationTokenSource>& source) {
    if (source) source->Cancel();
    source = std::make_unique<engine::CancellationTokenSource>();
}

// Does nothing on a null source, so exit followed by disposal may both call it.
void Drop(std::unique_ptr<engine::CancellationTokenSource>& source) {
    if (source) source->Cancel();
    source.reset();
}

}  // namespace

// ---- Ads SDK ----

void InitAdsSDKStateSystem::ProcessState(int, int) {
    // The source must exist before the coroutine starts, since the wait takes its token from it.
    Restart(waiting);
    EntityManager::Command(Commands::InitAdSDKCommand{}, 0);
    WaitForSdk(waiting->Token()).Forget();
}

// Here the mere presence of the ready component means ready; no flag inside it is read. A timeout
// is logged and the state ends all the same.
engine::Task<> InitAdsSDKStateSystem::WaitForSdk(engine::CancellationToken token) {
    // Cancellation (exit, disposal) unwinds before `this` is touched again.
    const bool ready = co_await WaitReadyOrTimeout(
        [] { return EntityManager::Default()->GetSingleComponent<Components::AdsSDKReadyTagComponent>() != nullptr; },
        token);
    if (!ready) ZEMTDebug::LogError("Ads SDK not ready in time.");
    EndState();
}

void InitAdsSDKStateSystem::OnExitState() {
    Drop(waiting);
    AddProgress(1.f);
}

// The wait is cancelled before the base class is disposed, so it can't call EndState on a disposed
// system.
void InitAdsSDKStateSystem::Dispose() {
    Drop(waiting);
    BaseGameStateSystem::Dispose();
}

// ---- Analytics SDKs ----

void InitAnalyticsSDKStateSystem::InitSystem() {
    Analytics(Commands::AnalyticsEventNames::EnterInitAnalyticsSDKStateSystem);
}

void InitAnalyticsSDKStateSystem::ProcessState(int, int) {
    Restart(waiting);
    Enter(waiting->Token()).Forget();
}

// Runs the start-up in order: the online services first, then the dependency check and the design
// events, then the wait for the tag that the check sets.
engine::Task<> InitAnalyticsSDKStateSystem::Enter(engine::CancellationToken token) {
    engine::Task<> services = InitEngineServices();
    co_await services;
    // InitEngineServices takes no token, so the state may have been left while it ran. Throwing
    // here keeps the two calls below from using a system that has exited or been disposed.
    token.ThrowIfCancellationRequested();
    InitFirebase();
    InitGameAnalytics();
    if (!co_await WaitReadyOrTimeout(FirebaseReady, token)) ZEMTDebug::LogError("Firebase not ready in time.");
    EndState();
}

// With no SDK instance it logs and returns normally, and the caller carries on with the next
// steps.
engine::Task<> InitAnalyticsSDKStateSystem::InitEngineServices() {
    auto* sdks = sdk::SimulatedSdks::Current();
    if (!sdks) {
        ZEMTDebug::LogError("Unity Services: no online services to start");
        co_return;
    }
    sdk::online::InitializationOptions options;
    options.SetEnvironmentName("production");
    engine::Task<> start = sdks->onlineServices.InitializeAsync(options);
    try {
        // A start that fails is logged and swallowed so that the boot continues; only a
        // cancellation is passed on, to unwind Enter. The options and the task are locals of the
        // coroutine and so outlive the await.
        co_await start;
        ZEMTDebug::Log("Unity Services initialized");
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& e) {
        ZEMTDebug::LogError(std::string(e.what()));
    }
}

// Starts the dependency check without awaiting it; its result reaches Enter only through the ready
// tag. Called outside a running state, when there is no source, the check gets an empty token.
void InitAnalyticsSDKStateSystem::InitFirebase() {
    auto* sdks = sdk::SimulatedSdks::Current();
    if (!sdks) return;
    sdks->parameterEvents.SetLogLevel(sdk::analytics::LogLevel::Debug);
    CheckDependencies(waiting ? waiting->Token() : engine::CancellationToken{}).Forget();
}

engine::Task<> InitAnalyticsSDKStateSystem::CheckDependencies(engine::CancellationToken token) {
    auto* sdks = sdk::SimulatedSdks::Current();
    engine::Task<sdk::analytics::DependencyStatus> check = sdks->parameterEvents.CheckAndFixDependenciesAsync();
    const auto status = co_await check;
    // Once the state has been left, a late result is dropped here, before the members are touched:
    // the app pointer and the tag keep their values.
    token.ThrowIfCancellationRequested();
    // Fetched again because the instance may have gone or been replaced during the await.
    sdks = sdk::SimulatedSdks::Current();
    if (!sdks) co_return;
    ZEMTDebug::Log(std::string("Dependency Status: ") + sdk::analytics::ToString(status));
    // On this path the tag stays false, so Enter waits until its deadline and then ends the state.
    if (status != sdk::analytics::DependencyStatus::Available) {
        ZEMTDebug::LogError(std::string("Could not resolve all Firebase dependencies: ") +
                            sdk::analytics::ToString(status));
        co_return;
    }
    firebaseApp = sdks->parameterEvents.DefaultInstance();
    sdks->parameterEvents.SetAnalyticsCollectionEnabled(true);
    ZEMTDebug::Log("Firebase is ready to use!");
    // Set last: whoever sees the tag true finds the app pointer stored and collection already
    // switched on.
    if (auto* tag = EntityManager::Default()->GetSingleComponent<Components::FirebaseReadyTagComponent>())
        tag->IsReady = true;
}

void InitAnalyticsSDKStateSystem::InitGameAnalytics() {
    auto* sdks = sdk::SimulatedSdks::Current();
    if (!sdks) return;
    // The design events are initialised before they are subscribed to the ads' impression data.
    sdks->designEvents.Initialize();
    sdks->designEvents.SubscribeToImpressionData(sdks->ads);
}

void InitAnalyticsSDKStateSystem::OnExitState() {
    Drop(waiting);
    AddProgress(1.f);
    Analytics(Commands::AnalyticsEventNames::ExitInitAnalyticsSDKStateSystem);
}

void InitAnalyticsSDKStateSystem::Dispose() {
    Drop(waiting);
    BaseGameStateSystem::Dispose();
}

// ---- Remote configuration ----

void LoadRemoteConfigStateSystem::ProcessState(int, int) {
    // A missing component counts as disabled. The state then ends at once with no coroutine, and
    // adds its progress here because this state's OnExitState adds none.
    if (!LoadingRemoteConfigInfoComponent || !LoadingRemoteConfigInfoComponent->Enable()) {
        AddProgress(1.f);
        EndState();
        return;
    }
    Restart(cancellationTokenSource);
    Run(cancellationTokenSource->Token(), disposed).Forget();
}

// Takes the disposed flag as a shared pointer by value, so the flag can still be read after the
// system is gone. An exception from the check is turned into a log line.
engine::Task<> LoadRemoteConfigStateSystem::Run(engine::CancellationToken token, std::shared_ptr<bool> disposed) {
    std::string error;
    // Awaited tasks are named: g++ 12 frees a temporary awaited inside a try
    // block before the coroutine resumes.
    engine::Task<> check = CheckReadiness(token);
    try {
        co_await check;
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (*disposed) co_return;
    if (!error.empty()) ZEMTDebug::LogError("Fetch was canceled. " + error);
    EndState();
}

engine::Task<> LoadRemoteConfigStateSystem::CheckReadiness(engine::CancellationToken token) {
    if (!co_await WaitReadyOrTimeout(RemoteConfigReady, token)) {
        ZEMTDebug::LogError("Remote Config not ready in time.");
        Analytics(Commands::AnalyticsEventNames::RemoteConfigFail);
        AddProgress(1.f);
        EndState();
        co_return;
    }
    Analytics(Commands::AnalyticsEventNames::RemoteConfigSuccess);
    ZEMTDebug::Log("Start load Remote Configs");
    engine::Task<> parsers = RunParsers(token);
    try {
        // A cancelled parse stops here as a warning, so Run sees a normal end; other exceptions
        // travel on to Run, which logs them as errors.
        co_await parsers;
    } catch (const engine::OperationCanceledException&) {
        ZEMTDebug::LogWarning("LoadingRemoteConfigs cancelled.");
    }
}

engine::Task<> LoadRemoteConfigStateSystem::RunParsers(engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    int totalSystems = 0;
    std::vector<engine::Task<>> parsing;
    parsing.reserve(16);
    // Copied: a parser may change the entity's systems.
    const auto systems = GetOwner()->GetSystems();
    for (const auto& system : systems) {
        // Parsers are found among the systems of this state's own entity by their interface; the
        // others are skipped.
        auto* parser = dynamic_cast<IConfigParserSystem*>(system.get());
        if (!parser) continue;
        totalSystems += 1;
        // The lambda captures nothing on purpose: the task and the number are parameters and so
        // live in the coroutine's frame, while captures would die with the temporary lambda at the
        // end of this statement.
        parsing.push_back([](engine::Task<> task, int total) -> engine::Task<> {
            co_await std::move(task);
            AddProgress(1.f / static_cast<float>(total));
        }(parser->ParseConfig(), totalSystems));
    }
    engine::Task<> all = engine::WhenAll(std::move(parsing));
    try {
        co_await all;
    } catch (const engine::OperationCanceledException&) {
        ZEMTDebug::LogError("Waiting parsing tasks was canceled.");
        // Passed on so that CheckReadiness can tell a cancelled parse from a finished one.
        throw;
    }
}

void LoadRemoteConfigStateSystem::OnExitState() {
    Drop(cancellationTokenSource);
    Analytics(Commands::AnalyticsEventNames::ExitLoadRemoteConfigState);
}

// The flag is raised before the cancel, so a Run that resumes because of the cancel already sees
// it and leaves the system alone.
void LoadRemoteConfigStateSystem::Dispose() {
    *disposed = true;
    Drop(cancellationTokenSource);
    BaseGameStateSystem::Dispose();
}

}  // namespace Systems
