// Strategy-by-command components and their paired systems.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/base/IndexGenerator.h"
#include "core/ecs/ComponentProvider-inl.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "core/types/TypesMap.h"
#include "engine/base/Log.h"
#include "serialization/entities/ResolversMap.h"
#include "strategies/runners/StrategyByCommand.h"
#include "support/Ecs2TestSupport.h"

using namespace ZEMTFramework::Core;
using Commands::ShowUICommand;
using Components::GlobalShowUICommandToStrategyComponent;
using Components::LocalShowUICommandToStrategyComponent;

namespace {

// Puts strategy-by-command components on entities, with and without their systems, and compares
// the command value each component ends up holding with the one sent. Entities are assembled first
// and then initialised, since Init is where a missing strategy or a missing component gets
// reported. Two logs are read: error lines of the engine log, which the fixture collects in
// engineErrors, and log->lines from the base fixture. The last test goes through the type
// factories and real command sends, while the earlier ones build systems directly and call their
// react methods by hand.
class StrategyByCommandTest : public Ecs2Test::TwoWorlds {
protected:
    void SetUp() override {
        TwoWorlds::SetUp();
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) engineErrors.emplace_back(text);
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it is removed before teardown goes on; a line logged
        // later would otherwise be appended to a destroyed vector.
        engine::Log::SetSink(nullptr);
        TwoWorlds::TearDown();
    }
    // Holds only Error level text in order of arrival, because the sink drops the other levels.
    std::vector<std::string> engineErrors;
};

TEST_F(StrategyByCommandTest, OnlyTheLocalFormReportsAMissingStrategy) {
    Entity* local = Entity::Get(w0, "Window");
    auto* localComponent = StandartEntitiesExtentions::AddComponent<LocalShowUICommandToStrategyComponent>(local);
    Entity* global = Entity::Get(w0, "Listener");
    StandartEntitiesExtentions::AddComponent<GlobalShowUICommandToStrategyComponent>(global);
    local->Init();
    global->Init();

    // Comparing the whole vector checks both halves at once: the local component's entity is
    // named, and the global one, equally without a strategy, added no line.
    EXPECT_EQ(engineErrors, std::vector<std::string>{local->GetContainerID() + " doesnt have strategy"});
    EXPECT_EQ(localComponent->GetBaseStrategy(), nullptr);
    EXPECT_EQ(localComponent->GetValue().UIViewType, 0);

    // With a strategy the component initialises quietly.
    Entity* withStrategy = Entity::Get(w0, "Configured");
    StandartEntitiesExtentions::AddComponent<LocalShowUICommandToStrategyComponent>(withStrategy)
        ->SetStrategy(std::make_shared<Strategies::Strategy>());
    withStrategy->Init();
    // The list is not cleared in between, so 1 is still the earlier complaint about Window and
    // Configured added nothing.
    EXPECT_EQ(engineErrors.size(), 1u);
}

TEST_F(StrategyByCommandTest, SystemStoresEachCommandInTheComponent) {
    Entity* e = Entity::Get(w0, "Listener");
    auto* component = StandartEntitiesExtentions::AddComponent<GlobalShowUICommandToStrategyComponent>(e);
    // A graph runs from its start node; one without is a graph error.
    auto strategy = std::make_shared<Strategies::Strategy>();
    strategy->nodes.push_back(std::make_shared<Strategies::StartDecision>());
    component->SetStrategy(strategy);
    auto system = std::make_shared<Components::StrategyByGlobalCommandSystem<ShowUICommand>>();
    e->AddZemtSystem(system);
    e->Init();

    // Calling the reaction directly keeps command dispatch out of this test; what is checked is
    // the step from system to component.
    system->CommandGlobalReact(ShowUICommand{.UIViewType = 11});
    EXPECT_EQ(component->GetValue().UIViewType, 11);
    system->CommandGlobalReact(ShowUICommand{.UIViewType = 12, .MultyView = true});
    // The second command replaces the first: 11 becomes 12, and MultyView arrives with it, so the
    // whole command is taken over and not just the view type.
    EXPECT_EQ(component->GetValue().UIViewType, 12);
    EXPECT_TRUE(component->GetValue().MultyView);
    EXPECT_TRUE(log->lines.empty());
}

TEST_F(StrategyByCommandTest, SystemWithoutItsComponentLogsAndStaysInert) {
    Entity* e = Entity::Get(w0, "Bare");
    auto system = std::make_shared<Components::StrategyByLocalCommandSystem<ShowUICommand>>();
    e->AddZemtSystem(system);
    e->Init();
    // The message names the command type and the entity, not the component type that was looked
    // for.
    EXPECT_EQ(log->lines, std::vector<std::string>{"we dont have needed type ShowUICommand on Bare"});
    // Nothing is asserted afterwards; the step passes if the call returns although there is no
    // component to write to.
    system->CommandReact(ShowUICommand{.UIViewType = 3});
}

// The game's pair for the UI show command are registered types: made by the
// factory, given a record, and bound by their binders to the command, so a
// show sent to the world (or to the entity) reaches the strategy's component.
TEST_F(StrategyByCommandTest, TheShowUIPairIsMadeAndBoundFromTheGeneratedTables) {
    // One row per pair, holding the type indexes the factories are asked for and whether the pair
    // listens to the world or to its own entity.
    struct Case {
        int component;
        int system;
        bool global;
    };
    const Case cases[] = {
        {IndexGenerator::GetIndexForType<GlobalShowUICommandToStrategyComponent>(),
         IndexGenerator::GetIndexForType<Components::GlobalShowUICommandToStrategySystem>(), true},
        {IndexGenerator::GetIndexForType<LocalShowUICommandToStrategyComponent>(),
         IndexGenerator::GetIndexForType<Components::LocalShowUICommandToStrategySystem>(), false},
    };
    // Filled in the order of the cases, so made[0] is the global component and made[1] the local
    // one; the casts at the end depend on that order.
    std::vector<std::shared_ptr<Components::IStrategyProvider>> made;
    for (const Case& c : cases) {
        ASSERT_TRUE(TypesMap::ContainsComponent(c.component));
        EXPECT_TRUE(ResolversMap::HasResolver(c.component));
        std::shared_ptr<IComponent> component = TypesMap::GetComponentFromFactory(c.component);
        std::shared_ptr<ISystem> system = TypesMap::GetSystemFromFactory(c.system);
        ASSERT_NE(component, nullptr);
        ASSERT_NE(system, nullptr);
        made.push_back(std::dynamic_pointer_cast<Components::IStrategyProvider>(component));
        ASSERT_NE(made.back(), nullptr);
        Entity* e = Entity::Get(w0, c.global ? "GlobalListener" : "Window");
        StandartEntitiesExtentions::AddComponent(e, component);
        e->AddZemtSystem(system);
        e->Init();
        // Only the local pair gets a command through its entity, with 21, a value the later world
        // command does not use.
        if (!c.global) e->Command(ShowUICommand{.UIViewType = 21});
    }
    // Sent after the loop, when both entities are initialised, so the window's component had its
    // chance to take 22 by mistake.
    EntityManager::Command(ShowUICommand{.UIViewType = 22}, 0);
    // A reference dynamic_cast throws on a mismatch, so these two lines also check that the
    // factory made the expected component types.
    auto& global = dynamic_cast<GlobalShowUICommandToStrategyComponent&>(*made[0]);
    auto& local = dynamic_cast<LocalShowUICommandToStrategyComponent&>(*made[1]);
    EXPECT_EQ(global.GetValue().UIViewType, 22);
    EXPECT_EQ(local.GetValue().UIViewType, 21);  // a show to the world is no show to the window
}

}  // namespace
