// Graphs as content: loading and checking JSON, agreement with the
// MessagePack frames, and the bundled bot strategy at work.
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "core/bridge/EntityContainerContent.h"
#include "engine/app/Application.h"
#include "serialization/entities/ResolversMap.h"
#include "strategies/runners/StrategyRunnerSystems.h"
#include "support/ScratchFolder.h"
#include "support/StrategyTestKit.h"

namespace {

using namespace StrategyTest;
using nlohmann::json;
using ZEMTFramework::Engine::ContentError;

class StrategyContentTest : public Fixture {
protected:
    StrategyLibrary& library = StrategyLibrary::Current();
};

struct BadCase {
    const char* name;
    const char* body;
    const char* field;
    const char* words;  // in the message
};

TEST_F(StrategyContentTest, WrongGraphsAreContentErrorsNamingFileAndNode) {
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
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            library.LoadGraph("Bad", "Strategy", json::parse(c.body), "Strategies/Bad.json");
            ADD_FAILURE() << "no error";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.File, "Strategies/Bad.json");
            EXPECT_EQ(e.Field, c.field);
            EXPECT_NE(e.Message.find(c.words), std::string::npos) << e.Message;
        }
        EXPECT_EQ(library.Find("Bad"), nullptr);  // a refused graph is not kept
    }
}

// Node types and links, by position, of two graphs.
void ExpectSameGraph(const BaseStrategy& a, const BaseStrategy& b) {
    ASSERT_EQ(a.nodes.size(), b.nodes.size());
    auto position = [](const BaseStrategy& g, const BaseDecisionNode* n) {
        for (std::size_t i = 0; i < g.nodes.size(); ++i)
            if (g.nodes[i].get() == n) return static_cast<int>(i);
        return -1;
    };
    for (std::size_t i = 0; i < a.nodes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a.nodes[i]->TitleOfNode(), b.nodes[i]->TitleOfNode());
        const auto& fields = a.nodes[i]->ConnectionFields();
        for (const ConnectionField& f : fields) {
            const auto* linkA = f.Access(*a.nodes[i]);
            const auto* linkB = f.Access(*b.nodes[i]);
            EXPECT_EQ(position(a, linkA), position(b, linkB)) << f.Name;
        }
    }
}

TEST_F(StrategyContentTest, AGraphFromJsonEqualsOneRebuiltFromItsFrame) {
    library.LoadGraph("Patrol", "Strategy", json::parse(R"({"nodes": [
        {"id": "start", "type": "StartDecision", "links": {"startDecision": "say"}},
        {"id": "say", "type": "DebugDecision", "fields": {"DebugMessage": "patrol", "PrintEntityGUID": true},
         "links": {"Next": "wait"}},
        {"id": "wait", "type": "WaitNode", "fields": {"WaitTime": 0.5, "MaxWaitTime": 2}, "links": {"Next": "done"}},
        {"id": "done", "type": "CompleteFinalNode"}]})"),
                      "Strategies/Patrol.json");
    auto fromJson = library.Find<Strategy>("Patrol");
    ASSERT_NE(fromJson, nullptr);
    ResolversMap& map = *EntityManager::GetResolversMap();
    auto frame = map.SerializeCustom<Strategy>(fromJson.get());
    ASSERT_TRUE(frame.has_value());
    auto rebuilt = map.Deserialize<Strategy>(*frame);
    ASSERT_NE(rebuilt, nullptr);
    ExpectSameGraph(*fromJson, *rebuilt);
    EXPECT_EQ(static_cast<DebugDecision&>(*rebuilt->nodes[1]).DebugMessage, "patrol");
    EXPECT_EQ(static_cast<WaitNode&>(*rebuilt->nodes[2]).MaxWaitTime, 2.f);
    EXPECT_EQ(map.SerializeCustom<Strategy>(rebuilt.get()), frame);
}

TEST_F(StrategyContentTest, AWrongCatalogueFileLeavesNoGraphBehind) {
    const TestSupport::ScratchFolder scratch("strategies");
    const auto folder = scratch.path();
    std::filesystem::create_directories(folder / "S");
    auto write = [&](const char* name, const char* text) { std::ofstream(folder / name) << text; };
    write("Strategies.json", R"({"assets": [{"key": "Good", "type": "Strategy", "path": "S/Good.json"},
                                           {"key": "Bad", "type": "State", "path": "S/Bad.json"}]})");
    write("S/Good.json", R"({"nodes": [{"id": "start", "type": "StartDecision"}]})");
    write("S/Bad.json", R"({"nodes": [{"id": "x", "type": "StartDecision", "links": {"Next": "y"}}]})");
    engine::Application::SetContentPath(folder.string());
    try {
        library.EnsureLoaded();
        ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.File, "S/Bad.json");
        EXPECT_EQ(e.Field, "nodes[0].links.Next");
    }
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
    ASSERT_NO_THROW(Ticks(1000, 1.f / 60.f));
    int decisions = 0, runs = 0;
    for (const auto& line : log->lines) {
        if (line.find("Bot: decided to") != std::string::npos) ++decisions;
        if (line == "Bot: running") ++runs;
    }
    if (decisions < 8)
        for (const auto& line : log->lines) ADD_FAILURE() << line;
    EXPECT_GE(decisions, 8);  // about one a second over 16.7 seconds
    EXPECT_GE(runs, 1);
    EXPECT_TRUE(bot->IsAlive());
}

}  // namespace
