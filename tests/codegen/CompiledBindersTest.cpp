/*
 * Checks generated binder code twice over: as text, against what the generator now produces from
 * the fixture header, and as compiled code, by binding and unbinding systems in a live world. The
 * fixture makes the worlds and fills a table of setters keyed by a system's runtime type. A test
 * creates a system, gives it an owner entity, looks up its setter and binds, then reads the
 * system's fields, the listener count and the answer to a request. The owner must be set before
 * binding, because the bound components are looked up on that entity afterwards.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "codegen/fixtures/compiled/BinderTestSystems.h"
#include "commands/CommandBus.h"
#include "commands/bus/GlobalCommandListener.h"
#include "commands/bus/LocalCommandListener.h"
#include "commands/bus/RequestWorld.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "core/types/StaticRegistries.h"
#include "core/types/TypesMap.h"
#include "support/WorldsFixture.h"
#include "tools/codegen/Generator.h"

// The generator's binders for BinderTestSystems.h, compiled here.
namespace ZEMTFramework::Core {
// Declared ahead of the included binder text, which supplies the body. The name must match the
// SetterFunction given to the generator in GenerateTestBinders, or regenerated text would no
// longer link with the call in SetUp.
void FillBinderTestSetters(TypesMap::SystemSetters& setters);
}
#include "codegen/fixtures/compiled/BinderTestBinders.inc"

namespace ZEMTFramework::Core {
namespace {

const char* const kHeader = "codegen/fixtures/compiled/BinderTestSystems.h";

// Reads in binary mode, so line endings arrive as stored and the comparison is byte for byte. A
// file that cannot be opened gives an empty string, not an error, and then shows up as a mismatch.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string GenerateTestBinders() {
    Generator::CodeGenerator gen;
    gen.SetterFunction = "FillBinderTestSetters";
    gen.AddSource(ReadAll(std::string(ZEMT_SOURCE_DIR) + "/tests/" + kHeader), kHeader);
    gen.GatherAssembly();
    return Generator::ToUnixLines(gen.GetSystemBinds());
}

// The compiled binders below are the generator's current output.
TEST(CompiledBinders, CheckedInOutputIsCurrent) {
    // Compared inside EXPECT_TRUE, so a mismatch prints the hint below and not two whole files.
    EXPECT_TRUE(GenerateTestBinders() ==
                ReadAll(std::string(ZEMT_SOURCE_DIR) + "/tests/codegen/fixtures/compiled/BinderTestBinders.inc"))
        << "regenerate tests/codegen/fixtures/compiled/BinderTestBinders.inc (see ZEMT_WRITE_BINDER_FIXTURE)";
    // Runs after the comparison, which does not end the test when it fails. With the variable set
    // and a stale file, this run still reports the failure but leaves the file rewritten; the new
    // binders are compiled in only at the next build.
    if (std::getenv("ZEMT_WRITE_BINDER_FIXTURE")) {
        std::ofstream(std::string(ZEMT_SOURCE_DIR) + "/tests/codegen/fixtures/compiled/BinderTestBinders.inc",
                      std::ios::binary)
            << GenerateTestBinders();
    }
}

class CompiledBinderRun : public TestSupport::WorldsFixture {
protected:
    void SetUp() override {
        MakeWorlds();
        FillBinderTestSetters(setters);
        world = EntityManager::Default();
    }
    // The key is the dynamic type of the object, so a reference to the base class still finds the
    // setter of the concrete system. A type without an entry makes at() throw std::out_of_range.
    ISystemSetter& SetterOf(const ISystem& s) { return *setters.at(typeid(s)); }
    std::shared_ptr<BinderTest::WiredTestSystem> NewWired(Entity* owner) {
        auto s = std::make_shared<BinderTest::WiredTestSystem>();
        s->SetOwner(owner);
        return s;
    }
    int GlobalReactors() {
        // A world without a listener for this command gives null, which counts as zero reactors.
        auto* l = GlobalCommandListener<Commands::DestroyEntityWorldCommand>::GetListener(world->GetIndex());
        return l ? l->Count() : 0;
    }
    TypesMap::SystemSetters setters;
    World* world = nullptr;
};

TEST_F(CompiledBinderRun, BindFillsEveryFieldAndRegistersEveryCapability) {
    Entity* owner = world->GetEntityFromPool("wired");
    auto s = NewWired(owner);
    // Counted relative to the state before the bind, so reactors already present in the world do
    // not disturb the result.
    const int before = GlobalReactors();
    SetterOf(*s).BindSystem(s.get());

    EXPECT_EQ(GlobalReactors(), before + 1);
    ASSERT_NE(s->radius, nullptr);
    EXPECT_EQ(s->radius, StandartEntitiesExtentions::GetComponent<Components::RadiusComponent>(owner));
    ASSERT_TRUE(s->view);
    EXPECT_EQ(s->view.get(), StandartEntitiesExtentions::GetComponent<Components::ViewReadyTagComponent>(owner));
    EXPECT_EQ(s->assets, world->GetSingleSystem<Engine::AssetService>());
    // The answer comes from the system's own request handler, so 42 shows that the bind registered
    // it with the world.
    EXPECT_EQ((world->Request<int, Commands::ActorViewDisposedCommand>(Commands::ActorViewDisposedCommand{})), 42);

    SetterOf(*s).UnBindSystem(s.get());
    EXPECT_EQ(GlobalReactors(), before);
    EXPECT_EQ(s->radius, nullptr);
    EXPECT_FALSE(s->view);
    EXPECT_EQ(s->assets, nullptr);
    // The components the binder added stay on the entity.
    EXPECT_NE(StandartEntitiesExtentions::GetComponent<Components::RadiusComponent>(owner), nullptr);
}

TEST_F(CompiledBinderRun, FailedBindLeavesNothingBehind) {
    auto first = NewWired(world->GetEntityFromPool("first"));
    auto second = NewWired(world->GetEntityFromPool("second"));
    SetterOf(*first).BindSystem(first.get());
    const int before = GlobalReactors();

    // The world answers a request with one system only: the second bind
    // fails at its request step and undoes its reactions.
    EXPECT_ANY_THROW(SetterOf(*second).BindSystem(second.get()));
    EXPECT_EQ(GlobalReactors(), before);
    EXPECT_EQ(second->radius, nullptr);
    EXPECT_EQ((world->Request<int, Commands::ActorViewDisposedCommand>(Commands::ActorViewDisposedCommand{})), 42);

    // Unbinding the one that failed empties the request's slot all the same:
    // a removal does not ask which system holds it.
    SetterOf(*second).UnBindSystem(second.get());
    // With the slot emptied nobody answers, so the request throws even though the first system has
    // not been unbound yet.
    EXPECT_THROW((world->Request<int, Commands::ActorViewDisposedCommand>(Commands::ActorViewDisposedCommand{})),
                 InvalidOperationException);
    // Its request slot is already empty here, so this also covers an unbind that finds nothing
    // left to remove there.
    SetterOf(*first).UnBindSystem(first.get());
}

TEST_F(CompiledBinderRun, PrivateFieldsAndWrongClasses) {
    auto hidden = std::make_shared<BinderTest::HiddenFieldTestSystem>();
    hidden->SetOwner(world->GetEntityFromPool("hidden"));
    SetterOf(*hidden).BindSystem(hidden.get());
    // Radius() reads the private field from outside, which shows that the binder can write a field
    // that the test itself cannot reach.
    EXPECT_NE(hidden->Radius(), nullptr);
    SetterOf(*hidden).UnBindSystem(hidden.get());
    EXPECT_EQ(hidden->Radius(), nullptr);

    auto wired = NewWired(world->GetEntityFromPool("wired"));
    // The setter found for the hidden system is handed a system of another class. It has to refuse
    // by throwing, as BindSystem takes the base type and the compiler cannot catch the mix-up.
    EXPECT_THROW(SetterOf(*hidden).BindSystem(wired.get()), InvalidCastException);
}

}  // namespace
}  // namespace ZEMTFramework::Core
