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
#include <utility>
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

    explicit BootedGame(std::string scratchName = "booted") : scratchName(std::move(scratchName)) {}

    void SetUp() override {
        scratch.emplace(scratchName);
        folder = scratch->path();
        game = std::make_unique<engine::Engine>();
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
        boot.emplace(*game, DunroFramework::GameBootOptions{.data = std::string(ZEMT_SOURCE_DIR) + "/data",
                                                            .saveFolder = folder.string()});
        BeforeBoot();
        if (IsSkipped() || HasFatalFailure()) return;
        boot->Run();
        ASSERT_TRUE(RunUntil(Commands::GameStateIdentifierMap::MainMenuState, 300));
    }
    void TearDown() override {
        boot.reset();
        AfterScene();
        Game::ServiceLocator::Reset();
        game.reset();
        engine::Log::SetSink({});
        scratch.reset();
    }
    // Once the game and its boot are made, before the boot runs: where a kit
    // that shows the game opens its view (or skips the test).
    virtual void BeforeBoot() {}
    // At tear-down, once the scene has gone: the view that drew it goes.
    virtual void AfterScene() {}

    // A game that quits runs no more frames.
    void Frames(int n) {
        for (int i = 0; i < n && !game->isQuitting(); ++i) game->RunFrame(kStep);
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
    // How many log lines hold `text`.
    int Logged(const std::string& text) const {
        int count = 0;
        for (const auto& line : log) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    std::string scratchName;
    std::optional<ScratchFolder> scratch;
    std::filesystem::path folder;
    std::unique_ptr<engine::Engine> game;
    std::optional<DunroFramework::GameBoot> boot;
    std::vector<std::string> log;
};

}  // namespace TestSupport
