#pragma once
// The bundled game as the executable boots it on data/, in process, with a
// save folder of its own per test: the main scene, its start-up set-up, the
// simulated SDKs and the session, run frame by frame to the main menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "DunroFramework/boot/GameBoot.h"
#include "commands/records/GameStateIdentifierMap.h"
#include "core/ecs/EntityManager.h"
#include "core/ecs/World.h"
#include "engine/base/Log.h"
#include "engine/driver/Engine.h"
#include "game/services/ServiceLocator.h"
#include "game/states/GameStateComponent.h"
#include "support/ScratchFolder.h"

namespace TestSupport {

class BootedGame : public ::testing::Test {
protected:
    static constexpr float kStep = 1.f / 60.f;

    void SetUp() override {
        scratch.emplace("booted");
        folder = scratch->path();
        game = std::make_unique<engine::Engine>();
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
        boot.emplace(*game, DunroFramework::GameBootOptions{.data = std::string(ZEMT_SOURCE_DIR) + "/data",
                                                            .saveFolder = folder.string()});
        boot->Run();
        ASSERT_TRUE(RunUntil(Commands::GameStateIdentifierMap::MainMenuState, 300));
    }
    void TearDown() override {
        boot.reset();
        Game::ServiceLocator::Reset();
        game.reset();
        engine::Log::SetSink({});
        scratch.reset();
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

    std::optional<ScratchFolder> scratch;
    std::filesystem::path folder;
    std::unique_ptr<engine::Engine> game;
    std::optional<DunroFramework::GameBoot> boot;
    std::vector<std::string> log;
};

}  // namespace TestSupport
