#pragma once
// The game's boot on a content folder, as the executable, the tests and the
// benchmarks run it: the content, the scriptable assets, the simulated SDKs,
// the scene, its start-up set-up, the session and the platform's Back. Its end puts the
// process-wide stores back, so a next boot starts clean.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "DunroFramework/boot/BackKey.h"
#include "DunroFramework/services/GameSession.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/Fwd.h"
#include "sdk/simulated/SimulatedSdks.h"

namespace DunroFramework {

struct GameBootOptions {
    std::string data = "data";
    std::string sceneKey = "Main";
    // Empty: the application's own persistent data folder.
    std::string saveFolder;
    // Seeds the random source and the own generators, so a run repeats.
    std::optional<std::uint32_t> seed;
};

class GameBoot {
public:
    // Points the application at the content and save folders; nothing loads yet.
    GameBoot(engine::Engine& engine, GameBootOptions options);
    ~GameBoot();
    GameBoot(const GameBoot&) = delete;
    GameBoot& operator=(const GameBoot&) = delete;

    // The boot's steps, in order. A wrong content file (the SDK settings
    // among them) throws a ContentError naming the file and the field.
    void Run();

    GameSession& session() { return *session_; }
    ZEMTFramework::Engine::ContentStore content;
    sdk::SimulatedSdks sdks;

private:
    void RemoveStaleSaves();
    void RequireScene();
    void ConfigureSdks();
    void SeedRandom();
    void StartScriptableSetup();

    engine::Engine& engine_;
    GameBootOptions options_;
    std::optional<GameSession> session_;
    std::unique_ptr<BackKey> backKey_;
};

}  // namespace DunroFramework
