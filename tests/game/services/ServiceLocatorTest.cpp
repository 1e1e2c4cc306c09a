// The service locator and the descriptions library: the first registration
// under a key wins, keys are the registering type, and description lookups
// fail with the kind's own text.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/base/Exceptions.h"
#include "core/base/IndexGenerator.h"
#include "game/services/DescriptionsLibrary.h"
#include "game/services/LockServices.h"
#include "game/services/ServiceLocator.h"
#include "game/services/ServiceLocatorInitializer.h"

namespace {

using namespace Game;
using ZEMTFramework::Core::IndexGenerator;

// The identifiers the boot routines ask for are the hashes of their asset names.
static_assert(IndexGenerator::GetIndexForType("MoveLockService") == ServiceLocatorInitializer::MoveLockServiceId);
static_assert(IndexGenerator::GetIndexForType("CameraLockService") == ServiceLocatorInitializer::CameraLockServiceId);
// The literal pins the hash function itself: a change in how names are hashed stops the build
// here. Ids are signed 32-bit values and may be negative.
static_assert(IndexGenerator::GetIndexForType("WebInputServiceIdentifier") == 1294409276);

class ServiceLocatorTest : public ::testing::Test {
protected:
    // The locator is shared by all tests. A registration left behind would win over the next
    // test's own, since later ones under the same key are ignored.
    void TearDown() override { ServiceLocator::Reset(); }
};

// Each call makes a new setting too, so two locks from here share no state.
std::shared_ptr<MoveLockService> NewMoveLock() {
    return std::make_shared<MoveLockService>(std::make_shared<SettingValue<bool>>(false));
}

TEST_F(ServiceLocatorTest, TheFirstRegistrationUnderAKeyWins) {
    EXPECT_THROW(ServiceLocator::Get<IMoveLockService>(), std::out_of_range);
    auto a = NewMoveLock(), b = NewMoveLock();
    ServiceLocator::SetService<IMoveLockService>(a);
    ServiceLocator::SetService<IMoveLockService>(b);
    // Both sides are compared as interface pointers, because converting an object to one of its
    // bases may change the address.
    EXPECT_EQ(&ServiceLocator::Get<IMoveLockService>(), static_cast<IMoveLockService*>(a.get()));
    // The key is the type named at registration, not the object's class.
    EXPECT_THROW(ServiceLocator::Get<MoveLockService>(), std::out_of_range);
    // The lock ignored under the interface key can still be registered under its own class; the
    // two keys don't affect each other.
    ServiceLocator::SetService<MoveLockService>(b);
    EXPECT_EQ(&ServiceLocator::Get<MoveLockService>(), b.get());
}

// A record of the move-lock kind with the given identifier name.
std::shared_ptr<Description> MoveLockAsset(const std::string& identifier) {
    auto record = std::make_shared<MoveLockServiceDescription>();
    record->serviceIdentifier = std::make_shared<ServiceIdentifier>(identifier);
    record->playerMoveLocked = std::make_shared<SettingValue<bool>>(false);
    return std::make_shared<MoveLockServiceDescriptionContainer>(record);
}

// Takes any identifier name, which lets a test give a camera record the same id as a move lock.
std::shared_ptr<Description> CameraLockAsset(const std::string& identifier) {
    auto record = std::make_shared<CameraLockServiceDescription>();
    record->serviceIdentifier = std::make_shared<ServiceIdentifier>(identifier);
    record->playerPlayerCameraLocked = std::make_shared<SettingValue<bool>>(false);
    return std::make_shared<CameraLockServiceDescriptionContainer>(record);
}

// A record that is no kind at all.
struct Unrelated : IDescription {
    // It does have an id, so only its type keeps it out of the index.
    int Id() const override { return 7; }
};
struct UnrelatedAsset : Description {
    std::shared_ptr<IDescription> GetDescription() const override { return std::make_shared<Unrelated>(); }
};

TEST(DescriptionsLibraryTest, IndexesByKindAndIdentifierAndBuildsANewServiceEachRead) {
    DescriptionsLibrary library;
    // One id in two kinds is fine; a record of no kind is passed over.
    library.Descriptions = {MoveLockAsset("MoveLockService"), std::make_shared<UnrelatedAsset>(),
                            CameraLockAsset("MoveLockService")};
    // Init builds the index from the list, so Descriptions must be filled before it.
    library.Init();
    // The number is the id of the name "MoveLockService", the hash the record was given through
    // its identifier.
    auto move = library.GetMoveLockServiceDescription(-988081744);
    ASSERT_NE(move, nullptr);
    // Both results live until the comparison is over, so a reused address can't make two services
    // look like one. A caller that wants a single service has to keep the pointer.
    EXPECT_NE(move->GetService(), move->GetService());
    EXPECT_NE(library.GetCameraLockServiceDescription(-988081744), nullptr);
}

TEST(DescriptionsLibraryTest, AMissingDescriptionFailsWithTheKindsText) {
    DescriptionsLibrary library;
    library.Descriptions = {MoveLockAsset("MoveLockService")};
    library.Init();
    // Pairs a lookup with the exact text it must fail with. The lookups differ in return type, so
    // each is wrapped in a callable that drops the result.
    struct Case {
        std::function<void()> ask;
        std::string message;
    };
    const Case cases[] = {
        {[&] { library.GetMoveLockServiceDescription(5); },
         "MoveLockServiceDescription description with id 5 not found"},
        {[&] { library.GetWebInputServiceDescription(-12); },
         "WebInputServiceDescription description with id -12 not found"},
        {[&] { library.GetGestureServiceDescription(0); }, "GestureServiceDescription description with id 0 not found"},
        {[&] { library.GetUISoundServiceDescription(1956289259); },
         "UISoundServiceDescription description with id 1956289259 not found"},
    };
    for (const Case& c : cases) {
        // EXPECT_THROW would check only the exception's type; catching it by hand lets the text be
        // compared as well. A lookup that returns normally is recorded as a failure and the loop
        // goes on to the next case.
        try {
            c.ask();
            ADD_FAILURE() << "no failure for: " << c.message;
        } catch (const ServiceDescriptionNotFound& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(DescriptionsLibraryTest, TwoRecordsOfOneKindWithOneIdFailInitAndStopIndexing) {
    DescriptionsLibrary library;
    // The camera record is valid and stands after the duplicate pair, so whether it can be found
    // shows if indexing went on.
    library.Descriptions = {MoveLockAsset("MoveLockService"), MoveLockAsset("MoveLockService"),
                            CameraLockAsset("CameraLockService")};
    EXPECT_THROW(library.Init(), ZEMTFramework::Core::ArgumentException);
    // Init stopped at the second move-lock record and never reached the camera one. After a failed
    // Init the library must not be taken as complete.
    EXPECT_THROW(library.GetCameraLockServiceDescription(-1783357531), ServiceDescriptionNotFound);
}

}  // namespace
