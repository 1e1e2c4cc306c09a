// Strategy-by-command components and their paired systems.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ecs/ComponentProvider-inl.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "engine/base/Log.h"
#include "strategies/runners/StrategyByCommand.h"
#include "support/Ecs2TestSupport.h"

using namespace ZEMTFramework::Core;
using Commands::ShowUICommand;
using Components::GlobalShowUICommandToStrategyComponent;
using Components::LocalShowUICommandToStrategyComponent;

namespace {

class StrategyByCommandTest : public Ecs2Test::TwoWorlds {
protected:
    void SetUp() override {
        TwoWorlds::SetUp();
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) engineErrors.emplace_back(text);
        });
    }
    void TearDown() override {
        engine::Log::SetSink(nullptr);
        TwoWorlds::TearDown();
    }
    std::vector<std::string> engineErrors;
};

TEST_F(StrategyByCommandTest, OnlyTheLocalFormReportsAMissingStrategy) {
    Entity* local = Entity::Get(w0, "Window");
    auto* localComponent = StandartEntitiesExtentions::AddComponent<LocalShowUICommandToStrategyComponent>(local);
    Entity* global = Entity::Get(w0, "Listener");
    StandartEntitiesExtentions::AddComponent<GlobalShowUICommandToStrategyComponent>(global);
    local->Init();
    global->Init();

    EXPECT_EQ(engineErrors, std::vector<std::string>{local->GetContainerID() + " doesnt have strategy"});
    EXPECT_EQ(localComponent->GetBaseStrategy(), nullptr);
    EXPECT_EQ(localComponent->GetValue().UIViewType, 0);

    // With a strategy the component initialises quietly.
    Entity* withStrategy = Entity::Get(w0, "Configured");
    StandartEntitiesExtentions::AddComponent<LocalShowUICommandToStrategyComponent>(withStrategy)
        ->SetStrategy(std::make_shared<Strategies::Strategy>());
    withStrategy->Init();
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

    system->CommandGlobalReact(ShowUICommand{.UIViewType = 11});
    EXPECT_EQ(component->GetValue().UIViewType, 11);
    system->CommandGlobalReact(ShowUICommand{.UIViewType = 12, .MultyView = true});
    EXPECT_EQ(component->GetValue().UIViewType, 12);
    EXPECT_TRUE(component->GetValue().MultyView);
    EXPECT_TRUE(log->lines.empty());
}

TEST_F(StrategyByCommandTest, SystemWithoutItsComponentLogsAndStaysInert) {
    Entity* e = Entity::Get(w0, "Bare");
    auto system = std::make_shared<Components::StrategyByLocalCommandSystem<ShowUICommand>>();
    e->AddZemtSystem(system);
    e->Init();
    EXPECT_EQ(log->lines, std::vector<std::string>{"we dont have needed type ShowUICommand on Bare"});
    system->CommandReact(ShowUICommand{.UIViewType = 3});
}

}  // namespace
