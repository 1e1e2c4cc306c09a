// Reward boosters run on game time: on for Duration seconds after their last
// activation, switched off by the first tick at or past the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/app/Application.h"
#include "engine/base/Time.h"
#include "engine/driver/Engine.h"
#include "game/data/RewardBoosters.h"

namespace {

using namespace Services::RewardBoosters;

// Counts its calls, standing in for a configured action so tests can tell how often a booster ran
// it.
struct Counter : Game::IServiceAction {
    void Invoke() override { ++count; }
    int count = 0;
};

// Writes a small booster configuration to a folder of its own, starts the service on it and moves
// game time by hand. The tests watch the "MoveSpeed" booster through its state, its two actions
// and its deactivation event.
class RewardBoostersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        folder = std::filesystem::path(ZEMT_BINARY_DIR) / ("boosters-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "StaticData");
        // The stream is a temporary, so the file is flushed and closed at the end of the
        // statement, before Init reads it. The null action and the second "MoveSpeed" entry are
        // there to be tolerated.
        std::ofstream(folder / "StaticData/RewardBoosters.json") << R"({"Boosters": [
            {"Id": "MoveSpeed", "CoolDown": 20, "Duration": 10, "EnableActions": ["on", null], "DisableActions": ["off"]},
            {"Id": "Shield", "CoolDown": 5, "Duration": 1, "EnableActions": [], "DisableActions": []},
            {"Id": "MoveSpeed", "CoolDown": 1, "Duration": 1}]})";
        engine::Application::SetContentPath(folder.string());
        Game::ServiceAssets assets;
        assets.action = [this](const std::string& key) -> std::shared_ptr<Game::IServiceAction> {
            return key == "on" ? on : key == "off" ? off : nullptr;
        };
        service = std::make_unique<RewardBoosterService>(assets);
        service->Init();
        // The pointer refers to a booster held by the service, so it is valid no longer than the
        // service is.
        booster = service->GetRewardedBooster(RewardedId::MoveSpeed);
        booster->OnDeactivate.Subscribe([this](RewardedId) { ++deactivations; });
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // Advances game time, then ticks the service.
    void Tick(float seconds) {
        engine.RunFrame(seconds);
        service->UpdateLocal();
    }
    engine::Engine engine;
    std::filesystem::path folder;
    std::shared_ptr<Counter> on = std::make_shared<Counter>(), off = std::make_shared<Counter>();
    std::unique_ptr<RewardBoosterService> service;
    RewardedBooster* booster = nullptr;
    int deactivations = 0;
};

TEST_F(RewardBoostersTest, ABoosterActivatedAt100TurnsOffOnTheFirstTickAtOrAfter110) {
    EXPECT_TRUE(booster->IsReady());
    EXPECT_EQ(booster->CoolDownRatio(), 0.f);
    Tick(100.f);
    booster->Activate();
    EXPECT_EQ(on->count, 1);
    Tick(9.75f);
    EXPECT_TRUE(booster->IsActive());
    // The ratio is the time since activation over the cool-down, 9.75 / 20 = 0.4875, and not over
    // the duration of 10.
    EXPECT_FLOAT_EQ(booster->CoolDownRatio(), 9.75f / 20.f);
    EXPECT_FALSE(booster->IsReady());
    // Both steps are exact in binary, so the clock reaches precisely 110 and the end itself counts
    // as over.
    Tick(0.25f);
    EXPECT_FALSE(booster->IsActive());
    EXPECT_EQ(off->count, 1);
    EXPECT_EQ(deactivations, 1);
    Tick(1.f);
    EXPECT_EQ(deactivations, 1);
}

TEST_F(RewardBoostersTest, ActivatingAgainRestartsTheDuration) {
    Tick(100.f);
    booster->Activate();
    Tick(5.f);
    // The second activation at 105 moves the end from 110 to 115: still on at 114.5, off at 115.
    // It is accepted during the cool-down and runs the enable action again.
    booster->Activate();
    Tick(9.5f);
    EXPECT_TRUE(booster->IsActive());
    Tick(0.5f);
    EXPECT_FALSE(booster->IsActive());
    EXPECT_EQ(on->count, 2);
}

TEST_F(RewardBoostersTest, APauseStopsGameTimeAndAResetTurnsOffSilently) {
    booster->Activate();
    engine::Time::SetTimeScale(0.f);
    // With a time scale of 0 these 60 seconds add nothing to game time, although the duration is
    // 10.
    Tick(60.f);
    EXPECT_TRUE(booster->IsActive());
    engine::Time::SetTimeScale(1.f);
    service->ResetAllRewardsTime();
    EXPECT_FALSE(booster->IsActive());
    EXPECT_EQ(booster->CoolDownRatio(), 0.f);
    EXPECT_TRUE(booster->IsReady());
    // Silent refers to the event: subscribers are not told, yet the disable action still runs once
    // to undo the effect.
    EXPECT_EQ(deactivations, 0);
    EXPECT_EQ(off->count, 1);
}

TEST_F(RewardBoostersTest, TheFirstEntryOfAnIdIsTheOneHandedOut) {
    // The configuration has no "Hint" entry, so callers get null and must check for it.
    EXPECT_EQ(service->GetRewardedBooster(RewardedId::Hint), nullptr);
    booster->Activate();
    Tick(1.f);
    EXPECT_TRUE(booster->IsActive());  // the first MoveSpeed entry lasts 10 s
}

TEST_F(RewardBoostersTest, ABoosterWithoutCoolDownShowsAFullBar) {
    // Built without the service, whose update does not reach it; Tick merely moves the clock here.
    // A cool-down of 0 cannot be divided by, so the ratio is given as 1. The booster is ready
    // although its 5 seconds are not over, because readiness follows the cool-down.
    RewardedBooster instant(RewardedBoosterData{RewardedId::Hint, 0.f, 5.f, {}, {}});
    instant.Activate();
    Tick(1.f);
    EXPECT_EQ(instant.CoolDownRatio(), 1.f);
    EXPECT_TRUE(instant.IsReady());
}

}  // namespace
