// Calls with a missing manager, a null world or a world index outside the
// worlds: each fails with a named exception or a false / null result.
#include <functional>
#include <string>

#include "core/base/Exceptions.h"
#include "support/EcsTestTypes.h"

namespace EcsTest {
namespace {

// Throws expects a ZEMTException whose text contains the row's message; Fails expects the call to
// return false without throwing.
enum class Outcome { Throws, Fails };

struct BadCall {
    std::string name;
    bool withManager;  // one world (slots 0 and 1; slot 1 empty)
    Outcome outcome;
    // Returns the result of a Try call (must be false); unused for Throws.
    std::function<bool()> call;
    // The default lets Fails rows end after the call, as they have no text to match.
    std::string message = {};  // part of the exception's text
};

const Guid someGuid = Guid::NewGuid();

bool TryEntityByID(int world) {
    // A non-null marker that is never dereferenced. If the failed lookup left it untouched, the
    // helper would return true and the row would fail, so the lookup must both report false and
    // write null.
    Entity* e = reinterpret_cast<Entity*>(1);
    const bool found = EntityManager::TryGetEntityByID(someGuid, e, world);
    return found || e != nullptr;
}

// Also called with AllWorld, so the search over all worlds has to clear the pointer too when there
// is no manager.
template <typename T>
bool TryEntityByComponent(int world) {
    Entity* e = reinterpret_cast<Entity*>(1);
    const bool found = EntityManager::TryGetEntityByComponent<T>(e, world);
    return found || e != nullptr;
}

bool TrySingle(int world) {
    // The same marker check as in TryEntityByID.
    SingleComp* c = reinterpret_cast<SingleComp*>(1);
    const bool found = EntityManager::TryGetSingleComponent(world, c);
    return found || c != nullptr;
}

// World indices are chosen against a manager built with one world: 1 is the empty slot, 2 the
// first index past the end, 1000 far past it, and negative values lie before the start.
// Comparisons such as != nullptr only turn a result into the bool that call must return; in Throws
// rows that value is ignored.
const BadCall cases[] = {
    {"GetWithNullWorld", true, Outcome::Throws, [] { return Entity::Get(nullptr, "e") != nullptr; }, "world"},
    {"GetWithoutManager", false, Outcome::Throws, [] { return Entity::Get("e") != nullptr; }, "not created"},
    {"WorldsWithoutManager", false, Outcome::Throws, [] { return !EntityManager::Worlds().empty(); }, "not created"},
    {"DefaultWithoutManager", false, Outcome::Throws, [] { return EntityManager::Default() != nullptr; },
     "not created"},
    {"AddWorldWithoutManager", false, Outcome::Throws, [] { return EntityManager::AddWorld() != nullptr; },
     "not created"},
    {"RemoveWorldWithoutManager", false, Outcome::Throws,
     [] {
         EntityManager::RemoveWorld(0);
         // Reached only if nothing was thrown, and the test then reports the missing exception.
         return true;
     },
     "not created"},
    {"RemoveNullWorld", true, Outcome::Throws,
     [] {
         EntityManager::RemoveWorld(nullptr);
         return true;
     },
     "world"},
    {"RegisterNullEntity", true, Outcome::Throws,
     [] {
         // A manager exists in this row, so the complaint must be about the null entity.
         EntityManager::RegisterEntity(nullptr, true);
         return true;
     },
     "entity"},
    {"SingleComponentWithoutManager", false, Outcome::Throws,
     [] { return EntityManager::GetSingleComponent<SingleComp>() != nullptr; }, "not created"},
    {"SingleComponentPastWorlds", true, Outcome::Throws,
     [] { return EntityManager::GetSingleComponent<SingleComp>(1000) != nullptr; }, "slot 1000"},
    {"SingleComponentEmptySlot", true, Outcome::Throws,
     [] { return EntityManager::GetSingleComponent<SingleComp>(1) != nullptr; }, "slot 1"},
    {"SingleSystemNegativeWorld", true, Outcome::Throws,
     [] { return EntityManager::GetSingleSystem<SysA>(-5) != nullptr; }, "slot -5"},
    {"SingleSystemPastWorlds", true, Outcome::Throws, [] { return EntityManager::GetSingleSystem<SysA>(2) != nullptr; },
     "slot 2"},
    {"TryEntityByIDWithoutManager", false, Outcome::Fails, [] { return TryEntityByID(0); }},
    {"TryEntityByIDPastWorlds", true, Outcome::Fails, [] { return TryEntityByID(1000); }},
    {"TryEntityByIDEmptySlot", true, Outcome::Fails, [] { return TryEntityByID(1); }},
    {"TryEntityByIDNegativeWorld", true, Outcome::Fails, [] { return TryEntityByID(-7); }},
    {"TrySingleWithoutManager", false, Outcome::Fails, [] { return TrySingle(0); }},
    {"TrySinglePastWorlds", true, Outcome::Fails, [] { return TrySingle(1000); }},
    {"TryEntityByComponentWithoutManager", false, Outcome::Fails, [] { return TryEntityByComponent<CompA>(0); }},
    {"TryEntityByComponentAllWithoutManager", false, Outcome::Fails,
     [] { return TryEntityByComponent<CompA>(EntityManager::AllWorld); }},
    {"TryEntityByComponentPastWorlds", true, Outcome::Fails, [] { return TryEntityByComponent<CompA>(1000); }},
    {"TryEntityByComponentsWithoutManager", false, Outcome::Fails,
     [] {
         // Starts as null, unlike the marker rows, so this checks that nothing is written rather
         // than that a stale pointer is cleared.
         Entity* e = nullptr;
         return EntityManager::TryGetEntityByComponents<CompA>(e) || e != nullptr;
     }},
    {"TryWorldWithoutManager", false, Outcome::Fails,
     [] {
         World* w = reinterpret_cast<World*>(1);
         return EntityManager::TryGetWorld<SingleComp>(w) || w != nullptr;
     }},
    {"GetWorldWithoutManager", false, Outcome::Fails, [] { return EntityManager::GetWorld(0) != nullptr; }},
    {"GetWorldPastWorlds", true, Outcome::Fails, [] { return EntityManager::GetWorld(1000) != nullptr; }},
};

class BadCallsTest : public ::testing::TestWithParam<BadCall> {
protected:
    void SetUp() override {
        // Clears what earlier tests left in the static registries, so that a row without a manager
        // really has none.
        StaticRegistries::ResetAll();
        // The calls under test are static and take no manager, so creating one here is all a row
        // needs.
        if (GetParam().withManager) manager = std::make_unique<EntityManager>(1);
    }
    void TearDown() override {
        // The manager goes first, so its destructor runs before the registries are reset.
        manager.reset();
        StaticRegistries::ResetAll();
    }
    // Stays null in rows that test a missing manager.
    std::unique_ptr<EntityManager> manager;
};

TEST_P(BadCallsTest, FailsClearly) {
    const BadCall& c = GetParam();
    if (c.outcome == Outcome::Fails) {
        // An exception from a Fails row is not caught here; it leaves the test body and GoogleTest
        // reports it as a failure.
        EXPECT_FALSE(c.call());
        return;
    }
    try {
        c.call();
        FAIL() << "no exception";
    } catch (const ZEMTException& e) {
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
}

TEST(BadCallsOnExit, ApplicationExitWithoutManagerDoesNothing) {
    // A plain TEST runs without the fixture's reset, so this confirms the precondition first and
    // stops if a manager is still around.
    ASSERT_EQ(EntityManager::Instance(), nullptr);
    EXPECT_NO_THROW(EntityManager::OnApplicationExitInvoke());
}

// The row's name becomes part of the test name, so names must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(EntityManager, BadCallsTest, ::testing::ValuesIn(cases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace EcsTest
