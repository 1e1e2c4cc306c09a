// One frame of a world where 1,000 AI entities each run a ten-node strategy
// (start, eight pass-through and decision steps, and a completing final
// node that asks for the next decision).
#include <benchmark/benchmark.h>

#include <memory>

#include "commands/CommandBus.h"
#include "core/ecs/ComponentProvider-inl.h"
#include "core/ecs/Entity.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "core/types/StaticRegistries.h"
#include "core/update/GlobalUpdateSystem.h"
#include "strategies/graph/ValueNodes.h"
#include "strategies/runners/StrategyRunnerSystems.h"

namespace {

using namespace ZEMTFramework::Core;
using namespace Strategies;

// The graph's node list shares ownership and keeps the node alive. The returned pointer is only
// for wiring and is valid as long as the graph holds the node.
template <typename N>
N* Add(BaseStrategy& graph) {
    auto node = std::make_shared<N>();
    graph.nodes.push_back(node);
    return node.get();
}

// One start, three debug nodes, two floats, a comparison, two more debug nodes and a final node
// make ten.
std::shared_ptr<Strategy> TenNodes() {
    auto s = std::make_shared<Strategy>();
    auto* start = Add<StartDecision>(*s);
    BaseDecisionNode* last = start;
    // Appends next to the chain by setting the exit that fits the type of the last node. A dilemma
    // gets the same node on both exits, so the chain goes on whichever way the comparison falls.
    auto link = [&](BaseDecisionNode* next) {
        if (auto* st = dynamic_cast<StartDecision*>(last)) st->startDecision = next;
        else if (auto* inter = dynamic_cast<InterDecision*>(last)) inter->Next = next;
        else if (auto* two = dynamic_cast<DilemmaDecision*>(last)) two->Positive = two->Negative = next;
        last = next;
    };
    for (int i = 0; i < 3; ++i) {
        auto* debug = Add<DebugDecision>(*s);
        debug->IsOnline = false;
        link(debug);
    }
    // The floats only feed the comparison. They are not steps of the chain and so are not linked.
    auto* a = Add<FloatNode>(*s);
    auto* b = Add<FloatNode>(*s);
    auto* compare = Add<CompareFloatNode>(*s);
    compare->ValueA = a;
    compare->ValueB = b;
    link(compare);
    for (int i = 0; i < 2; ++i) {
        auto* debug = Add<DebugDecision>(*s);
        debug->IsOnline = false;
        link(debug);
    }
    link(Add<CompleteFinalNode>(*s));
    // Called once all nodes are added and linked.
    s->Init();
    return s;
}

void BM_ThousandEntitiesRunATenNodeStrategy(benchmark::State& state) {
    StaticRegistries::ResetAll();
    EntityManager::RecreateInstance();
    World* world = EntityManager::Default();
    auto strategy = TenNodes();
    for (int i = 0; i < 1000; ++i) {
        Entity* e = Entity::Get(world, "Bot");
        // All the entities share this one graph; only the component and the system are made per
        // entity.
        e->AddComponent<AIStrategyComponent>()->baseStrategy = strategy;
        e->AddZemtSystem(std::make_shared<AINPCSystem>());
        e->Init();
    }
    GlobalUpdateSystem* update = world->GetGlobalUpdateSystem();
    for (auto _ : state) {
        // The order of one frame: update, late update, then the two finishing events.
        update->Update();
        update->LateUpdate();
        update->PreFinishUpdate.Invoke();
        update->FinishUpdate.Invoke();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    EntityManager::DestroyOwnedInstance();
    StaticRegistries::ResetAll();
}
BENCHMARK(BM_ThousandEntitiesRunATenNodeStrategy)->Unit(benchmark::kMicrosecond);

}  // namespace
