/*
 * Checks how TypesMap connects a system to the command listeners of its owner's world and
 * disconnects it again. A system comes from the factory by the hash of its class name, gets an
 * owner, and is then bound through a setter found by its runtime type. Listeners are looked up by
 * world index, so the tests compare reactor counts before and after. The last test drives
 * RunSteps, the do and undo sequence, with plain lambdas and no world.
 */
#include <gtest/gtest.h>

#include <memory>

#include "commands/CommandBus.h"
#include "commands/bus/GlobalCommandListener.h"
#include "commands/queue/SystemSetterHelpers.h"
#include "components/base/DestroyEntityWorldSystem.h"
#include "core/base/IndexGenerator.h"
#include "core/types/StaticRegistries.h"
#include "core/types/TypesMap.h"
#include "support/WorldsFixture.h"

namespace ZEMTFramework::Core {
namespace {

// A generated binder wires a system into its owner's world and takes it out
// again, whatever else the world holds.
class SystemBindersTest : public TestSupport::WorldsFixture {
protected:
    template <typename T>
    static int Reactors(World* world) {
        // GetListener may return null for a world, which counts as zero reactors.
        auto* listener = GlobalCommandListener<T>::GetListener(world->GetIndex());
        return listener ? listener->Count() : 0;
    }
};

TEST_F(SystemBindersTest, BindRegistersEveryReactionAndUnbindRemovesThem) {
    World* world = EntityManager::Default();
    Entity* owner = world->GetEntityFromPool("binder owner");
    auto system = TypesMap::GetSystemFromFactory(IndexGenerator::GetIndexForType("DestroyEntityWorldSystem"));
    ASSERT_TRUE(system);
    // The owner has to be set before binding, because the world is reached through it; without one
    // BindSystem throws, as the next test shows.
    system->SetOwner(owner);

    // The world may already hold reactors of its own for these commands, so the checks use the
    // difference and not an absolute count.
    const int destroyBefore = Reactors<Commands::DestroyEntityWorldCommand>(world);
    const int deleteBefore = Reactors<Commands::DeleteActorCommand>(world);
    TypesMap::BindSystem(system.get());
    EXPECT_EQ(Reactors<Commands::DestroyEntityWorldCommand>(world), destroyBefore + 1);
    EXPECT_EQ(Reactors<Commands::DeleteActorCommand>(world), deleteBefore + 1);

    TypesMap::UnBindSystem(system.get());
    EXPECT_EQ(Reactors<Commands::DestroyEntityWorldCommand>(world), destroyBefore);
    EXPECT_EQ(Reactors<Commands::DeleteActorCommand>(world), deleteBefore);
}

TEST_F(SystemBindersTest, SystemWithoutAWorldIsRefusedClearly) {
    auto system = TypesMap::GetSystemFromFactory(IndexGenerator::GetIndexForType("DestroyEntityWorldSystem"));
    ASSERT_TRUE(system);
    EXPECT_THROW(TypesMap::BindSystem(system.get()), InvalidOperationException);
    // Unbinding what was never bound is harmless.
    EXPECT_NO_THROW(TypesMap::UnBindSystem(system.get()));
}

// Declared in this test alone, so the type map has no setter for it.
class UnknownSystem : public BaseSystem {
public:
    void InitSystem() override {}
};

TEST_F(SystemBindersTest, ClassWithoutABinderIsAMissingKey) {
    UnknownSystem system;
    EXPECT_FALSE(TypesMap::HasSystemSetter(typeid(system)));
    EXPECT_THROW(TypesMap::BindSystem(&system), KeyNotFoundException);
    // Unbinding fails here too, unlike for a known class that was never bound: the missing setter
    // is the error, not the missing binding.
    EXPECT_THROW(TypesMap::UnBindSystem(&system), KeyNotFoundException);
}

}  // namespace
}  // namespace ZEMTFramework::Core

namespace ZEMTFramework::Core {
namespace {

// A bind whose step k fails undoes steps k-1 .. 0, last first, and passes the error on.
TEST(RunStepsTest, FailedStepUndoesTheEarlierOnesInReverse) {
    // The steps are numbered 0 to 2, so failAt 3 is the run in which nothing throws.
    for (int failAt = 0; failAt <= 3; ++failAt) {
        std::string trace;
        auto step = [&](int k) {
            // k is a parameter of the outer lambda and is gone once that returns, so it is copied;
            // failAt and trace outlive the call and are captured by reference.
            return [&, k] {
                // Throws before writing to the trace, so a failed step leaves no "do" entry, and
                // its own undo must not appear either.
                if (k == failAt) throw InvalidOperationException("step " + std::to_string(k));
                trace += "do" + std::to_string(k) + " ";
            };
        };
        auto undo = [&](int k) { return [&, k] { trace += "undo" + std::to_string(k) + " "; }; };
        try {
            SystemSetterHelpers::RunSteps(step(0), undo(0), step(1), undo(1), step(2), undo(2));
            // Reached only when RunSteps returns normally, which is right just for the run without
            // a failure.
            EXPECT_EQ(failAt, 3);
        } catch (const InvalidOperationException& e) {
            EXPECT_EQ(std::string(e.what()), "step " + std::to_string(failAt));
        }
        // Indexed by failAt. With failAt 2, steps 0 and 1 run, step 2 throws, and the undos follow
        // as 1 and then 0.
        const std::string expected[] = {"", "do0 undo0 ", "do0 do1 undo1 undo0 ", "do0 do1 do2 "};
        EXPECT_EQ(trace, expected[failAt]) << failAt;
    }
}

}  // namespace
}  // namespace ZEMTFramework::Core
