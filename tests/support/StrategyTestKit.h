#pragma once
// Graphs built in code, nodes that record what reached them, and frame
// driving for strategy tests.
#include <memory>
#include <string>
#include <vector>

#include "commands/CommandBus.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "core/update/GlobalUpdateSystem.h"
#include "engine/base/Time.h"
#include "serialization/entities/ResolversMap.h"
#include "strategies/graph/StateContextComponent.h"
#include "strategies/graph/StrategyGraph.h"
#include "strategies/runners/StrategyLibrary.h"
#include "support/Ecs2TestSupport.h"

namespace StrategyTest {

using namespace ZEMTFramework::Core;
using namespace Strategies;

// Appends its tag to a shared trace, then runs Next when it is connected.
struct Mark : InterDecision {
    std::string tag;
    std::string* trace = nullptr;
    int runs = 0;
    std::function<void(Entity*)> also;
    std::string TitleOfNode() const override { return "Mark"; }

protected:
    void Run(Entity* entity) override {
        ++runs;
        if (trace) *trace += tag;
        if (also) also(entity);
        ExecuteOptional(Next, entity);
    }
};

// Counts its initialisations.
struct CountInit : FinalDecision, IInitable {
    int inits = 0;
    std::string TitleOfNode() const override { return "CountInit"; }
    void Init() override { ++inits; }

protected:
    void Run(Entity*) override {}
};

template <typename N>
N* Add(BaseStrategy& graph, std::string name = {}) {
    auto node = std::make_shared<N>();
    node->SetName(std::move(name));
    graph.nodes.push_back(node);
    return node.get();
}

// `graph` saved as the resolvers' frame and rebuilt from it; the rebuilt
// graph saves to the same frame. Null, the test failed, where a step gives
// nothing.
inline std::shared_ptr<Strategy> RebuiltFromItsFrame(const Strategy& graph) {
    ResolversMap& map = *EntityManager::GetResolversMap();
    const auto frame = map.SerializeCustom<Strategy>(&graph);
    EXPECT_TRUE(frame.has_value());
    if (!frame) return nullptr;
    auto rebuilt = map.Deserialize<Strategy>(*frame);
    EXPECT_NE(rebuilt, nullptr);
    if (rebuilt) {
        EXPECT_EQ(map.SerializeCustom<Strategy>(rebuilt.get()), frame);
    }
    return rebuilt;
}

class Fixture : public Ecs2Test::TwoWorlds {
protected:
    void SetUp() override {
        TwoWorlds::SetUp();
        engine::Time::Reset();
    }
    void TearDown() override {
        TwoWorlds::TearDown();
        StrategyLibrary::Reset();
        engine::Time::Reset();
    }
    // One frame of world 0 in the controller's order, end-of-frame steps included.
    void Tick(float delta = 0.1f) {
        engine::Time::BeginFrame(delta);
        GlobalUpdateSystem* h = w0->GetGlobalUpdateSystem();
        h->Update();
        h->UpdateDelta(delta);
        h->LateUpdate();
        h->PreFinishUpdate.Invoke();
        h->FinishUpdate.Invoke();
    }
    void Ticks(int count, float delta = 0.1f) {
        for (int i = 0; i < count; ++i) Tick(delta);
    }
    bool Logged(const std::string& text) const {
        for (const auto& line : log->lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
};

}  // namespace StrategyTest
