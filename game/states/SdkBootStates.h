#pragma once
// The boot states that start the outside SDKs and read the remote
// configuration. Each waits for its SDK, at most SdkBootTimeLimit seconds of
// game time: an SDK that fails to start must not hold the boot on the
// loading screen, so the game goes on without it.
#include <memory>

#include "core/base/Markers.h"
#include "engine/base/Cancellation.h"
#include "engine/base/Task.h"
#include "game/states/BaseGameStateSystem.h"
#include "game/states/SdkBootComponents.h"

namespace sdk::analytics {
struct AnalyticsApp;
}

namespace Systems {

inline constexpr float SdkBootTimeLimit = 10.f;

ZEMT_DOC(Doc::GameState, Doc::GameLogic, "game state that initialises the ads SDK")
ZEMT_SYSTEM
class InitAdsSDKStateSystem : public BaseGameStateSystem {
public:
    int State() const override { return Commands::GameStateIdentifierMap::InitAdsSDKState; }
    void InitSystem() override {}
    void ProcessState(int from, int to) override;
    void OnExitState() override;
    void Dispose() override;

private:
    engine::Task<> WaitForSdk(engine::CancellationToken token);
    std::unique_ptr<engine::CancellationTokenSource> waiting;
};

ZEMT_DOC(Doc::GameState, Doc::GameLogic, "game state that initialises the analytics SDKs")
ZEMT_SYSTEM
class InitAnalyticsSDKStateSystem : public BaseGameStateSystem {
public:
    int State() const override { return Commands::GameStateIdentifierMap::InitAnalyticsSDKState; }
    void InitSystem() override;
    void ProcessState(int from, int to) override;
    void OnExitState() override;
    void Dispose() override;

    engine::Task<> InitEngineServices();
    void InitFirebase();
    void InitGameAnalytics();

    // Kept once the SDK is ready.
    const sdk::analytics::AnalyticsApp* firebaseApp = nullptr;

private:
    engine::Task<> Enter(engine::CancellationToken token);
    engine::Task<> CheckDependencies(engine::CancellationToken token);
    std::unique_ptr<engine::CancellationTokenSource> waiting;
};

ZEMT_SYSTEM
class LoadRemoteConfigStateSystem : public BaseGameStateSystem {
public:
    ZEMT_REQUIRED std::shared_ptr<Components::LoadingRemoteConfigInfoComponent> LoadingRemoteConfigInfoComponent;

    int State() const override { return Commands::GameStateIdentifierMap::LoadRemoteConfigState; }
    void InitSystem() override {}
    void ProcessState(int from, int to) override;
    void OnExitState() override;
    void Dispose() override;

    std::unique_ptr<engine::CancellationTokenSource> cancellationTokenSource;

private:
    engine::Task<> Run(engine::CancellationToken token, std::shared_ptr<bool> disposed);
    engine::Task<> CheckReadiness(engine::CancellationToken token);
    engine::Task<> RunParsers(engine::CancellationToken token);
    // Set at disposal: a wait that ends afterwards leaves the system alone.
    std::shared_ptr<bool> disposed = std::make_shared<bool>(false);
};

}  // namespace Systems
