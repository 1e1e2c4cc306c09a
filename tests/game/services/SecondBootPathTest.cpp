// The scene-driven service initializer: its locks land under their classes
// and are ticked by the update service already in the locator; a failing
// online start is logged and the routine goes on; without an update service
// it stops before building anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/driver/Engine.h"
#include "game/services/LockServices.h"
#include "game/services/ServiceLocator.h"
#include "game/services/ServiceLocatorInitializer.h"
#include "game/services/UpdateLocalServiceMonoComponent.h"

namespace {

using namespace Game;

// Boots the lock services from description records and checks how far the start routine gets when
// a step fails or the update service is absent. The fixture puts the update host and the
// initializer on one scene object, fills the descriptions and counts the calls of two creation
// hooks. For a full boot the host's Init must run before the initializer's, because the routine
// needs an update service in the locator. Frames then carry the routine forward and tick the locks
// it built.
template <typename Record, typename Container, typename Field>
std::shared_ptr<Description> Lock(const char* identifier, Field field, std::shared_ptr<SettingValue<bool>> variable) {
    auto record = std::make_shared<Record>();
    record->serviceIdentifier = std::make_shared<ServiceIdentifier>(identifier);
    (*record).*field = variable;
    return std::make_shared<Container>(record);
}

class SecondBootPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so teardown has to replace it before the fixture is
        // destroyed.
        engine::Log::SetSink([this](engine::LogLevel, std::string_view text) { log.emplace_back(text); });
        auto* root = engine::GameObject::Create("Services");
        host = root->AddComponent<UpdateLocalServiceMonoComponent>();
        initializer = root->AddComponent<ServiceLocatorInitializer>();
        // Each description gets the fixture's own setting, so a test reads a lock's result there
        // without asking the service.
        initializer->descriptionsLibrary.Descriptions = {
            Lock<MoveLockServiceDescription, MoveLockServiceDescriptionContainer>(
                "MoveLockService", &MoveLockServiceDescription::playerMoveLocked, moveLocked),
            Lock<CameraLockServiceDescription, CameraLockServiceDescriptionContainer>(
                "CameraLockService", &CameraLockServiceDescription::playerPlayerCameraLocked, cameraLocked)};
        // The counters show whether the routine reached its creation steps.
        initializer->createAnalyticsService = [this] { ++analytics; };
        initializer->createGameFactory = [this] { ++factories; };
    }
    void TearDown() override {
        // The scene goes first, while the locator and the log sink are still in place for whatever
        // its objects do on the way out.
        engine.scene().Clear();
        ServiceLocator::Reset();
        engine::Log::SetSink({});
    }
    bool Logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }

    // Declared first, so it is built before the other members and destroyed after them.
    engine::Engine engine;
    std::vector<std::string> log;
    std::shared_ptr<SettingValue<bool>> moveLocked = std::make_shared<SettingValue<bool>>(false);
    std::shared_ptr<SettingValue<bool>> cameraLocked = std::make_shared<SettingValue<bool>>(false);
    UpdateLocalServiceMonoComponent* host = nullptr;
    ServiceLocatorInitializer* initializer = nullptr;
    int analytics = 0, factories = 0;
};

TEST_F(SecondBootPathTest, TheLocksLandUnderTheirClassesAndAreTicked) {
    host->Init();
    initializer->Init();
    // One frame is enough for the routine to finish when nothing fails.
    engine.RunFrame(0.1f);
    ASSERT_TRUE(initializer->IsInitialized());
    EXPECT_EQ(analytics, 1);
    EXPECT_EQ(factories, 1);
    EXPECT_TRUE(Logged("Services (ServiceLocatorInitializer): Engine Services initialized"));
    EXPECT_TRUE(Logged("Services (ServiceLocatorInitializer): GameAnalyticService initialized"));
    // The lock is stored under its concrete class, so asking by interface finds nothing; TryGet
    // answers null here.
    EXPECT_EQ(ServiceLocator::TryGet<IMoveLockService>(), nullptr);
    ServiceLocator::Get<MoveLockService>().AddLocker(1);
    ServiceLocator::Get<CameraLockService>().AddLocker(1);
    // AddLocker only queues the request; this frame's tick turns it into a setting value.
    engine.RunFrame(0.1f);
    EXPECT_TRUE(moveLocked->GetValue());
    EXPECT_TRUE(cameraLocked->GetValue());
}

TEST_F(SecondBootPathTest, AFailingOnlineStartIsLoggedAndTheRoutineGoesOn) {
    host->Init();
    // Waits a frame before throwing, so the error comes up inside the running routine and not in
    // the call to Init.
    initializer->initEngineServices = [](const std::string& environment) -> engine::Task<> {
        co_await engine::NextFrame();
        throw std::runtime_error("no services for " + environment);
    };
    initializer->Init();
    // Init returns while the routine is still waiting for the online start.
    EXPECT_FALSE(initializer->IsInitialized());
    engine.RunFrames(2, 0.1f);
    EXPECT_TRUE(Logged("Services (ServiceLocatorInitializer): no services for production"));
    EXPECT_FALSE(Logged("Services (ServiceLocatorInitializer): Engine Services initialized"));
    EXPECT_TRUE(initializer->IsInitialized());
}

TEST_F(SecondBootPathTest, WithoutAnUpdateServiceTheRoutineEndsBeforeBuilding) {
    // The host component exists but its Init was not called, so the locator holds no update
    // service.
    initializer->Init();
    engine.RunFrame(0.1f);
    EXPECT_FALSE(initializer->IsInitialized());
    EXPECT_EQ(analytics, 0);
    EXPECT_EQ(ServiceLocator::TryGet<MoveLockService>(), nullptr);
}

TEST_F(SecondBootPathTest, TheFirstHostsServiceIsTheOneFound) {
    host->Init();
    auto* second = engine::GameObject::Create("Second")->AddComponent<UpdateLocalServiceMonoComponent>();
    second->Init();
    // The second host's Init leaves the registered service in place.
    EXPECT_EQ(ServiceLocator::GetShared<IUpdateService>(), host->updateLocalService);
    // A member registered through the locator is ticked once a frame, not twice.
    auto lock = std::make_shared<MoveLockService>(moveLocked);
    ServiceLocator::Get<IUpdateService>().RegisterObject(lock);
    int writes = 0;
    moveLocked->SubscribeValueChanged([&] { ++writes; });
    lock->AddLocker(1);
    engine.RunFrame(0.1f);
    lock->RemoveLocker(1);
    lock->AddLocker(1);
    lock->RemoveLocker(1);
    engine.RunFrame(0.1f);
    // Frame one applies the add and writes true. Frame two folds remove, add, remove into no
    // holder and writes false, which makes two writes in all.
    EXPECT_EQ(writes, 2);
}

}  // namespace
