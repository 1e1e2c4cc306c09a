#pragma once
// The bundled game as the executable boots it on data/, in process, with a
// save folder of its own per test: the main scene, its start-up set-up, the
// simulated SDKs and the session, run frame by frame to the main menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "DunroFramework/boot/DunroTypes.h"
#include "DunroFramework/boot/GameContentTypes.h"
#include "DunroFramework/boot/QuestsContent.h"
#include "DunroFramework/services/GameSession.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/boot/ScriptableBoot.h"
#include "MorvaneFramework/variables/GlobalData.h"
#include "commands/records/GameStateIdentifierMap.h"
#include "core/bridge/BaseGameController.h"
#include "core/bridge/EntityContainerContent.h"
#include "core/ecs/EntityManager.h"
#include "core/ecs/World.h"
#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Layers.h"
#include "game/save/ILegacySave.h"
#include "game/services/ServiceLocator.h"
#include "game/states/GameStateComponent.h"
#include "sdk/simulated/SimulatedSdks.h"
#include "strategies/runners/StrategyLibrary.h"

namespace TestSupport {

struct BootedGameStores : Game::ILegacySave {
    void Load() override { MorvaneFramework::GlobalData::Instance(); }
};

class BootedGame : public ::testing::Test {
protected:
    static constexpr float kStep = 1.f / 60.f;

    void SetUp() override {
        // A parameterised test's name holds a '/': flattened, the folder is
        // one level deep and removing it leaves no parent behind.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        folder = std::filesystem::temp_directory_path() / ("zemt-booted-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const std::string data = std::string(ZEMT_SOURCE_DIR) + "/data";
        game = std::make_unique<engine::Engine>();
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
        engine::Application::SetContentPath(data);
        engine::Application::SetPersistentDataPath(folder.string());
        engine::Layers::SetName(8, "CharacterPreview");
        DunroFramework::RegisterGameContentTypes();
        Strategies::StrategyLibrary::Current().EnsureLoaded();
        content.Load();
        DunroFramework::RegisterDunroTypes();
        MorvaneFramework::ScriptableAssets::Current().Load();
        DunroFramework::LoadQuestsHolders(content, game->assets());
        content.RegisterAssets(game->assets());
        std::ifstream in(data + "/Sdk/SimulatedSdks.json");
        std::stringstream settings;
        settings << in.rdbuf();
        sdks.Configure(settings.str(), data, folder.string());
        ZEMTFramework::Core::BaseGameController::ConfigureExecutionOrder();
        Game::ServiceLocator::SetService<Game::ILegacySave>(std::make_shared<BootedGameStores>());
        content.BuildScene("Main", game->scene());
        MorvaneFramework::ScriptableBootSetup::Start(MorvaneFramework::ScriptableAssets::Current());
        session.emplace(*game);
        ASSERT_TRUE(RunUntil(Commands::GameStateIdentifierMap::MainMenuState, 300));
    }
    void TearDown() override {
        session.reset();
        game->scene().Clear();
        MorvaneFramework::GlobalData::Reset();
        MorvaneFramework::ScriptableAssets::Reset();
        Strategies::StrategyLibrary::Reset();
        Game::ServiceLocator::Reset();
        game.reset();
        engine::Log::SetSink({});
        std::filesystem::remove_all(folder);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) game->RunFrame(kStep);
    }
    int State() const {
        auto* world = ZEMTFramework::Core::EntityManager::Default();
        auto* state = world ? world->GetSingleComponent<Components::GameStateComponent>() : nullptr;
        return state ? state->CurrentState : 0;
    }
    // Frame by frame until `state` is current, at most `frames` frames.
    bool RunUntil(int state, int frames) {
        for (int i = 0; i < frames && State() != state; ++i) Frames(1);
        return State() == state;
    }
    bool Logged(const std::string& text) const {
        for (const auto& line : log)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path folder;
    std::unique_ptr<engine::Engine> game;
    ZEMTFramework::Engine::ContentStore content;
    sdk::SimulatedSdks sdks;
    std::optional<DunroFramework::GameSession> session;
    std::vector<std::string> log;
};

}  // namespace TestSupport
