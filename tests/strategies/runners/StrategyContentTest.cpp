// Graphs as content: loading and checking JSON, agreement with the
// MessagePack frames, and the bundled bot strategy at work.
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "components/view/ViewReadyTagComponent.h"
#include "core/base/Random.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/driver/Engine.h"
#include "serialization/entities/ResolversMap.h"
#include "strategies/animation/AnimationSystems.h"
#include "strategies/nodes/AnimationNodes.h"
#include "strategies/runners/StrategyRunnerSystems.h"
#include "support/ScratchFolder.h"
#include "support/StrategyTestKit.h"

namespace {

using namespace StrategyTest;
using nlohmann::json;
using ZEMTFramework::Engine::ContentError;

// Loads strategy graphs from JSON through the shared StrategyLibrary and checks which are refused,
// what the accepted ones contain and how the bundled bot graph behaves over many frames. Small
// graphs are passed to LoadGraph as inline JSON, while catalogue tests first point the
// application's content path at a folder and then load everything listed there. Refusals arrive as
// ContentError with a file, a field path and a message, and a refused graph must not be findable
// afterwards. The bot tests put the loaded graph on an entity before Init and then judge it by its
// log lines and its animator's parameter.
class StrategyContentTest : public Fixture {
protected:
    StrategyLibrary& library = StrategyLibrary::Current();
};

// The field path has to match exactly, while words only has to occur somewhere in the message, so
// the wording around it may change without touching the table.
struct BadCase {
    const char* name;
    const char* body;
    const char* field;
    const char* words;  // in the message
};

TEST_F(StrategyContentTest, WrongGraphsAreContentErrorsNamingFileAndNode) {
    // Each body is loaded under the name Bad, and the last case depends on it: its node "run"
    // executes the strategy Bad, so the flow re-enters at the start node and the reported path is
    // s -> run -> s. Renaming the graph in the LoadGraph call would turn that case into a
    // different error.
    const BadCase cases[] = {
        {"unknown node type", R"({"nodes": [{"id": "a", "type": "Teleport"}]})", "nodes[0].type",
         "node \"a\": unknown node type \"Teleport\""},
        {"link to a missing node",
         R"({"nodes": [{"id": "s", "type": "StartDecision", "links": {"startDecision": "x"}}]})",
         "nodes[0].links.startDecision", "node \"s\": links to a missing node \"x\""},
        {"field of the wrong type", R"({"nodes": [{"id": "w", "type": "WaitNode", "fields": {"WaitTime": "long"}}]})",
         "nodes[0].fields.WaitTime", "expected a number"},
        {"unknown field", R"({"nodes": [{"id": "w", "type": "WaitNode", "fields": {"Speed": 1}}]})",
         "nodes[0].fields.Speed", "node \"w\": unknown field"},
        {"value of the wrong kind", R"({"nodes": [{"id": "f", "type": "FloatNode"},
            {"id": "c", "type": "IsHaveComponentNode", "links": {"OptionalTarget": "f"}}]})",
         "nodes[1].links.OptionalTarget", "gives another kind of value"},
        {"value cycle", R"({"nodes": [{"id": "a", "type": "SplitEntityNode", "links": {"In": "b"}},
            {"id": "b", "type": "SplitEntityNode", "links": {"In": "a"}}]})",
         "nodes", "cycle of value nodes"},
        {"graph not in the catalogue",
         R"({"nodes": [{"id": "e", "type": "SetStateNode", "fields": {"State": "Nope"}}]})", "nodes[0].fields.State",
         "no graph \"Nope\""},
        {"step to itself", R"({"nodes": [{"id": "a", "type": "DebugDecision", "links": {"Next": "a"}}]})", "nodes[0]",
         "node a: its flow comes back to it without a step that waits: a -> a"},
        {"flow back through a decision",
         R"({"nodes": [{"id": "s", "type": "StartDecision", "links": {"startDecision": "r"}},
            {"id": "r", "type": "RandomDecisionNode", "links": {"Positive": "d", "Negative": "w"}},
            {"id": "w", "type": "WaitNode", "links": {"Next": "r"}},
            {"id": "d", "type": "DebugDecision", "links": {"Next": "r"}}]})",
         "nodes[1]", "node r: its flow comes back to it without a step that waits: r -> d -> r"},
        {"graph that runs itself",
         R"({"nodes": [{"id": "s", "type": "StartDecision", "links": {"startDecision": "run"}},
            {"id": "run", "type": "ExecuteStrategyNode", "fields": {"BaseStrategy": "Bad"}}]})",
         "nodes[0]", "node s: its flow comes back to it without a step that waits: s -> run -> s"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            library.LoadGraph("Bad", "Strategy", json::parse(c.body), "Strategies/Bad.json");
            // This is a non-fatal failure, so a case that loads without an error is reported under
            // its name and the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.File, "Strategies/Bad.json");
            EXPECT_EQ(e.Field, c.field);
            EXPECT_NE(e.Message.find(c.words), std::string::npos) << e.Message;
        }
        // This also keeps the cases independent, as each one starts with the name Bad unused.
        EXPECT_EQ(library.Find("Bad"), nullptr);  // a refused graph is not kept
    }
}

TEST_F(StrategyContentTest, FlowsThatComeBackThroughAWaitOrAnEditorLinkLoad) {
    // Both loops pass a waiting node: say -> roll -> wait -> say goes through the WaitNode, and
    // say -> roll -> tween -> join -> say through the WaitFloatGenericNode. The links "parent",
    // "Input", "BranchA" and "BranchB" point backwards; if they counted as flow, say -> roll ->
    // say would be a loop without a wait and the graph would be refused.
    library.LoadGraph("Loops", "Strategy", json::parse(R"({"nodes": [
        {"id": "start", "type": "StartDecision", "links": {"startDecision": "say"}},
        {"id": "say", "type": "DebugDecision", "links": {"Next": "roll", "parent": "roll"}},
        {"id": "roll", "type": "RandomDecisionNode", "links": {"Positive": "wait", "Negative": "tween", "Input": "say"}},
        {"id": "wait", "type": "WaitNode", "links": {"Next": "say"}},
        {"id": "tween", "type": "WaitFloatGenericNode", "links": {"Next": "join"}},
        {"id": "join", "type": "CombineTwoBranchNode", "links": {"BranchA": "tween", "BranchB": "wait", "Exit": "say"}}]})"),
                      "Strategies/Loops.json");
    EXPECT_NE(library.Find("Loops"), nullptr);
}

// Node types and links, by position, of two graphs.
void ExpectSameGraph(const BaseStrategy& a, const BaseStrategy& b) {
    // The ASSERT leaves this helper when the sizes differ, which keeps the loop below from
    // indexing past the end of b.
    ASSERT_EQ(a.nodes.size(), b.nodes.size());
    // The two graphs own different node objects, so link pointers can't be compared directly and
    // are turned into indexes first. An unset link, or one leading outside the graph, gives -1, so
    // two unset links compare equal.
    auto position = [](const BaseStrategy& g, const BaseDecisionNode* n) {
        for (std::size_t i = 0; i < g.nodes.size(); ++i)
            if (g.nodes[i].get() == n) return static_cast<int>(i);
        return -1;
    };
    for (std::size_t i = 0; i < a.nodes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a.nodes[i]->TitleOfNode(), b.nodes[i]->TitleOfNode());
        // The field list of a's node is used to read both nodes, which relies on the nodes at one
        // position being of the same type.
        const auto& fields = a.nodes[i]->ConnectionFields();
        for (const ConnectionField& f : fields) {
            const auto* linkA = f.Access(*a.nodes[i]);
            const auto* linkB = f.Access(*b.nodes[i]);
            EXPECT_EQ(position(a, linkA), position(b, linkB)) << f.Name;
        }
    }
}

TEST_F(StrategyContentTest, AGraphFromJsonEqualsOneRebuiltFromItsFrame) {
    // The fields cover a string, a bool, a fraction and a whole number, so several kinds of value
    // make the trip through the frame.
    library.LoadGraph("Patrol", "Strategy", json::parse(R"({"nodes": [
        {"id": "start", "type": "StartDecision", "links": {"startDecision": "say"}},
        {"id": "say", "type": "DebugDecision", "fields": {"DebugMessage": "patrol", "PrintEntityGUID": true},
         "links": {"Next": "wait"}},
        {"id": "wait", "type": "WaitNode", "fields": {"WaitTime": 0.5, "MaxWaitTime": 2}, "links": {"Next": "done"}},
        {"id": "done", "type": "CompleteFinalNode"}]})"),
                      "Strategies/Patrol.json");
    auto fromJson = library.Find<Strategy>("Patrol");
    ASSERT_NE(fromJson, nullptr);
    auto rebuilt = RebuiltFromItsFrame(*fromJson);
    ASSERT_NE(rebuilt, nullptr);
    ExpectSameGraph(*fromJson, *rebuilt);
    // ExpectSameGraph looks at titles and links only, so field values need their own checks. Nodes
    // keep the order of the JSON array, which makes index 1 "say" and index 2 "wait"; the
    // static_casts are valid only while that order holds.
    EXPECT_EQ(static_cast<DebugDecision&>(*rebuilt->nodes[1]).DebugMessage, "patrol");
    // MaxWaitTime is written as the integer 2 in the JSON and has to come back as a float.
    EXPECT_EQ(static_cast<WaitNode&>(*rebuilt->nodes[2]).MaxWaitTime, 2.f);
}

TEST_F(StrategyContentTest, AWrongCatalogueFileLeavesNoGraphBehind) {
    const TestSupport::ScratchFolder scratch("strategies");
    const auto folder = scratch.path();
    // An output file stream does not create missing folders, so S must exist before the graphs are
    // written into it.
    std::filesystem::create_directories(folder / "S");
    // The stream is a temporary that closes at the end of the statement, so each file is complete
    // on disk before the library reads it.
    auto write = [&](const char* name, const char* text) { std::ofstream(folder / name) << text; };
    // The valid graph is listed ahead of the faulty one, so a loader that kept graphs as it went
    // along would already hold Good when Bad fails.
    write("Strategies.json", R"({"assets": [{"key": "Good", "type": "Strategy", "path": "S/Good.json"},
                                           {"key": "Bad", "type": "State", "path": "S/Bad.json"}]})");
    write("S/Good.json", R"({"nodes": [{"id": "start", "type": "StartDecision"}]})");
    write("S/Bad.json", R"({"nodes": [{"id": "x", "type": "StartDecision", "links": {"Next": "y"}}]})");
    engine::Application::SetContentPath(folder.string());
    try {
        library.EnsureLoaded();
        ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
        // The error names the file by its path in the catalogue, not by the full path in the
        // scratch folder.
        EXPECT_EQ(e.File, "S/Bad.json");
        EXPECT_EQ(e.Field, "nodes[0].links.Next");
    }
    // Zero covers Good as well: one faulty file discards the whole load, not just its own graph.
    EXPECT_EQ(library.Count(), 0u);
}

TEST_F(StrategyContentTest, TheBundledBotStrategyRunsAThousandFrames) {
    engine::Application::SetContentPath(std::string(ZEMT_SOURCE_DIR) + "/data");
    library.Load();
    auto strategy = library.Find<Strategy>("BotStrategy");
    ASSERT_NE(strategy, nullptr);
    Entity* bot = Entity::Get(w0, "Bot");
    bot->AddComponent<AIStrategyComponent>()->baseStrategy = strategy;
    bot->AddZemtSystem(std::make_shared<AINPCSystem>());
    bot->Init();
    // 1000 ticks of 1/60 s make about 16.7 s of game time, and an exception from any node fails
    // the test here.
    ASSERT_NO_THROW(Ticks(1000, 1.f / 60.f));
    int decisions = 0, runs = 0;
    for (const auto& line : log->lines) {
        // A decision line goes on to say what was chosen, so only its beginning is searched for,
        // while the running line has to match in full.
        if (line.find("Bot: decided to") != std::string::npos) ++decisions;
        if (line == "Bot: running") ++runs;
    }
    // When there are too few decisions the whole log is printed as failures, so the output shows
    // what the bot did instead.
    if (decisions < 8)
        for (const auto& line : log->lines) ADD_FAILURE() << line;
    EXPECT_GE(decisions, 8);  // about one a second over 16.7 seconds
    EXPECT_GE(runs, 1);
    EXPECT_TRUE(bot->IsAlive());
}

// The run state names its animator parameter "IsRunning" in content; the id
// it sends must be the one the animator keys that parameter by.
TEST_F(StrategyContentTest, TheBundledBotsRunStateReachesItsAnimator) {
    // The bot's choices are random draws; a few seeds never run it within
    // the test's ten seconds.
    ZEMTFramework::Core::Random::Seed(3);
    // This local shares its name with the namespace, yet engine::Application below still resolves,
    // because a name in front of :: is looked up among namespaces and types only.
    engine::Engine engine;
    engine::Application::SetContentPath(std::string(ZEMT_SOURCE_DIR) + "/data");
    library.Load();
    auto strategy = library.Find<Strategy>("BotStrategy");
    ASSERT_NE(strategy, nullptr);
    engine::GameObject* body = engine::GameObject::Create("BotView");
    auto* animator = body->AddComponent<engine::Animator>();
    // IsRunning is the only condition in both directions: true leads from Idle to Run, false leads
    // back. The animator's state therefore shows directly which value the graph last sent.
    animator->SetController(engine::AnimatorController::FromJson(json::parse(R"({
        "name": "Bot", "parameters": [{"name": "IsRunning", "type": "bool"}],
        "clips": [{"name": "IdleClip", "length": 1.0, "loop": true}, {"name": "RunClip", "length": 1.0, "loop": true}],
        "states": [{"name": "Idle", "clip": "IdleClip"}, {"name": "Run", "clip": "RunClip"}],
        "transitions": [{"from": "Idle", "to": "Run", "conditions": [{"parameter": "IsRunning", "mode": "if"}]},
                        {"from": "Run", "to": "Idle", "conditions": [{"parameter": "IsRunning", "mode": "ifNot"}]}],
        "defaultState": "Idle"})")));
    Entity* bot = Entity::Get(w0, "Bot");
    // The view tag and body are in place before Init, so the entity already has its animator when
    // the animation system starts.
    bot->AddComponent<Components::ViewReadyTagComponent>()->View = body;
    bot->AddComponent<AIStrategyComponent>()->baseStrategy = strategy;
    bot->AddZemtSystem(std::make_shared<AINPCSystem>());
    bot->AddZemtSystem(std::make_shared<Components::AnimationSystem>());
    bot->Init();
    // The test never adds this component itself; it has to be present and activated once the
    // entity with its systems is initialised.
    auto* state = bot->GetComponent<AnimatorStateComponent>();
    ASSERT_NE(state, nullptr);
    ASSERT_TRUE(state->Activated);

    int starts = 0, stops = 0;
    // Taking the current value as the starting point keeps the first frame from being counted as a
    // change that never happened.
    bool running = animator->GetBool("IsRunning");
    for (int frame = 0; frame < 600; ++frame) {
        // The order matters: the tick lets the graph set the parameter and Advance then takes the
        // transition, so the animator is expected to be in Run in the very frame IsRunning turns
        // true.
        Tick(1.f / 60.f);
        animator->Advance(1.f / 60.f);
        const bool now = animator->GetBool("IsRunning");
        // Only changes are counted, so a run lasting many frames adds one start and one stop.
        if (now && !running) ++starts;
        if (!now && running) {
            ++stops;
            EXPECT_TRUE(Logged("Bot: stopped running"));
        }
        if (now) {
            EXPECT_EQ(animator->currentStateName(), "Run");
        }
        running = now;
    }
    EXPECT_GE(starts, 1);
    EXPECT_GE(stops, 1);
    // Only the presence of the parameter under the animator's id is checked; its value is left
    // open, because after 600 frames the bot may be running or not.
    bool recorded = false;
    EXPECT_TRUE(state->State.TryGetBool(engine::Animator::NameId("IsRunning"), recorded));
}

TEST_F(StrategyContentTest, NodesNamingAnAnimatorParameterTakeTheAnimatorsId) {
    // Three nodes give the parameter by name and the fourth gives the number 7, so both accepted
    // forms pass through the loader.
    library.LoadGraph("Anim", "Strategy", json::parse(R"({"nodes": [
        {"id": "b", "type": "SetAnimationBoolParametr", "fields": {"boolWithIdentifier": "IsRunning"}},
        {"id": "f", "type": "SetAnimationFloatInterDecision", "fields": {"AnimParameter": "Speed"}},
        {"id": "t", "type": "SetAnimationTriggerParametr", "fields": {"TriggerIdentifier": "Jump"}},
        {"id": "g", "type": "GetFloatAnimParameterValueFrom", "fields": {"AnimIdentifer": 7}}]})"),
                      "Strategies/Anim.json");
    auto graph = library.Find<Strategy>("Anim");
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(static_cast<SetAnimationBoolParametr&>(*graph->nodes[0]).boolWithIdentifier,
              engine::Animator::NameId("IsRunning"));
    EXPECT_EQ(static_cast<SetAnimationFloatInterDecision&>(*graph->nodes[1]).AnimParameter,
              engine::Animator::NameId("Speed"));
    EXPECT_EQ(static_cast<SetAnimationTriggerParametr&>(*graph->nodes[2]).TriggerIdentifier,
              engine::Animator::NameId("Jump"));
    // An integer is taken as an id already and stored unchanged, without being hashed or looked up
    // as a name.
    EXPECT_EQ(static_cast<::GetFloatAnimParameterValueFrom&>(*graph->nodes[3]).AnimIdentifer, 7);
    try {
        // 1.5 is neither a name nor an integer, so it has to be refused rather than rounded to an
        // id.
        library.LoadGraph("Bad", "Strategy",
                          json::parse(R"({"nodes": [{"id": "t", "type": "SetAnimationTriggerParametr",
                                                     "fields": {"TriggerIdentifier": 1.5}}]})"),
                          "Strategies/Bad.json");
        ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.Field, "nodes[0].fields.TriggerIdentifier");
        EXPECT_NE(e.Message.find("expected a parameter name or an integer id"), std::string::npos) << e.Message;
    }
}

}  // namespace
