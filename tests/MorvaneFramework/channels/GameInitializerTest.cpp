// The start-up walk of the game initializer.
#include <gtest/gtest.h>

#include "MorvaneFramework/channels/GameInitializer.h"
#include "MorvaneFramework/variables/EditorSaver.h"
#include "engine/driver/Engine.h"
#include "support/ScriptableTestKit.h"

namespace {

using namespace MorvaneFramework;

// Reports itself initialised `frames` updates after Init.
class SlowManager : public engine::Behaviour, public IInitializable {
public:
    // Updates still to pass after `Init`. At zero or below the manager counts as ready, so the
    // default of 0 means ready at once.
    int frames = 0;
    int inits = 0;
    void Init() override { ++inits; }
    bool IsInitialized() const override { return inits > 0 && frames <= 0; }
    void Update() override {
        // Counts down only once started, so updates that run while earlier entries are handled do
        // not shorten the wait.
        if (inits > 0) --frames;
    }
};

struct CountingAsset : InitializableSO {
    // Points to a counter owned by the test and must be set before `Init`, which writes through it
    // without a check.
    int* count;
    void Init() override { ++*count; }
};

class GameInitializerTest : public TestSupport::ScriptableFixture {};

// The entries are a manager that needs three updates, an object with nothing to initialize and a
// holder of assets. The walk has to wait for the first, pass over the second and still reach the
// third.
TEST_F(GameInitializerTest, RunsEveryEntryInOrderAndSkipsOneThatIsNotInitializable) {
    UseSaver<EditorSaver>();
    engine::Engine engine;
    auto* slow = engine::GameObject::Create("Slow")->AddComponent<SlowManager>();
    slow->frames = 3;
    engine::GameObject* plain = engine::GameObject::Create("Plain");
    int assetInits = 0;
    CountingAsset a;
    a.count = &assetInits;
    auto* soInit = engine::GameObject::Create("Assets")->AddComponent<SOInitializer>();
    // The null entry is skipped, while the asset listed twice is initialized twice, which gives
    // the count of 2.
    soInit->scriptableObjects = {&a, nullptr, &a};
    auto* init = engine::GameObject::Create("Initializer")->AddComponent<GameInitializer>();
    init->initializableObjectList = {slow->gameObject(), plain, soInit->gameObject()};

    for (int i = 0; i < 10 && !init->IsDone(); ++i) engine.RunFrame(1.f / 60.f);
    ASSERT_TRUE(init->IsDone());
    EXPECT_EQ(slow->inits, 1);
    EXPECT_EQ(assetInits, 2);
    EXPECT_TRUE(soInit->IsInitialized());
    // The line that ends `Slow` comes before the one that starts `Plain`, so the walk waits for
    // each entry before it moves on.
    const std::vector<std::string> expected = {
        "Initializer: Initialization Start: Slow",   "Initializer: Initialized: Slow",
        "Initializer: Initialization Start: Plain",  "Initializer: Initialization no found: Plain",
        "Initializer: Initialization Start: Assets", "Initializer: Initialized: Assets"};
    std::vector<std::string> walk;
    // Keeps only the walk's own lines, so other log output cannot disturb the comparison of order
    // and content.
    for (const auto& line : debug->lines)
        if (line.rfind("Initializer: ", 0) == 0) walk.push_back(line);
    EXPECT_EQ(walk, expected);
    EXPECT_TRUE(Logged("Loading"));  // the save was loaded first
}

TEST_F(GameInitializerTest, AnObjectDestroyedWhileItStartsIsPassedOver) {
    UseSaver<EditorSaver>();
    engine::Engine engine;
    auto* stuck = engine::GameObject::Create("Stuck")->AddComponent<SlowManager>();
    // Far more updates than the test runs, so the walk can only get past this object because it is
    // destroyed.
    stuck->frames = 1000;
    auto* next = engine::GameObject::Create("Next")->AddComponent<SlowManager>();
    auto* init = engine::GameObject::Create("Initializer")->AddComponent<GameInitializer>();
    init->initializableObjectList = {stuck->gameObject(), next->gameObject()};
    // Lets the walk begin before the object is taken away.
    engine.RunFrame(1.f / 60.f);
    engine::Object::Destroy(stuck->gameObject());
    for (int i = 0; i < 5 && !init->IsDone(); ++i) engine.RunFrame(1.f / 60.f);
    EXPECT_TRUE(init->IsDone());
    EXPECT_EQ(next->inits, 1);
    EXPECT_TRUE(Logged("an object was destroyed before it was initialized"));
}

}  // namespace

#include "MorvaneFramework/channels/SceneBindings.h"

namespace {

// A condition whose result the test can switch while the listener is running.
struct Answer : MorvaneFramework::ScriptableCondition {
    bool value = true;
    int asked = 0;
    bool Get() override {
        ++asked;
        return value;
    }
};

// Enabling checks once at time 0. Seven frames of 0.25 s reach 1.75 s, still under the cooldown of
// 2 s. The next three end at 2.0, 2.25 and 2.5 s and each one checks, so the count goes from 1 to
// 4: the gathered time is not reset after a check.
TEST(ConditionListenerTest, ChecksWhenEnabledThenEveryFrameOnceTheCooldownGathered) {
    engine::Engine engine;
    Answer answer;
    engine::GameObject* object = engine::GameObject::Create("Listener");
    // Kept inactive until the condition and the subscriber are set, because the first check
    // happens on activation.
    object->SetActive(false);
    auto* listener = object->AddComponent<MorvaneFramework::ConditionListener>();
    listener->condition = &answer;
    listener->refreshCooldown = 2.f;
    int trues = 0;
    listener->OnConditionTrue.Subscribe([&] { ++trues; });
    object->SetActive(true);
    EXPECT_EQ(trues, 1);
    for (int i = 0; i < 7; ++i) engine.RunFrame(0.25f);
    EXPECT_EQ(trues, 1);
    for (int i = 0; i < 3; ++i) engine.RunFrame(0.25f);
    EXPECT_EQ(trues, 4);

    answer.value = false;
    listener->disableIfFalse = true;
    engine.RunFrame(0.25f);
    // With `disableIfFalse` set, a false answer turns off the whole object and not only the
    // listener.
    EXPECT_FALSE(object->activeSelf());
}

}  // namespace

#include "MorvaneFramework/app/PerformanceManager.h"
#include "MorvaneFramework/variables/Variables.h"

namespace {

class PerformanceTest : public TestSupport::ScriptableFixture {};

// At 0.1 s a frame the average is 10 frames a second. That is below the critical limit of 15, so
// both messages must appear. The mobile flag is true, so the target is 30 and not 120.
TEST_F(PerformanceTest, AveragesOverUnpausedTimeAtGrowingIntervals) {
    using namespace MorvaneFramework;
    UseSaver<EditorSaver>();
    engine::Engine engine;
    auto& assets = ScriptableAssets::Current();
    auto* paused = assets.Add<BoolVariable>("IsGamePaused");
    auto* mobile = assets.Add<BoolVariable>("IsMobile");
    mobile->_defaultValue = true;
    auto* manager = engine::GameObject::Create("Performance")->AddComponent<PerformanceManager>();
    manager->pcTargetFPS = 120;
    manager->mobileTargetFPS = 30;
    manager->isMobile = mobile;
    manager->isGamePaused = paused;
    manager->sendFPSInfo = true;
    manager->logging = true;
    manager->criticalFPS = 15.f;
    manager->Init();
    EXPECT_EQ(manager->TargetFrameRate(), 30);
    // 10 s at 10 frames a second, 10 s paused, 10.25 s more at 10 a second.
    for (int i = 0; i < 100; ++i) engine.RunFrame(0.1f);
    paused->SetValue(true);
    for (int i = 0; i < 100; ++i) engine.RunFrame(0.1f);
    paused->SetValue(false);
    // Stops as soon as a report is logged, so the multiplier is read before a further report could
    // raise it. The 10 s spent paused are not part of the measured time.
    for (int i = 0; i < 104 && !Logged("[PERFORMANCE]"); ++i) engine.RunFrame(0.1f);
    EXPECT_TRUE(Logged("[PERFORMANCE] Sending Average FPS: 10"));
    EXPECT_TRUE(Logged("[PERFORMANCE] Sending Critical FPS: 10"));
    EXPECT_EQ(manager->_fpsWaitTimeMultiplier, 2);
}

}  // namespace
