#pragma once
// The game flow in world 0: a logic entity with the driver, the player's
// load and save and self-ending boot states, a save folder of its own, the engine
// log kept line by line, and recorders for the flow's commands.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "commands/records/GameFlowCommands.h"
#include "commands/records/UICommands.h"
#include "engine/base/Log.h"
#include "game/save/PlayerLoadSaveSystem.h"
#include "game/states/GamePhasesSystem.h"
#include "game/states/GameStateComponent.h"
#include "serialization/entities/SaveManager.h"
#include "support/GameTestKit.h"
#include "support/ScratchFolder.h"

namespace GameFlowTest {

using namespace ZEMTFramework;
using States = Commands::GameStateIdentifierMap;

inline std::string Name(int state) {
    const auto name = States::NameOf(state);
    return name.empty() ? std::to_string(state) : std::string(name);
}

// Hears the flow's commands as "T From>To", "S State", "E State", "L".
struct FlowRecorder : Core::BaseSystem,
                      Core::IReactGlobalCommand<Commands::TransitionGameStateCommand>,
                      Core::IReactGlobalCommand<Commands::StopGameStateGlobalCommand>,
                      Core::IReactGlobalCommand<Commands::EndGameStateCommand>,
                      Core::IReactGlobalCommand<Commands::PlayerWasLoadedCommand> {
    std::vector<std::string> heard;
    void InitSystem() override {}
    void CommandGlobalReact(const Commands::TransitionGameStateCommand& c) override {
        heard.push_back("T " + Name(c.From) + ">" + Name(c.To));
    }
    void CommandGlobalReact(const Commands::StopGameStateGlobalCommand& c) override {
        heard.push_back("S " + Name(c.GameState));
    }
    void CommandGlobalReact(const Commands::EndGameStateCommand& c) override {
        heard.push_back("E " + Name(c.GameState));
    }
    void CommandGlobalReact(const Commands::PlayerWasLoadedCommand&) override { heard.push_back("Loaded"); }
};

// A state system that writes what it does into `heard` ("enter X from Y",
// "exit X", "stop X") and optionally ends inside its entry.
struct ProbeState : Systems::BaseGameStateSystem {
    ProbeState(int served, bool endsOnEntry, std::vector<std::string>& log)
        : served(served), endsOnEntry(endsOnEntry), heard(log) {}
    int served;
    bool endsOnEntry;
    std::vector<std::string>& heard;
    int State() const override { return served; }
    void InitSystem() override {}
    void ProcessState(int from, int) override {
        heard.push_back("enter " + Name(served) + " from " + Name(from));
        if (endsOnEntry) EndState();
    }
    void OnExitState() override { heard.push_back("exit " + Name(served)); }
    void StopState() override { heard.push_back("stop " + Name(served)); }
};

// Ends on entry and adds its share to the loading bar as it leaves: the SDK
// boot states, whose real systems wait for their SDKs, and the service boot,
// whose real system lives with the app services.
struct SelfEndingState : Systems::BaseGameStateSystem {
    explicit SelfEndingState(int served) : served(served) {}
    int served;
    int State() const override { return served; }
    void InitSystem() override {}
    void ProcessState(int, int) override { EndState(); }
    void OnExitState() override {
        Core::EntityManager::Command(Commands::AddLoadingProgressCommand{.ProgressWeight = 1.f}, 0);
    }
};

class GameFlowFixture : public TestSupport::GameFixture {
protected:
    explicit GameFlowFixture(int worldCount = 1) : GameFixture(worldCount) {}

    void SetUp() override {
        GameFixture::SetUp();
        Engine::SaveManager::SetPersistentDataPath(folder.string());
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { engineLog.emplace_back(line); });
        recorder = std::make_shared<FlowRecorder>();
    }
    void TearDown() override {
        engine::Log::SetSink({});
        Engine::SaveManager::SetPersistentDataPath("");
        GameFixture::TearDown();
    }

    // The logic entity of world 0 with the driver, the player's load and the
    // boot stand-ins, plus `extra` systems; initialised, not yet started.
    Core::Entity* MakeLogic(std::vector<std::shared_ptr<Core::ISystem>> extra = {}) {
        logic = WorldAt(0)->GetEntityFromPool("GameLogic");
        driver = std::make_shared<Systems::GamePhasesSystem>();
        playerLoad = std::make_shared<Systems::PlayerLoadSaveSystem>();
        logic->AddZemtSystem(driver);
        logic->AddZemtSystem(playerLoad);
        // Kept here: an entity holds one system of a type.
        for (int state : {States::InitAdsSDKState, States::InitAnalyticsSDKState, States::LoadRemoteConfigState,
                          States::InitLegacyServicesState}) {
            sdkStates.push_back(std::make_shared<SelfEndingState>(state));
            logic->AddZemtSystem(sdkStates.back());
        }
        for (auto& s : extra) logic->AddZemtSystem(s);
        logic->AddZemtSystem(recorder);
        // First in line, so each hears a command before the real systems react.
        Listen(recorder.get());
        for (auto& s : sdkStates) ListenState(s.get());
        for (auto& s : extra)
            if (auto* probe = dynamic_cast<ProbeState*>(s.get())) ListenState(probe);
        logic->Init();
        return logic;
    }
    // Test types have no generated binder: their reactions join by hand.
    void Listen(FlowRecorder* r) {
        auto* w = WorldAt(0);
        w->AddGlobalReactCommand<Commands::TransitionGameStateCommand>(r);
        w->AddGlobalReactCommand<Commands::StopGameStateGlobalCommand>(r);
        w->AddGlobalReactCommand<Commands::EndGameStateCommand>(r);
        w->AddGlobalReactCommand<Commands::PlayerWasLoadedCommand>(r);
    }
    void ListenState(Systems::BaseGameStateSystem* s) {
        auto* w = WorldAt(0);
        w->AddGlobalReactCommand<Commands::TransitionGameStateCommand>(s);
        w->AddGlobalReactCommand<Commands::StopGameStateGlobalCommand>(s);
        w->AddGlobalReactCommand<Commands::ForceEndCurrentGameStateCommand>(s);
    }
    void Start() { WorldAt(0)->GetGlobalUpdateSystem()->Start(); }
    void Force(int state) {
        Core::EntityManager::Command(Commands::ForceGameStateTransitionGlobalCommand{.GameState = state}, 0);
    }
    const Components::GameStateComponent& State() const {
        return *WorldAt(0)->GetSingleComponent<Components::GameStateComponent>();
    }
    bool EngineLogged(const std::string& line) const {
        for (const auto& l : engineLog)
            if (l == line) return true;
        return false;
    }
    std::string SavePath() const { return (folder / "save.data").string(); }

    // Removed when the fixture goes, however the test ended.
    TestSupport::ScratchFolder scratch{"gameflow"};
    std::filesystem::path folder = scratch.path();
    std::vector<std::string> engineLog;
    std::shared_ptr<FlowRecorder> recorder;
    std::vector<std::shared_ptr<SelfEndingState>> sdkStates;
    std::shared_ptr<Systems::GamePhasesSystem> driver;
    std::shared_ptr<Systems::PlayerLoadSaveSystem> playerLoad;
    Core::Entity* logic = nullptr;
};

}  // namespace GameFlowTest
