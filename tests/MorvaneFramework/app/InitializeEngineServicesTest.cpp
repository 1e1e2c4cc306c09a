// The scene object that starts the engine's online services for the game
// initializer: initialised once the start succeeds, logged and left
// uninitialised when it fails, and harmless when destroyed while it starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "MorvaneFramework/app/InitializeEngineServices.h"
#include "core/base/ZEMTDebug.h"
#include "engine/driver/Engine.h"
#include "sdk/simulated/SimulatedSdks.h"
#include "support/RecordingDebug.h"

namespace {

using MorvaneFramework::InitializeEngineServices;

class InitializeEngineServicesTest : public ::testing::Test {
protected:
    // A fresh recorder for each test keeps lines logged by an earlier one from satisfying
    // `Logged`.
    void SetUp() override {
        debug = std::make_shared<TestSupport::RecordingDebug>();
        ZEMTFramework::Core::ZEMTDebug::Init(debug);
    }
    // Members are destroyed in reverse order, so `game` would outlast `sdks` and `debug`. Clearing
    // the scene here removes the components while both still exist.
    void TearDown() override { game.scene().Clear(); }
    InitializeEngineServices* Make() {
        return engine::GameObject::Create("InitializeEngineServices")->AddComponent<InitializeEngineServices>();
    }
    void Frames(int n) { game.RunFrames(n, 1.f / 60.f); }
    // Matches a whole line exactly; a line that merely contains the text does not count.
    bool Logged(const std::string& line) const {
        return std::find(debug->lines.begin(), debug->lines.end(), line) != debug->lines.end();
    }

    engine::Engine game;
    sdk::SimulatedSdks sdks;
    std::shared_ptr<TestSupport::RecordingDebug> debug;
};

// One scripted start and what it must leave behind. On failure the scripted text itself is the
// line expected in the log.
struct EngineServicesStart {
    const char* failure;  // empty: the start succeeds
    bool initialized;
    const char* logged;
};

// Adds the parameter to the shared fixture in a class of its own, so the plain test below can use
// the base without one.
class InitializeEngineServicesStartTest : public InitializeEngineServicesTest,
                                          public ::testing::WithParamInterface<EngineServicesStart> {};

TEST_P(InitializeEngineServicesStartTest, IsInitializedOnlyAfterASuccessfulStartInItsEnvironment) {
    sdks.onlineServices.scriptedFailure = GetParam().failure;
    InitializeEngineServices* services = Make();
    EXPECT_EQ(services->environment, "production");
    // The environment is changed after the component exists but before Init. Finding "staging" at
    // the service shows that Init uses the field's value at that time, not the default it was
    // created with.
    services->environment = "staging";
    services->Init();
    EXPECT_FALSE(services->IsInitialized()) << "the start answers on a later frame";
    Frames(3);
    EXPECT_EQ(services->IsInitialized(), GetParam().initialized);
    EXPECT_EQ(sdks.onlineServices.environmentName(), "staging");
    EXPECT_TRUE(Logged(GetParam().logged));
}

INSTANTIATE_TEST_SUITE_P(Cases, InitializeEngineServicesStartTest,
                         ::testing::Values(EngineServicesStart{"", true, "Unity Services initialized"},
                                           EngineServicesStart{"No network", false, "No network"}));

TEST_F(InitializeEngineServicesTest, ADestroyedObjectIsLeftAloneWhenItsStartEnds) {
    InitializeEngineServices* services = Make();
    services->Init();
    // Destroyed after the start was requested and before its answer, which comes on a later frame.
    // `services` must not be used from here on, so the checks below look only at the service and
    // the log.
    engine::Object::Destroy(services->gameObject());
    Frames(3);
    // Destroying the object does not cancel the start: the service still reaches Initialized, and
    // the late answer only leaves a log line.
    EXPECT_EQ(sdks.onlineServices.state(), sdk::online::ServicesState::Initialized);
    EXPECT_TRUE(Logged("InitializeEngineServices: the start is over"));
}

}  // namespace
