// Predicates and actions held by graph nodes, as content: their JSON form,
// its errors, and their way through a graph's MessagePack frame; and the
// node families the bundled bot graphs use.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "commands/bus/LocalCommandListener.h"
#include "commands/records/AnimationCommands.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/animation/Animator.h"
#include "game/ads/IsAdAvailablePredicate.h"
#include "game/states/GameStatePredicate.h"
#include "serialization/entities/ResolversMap.h"
#include "serialization/wire/PredicateSerialization.h"
#include "strategies/abilities/Actions.h"
#include "strategies/graph/StrategyComponents.h"
#include "strategies/nodes/AbilityNodes.h"
#include "strategies/nodes/DecisionNodes.h"
#include "strategies/predicates/ObjectForms.h"
#include "strategies/predicates/Predicates.h"
#include "support/StrategyTestKit.h"

namespace ObjectFormsNames {
// Neither this action nor the predicate below is registered anywhere in these tests. They sit in a
// named namespace because the last error test compares the exact qualified type name in the
// message.
struct SilentAction : ZEMTFramework::Core::IAction {
    void Execute(ZEMTFramework::Core::Entity*, ZEMTFramework::Core::Entity*) override {}
};
struct SilentPredicate : ZEMTFramework::Core::IPredicate {
    bool IsReady(ZEMTFramework::Core::Entity*, ZEMTFramework::Core::Entity*) override { return true; }
};
}  // namespace ObjectFormsNames

namespace {

using namespace StrategyTest;
using nlohmann::json;
using ZEMTFramework::Engine::ContentError;

// The numeric id behind an authored name. Component, timer, state and window names all go through
// this one function, so the expected JSON can be built from the same names the forms use.
constexpr int Hash(const char* name) { return IndexGenerator::GetIndexForType(name); }

// One round trip. `canonical` is a std::string because some rows splice in ids computed at run
// time, while `form` is a plain literal. The type_info reference stays valid because such objects
// live until the program ends.
struct FormCase {
    const char* name;
    const std::type_info& type;
    const char* form;       // as authored
    std::string canonical;  // as written back: every field, ids as numbers
};

class ObjectFormsTest : public Fixture {};

TEST_F(ObjectFormsTest, PredicateFormsRoundTripThroughJsonAndTheirSavedRecord) {
    const std::string timer = std::to_string(Hash("Cooldown"));
    const std::string dead = std::to_string(Hash("IsDeadTagComponent"));
    const std::string menu = std::to_string(Hash("MainMenuState"));
    // Rows that leave a field out show its default in the canonical text: the world single form
    // gives just Index -7 and comes back with entityShouldContain 0 as well. A negative id is
    // accepted and kept as it is.
    const FormCase cases[] = {
        {"component by name, not contained", typeid(HasComponentPredicate),
         R"({"type": "HasComponentPredicate", "fields": {"entityShouldContain": 1, "Index": "IsDeadTagComponent"}})",
         R"({"type": "HasComponentPredicate", "fields": {"entityShouldContain": 1, "Index": )" + dead + "}}"},
        {"world single by number, defaults kept", typeid(HasWorldSingleComponentPredicate),
         R"({"type": "HasWorldSingleComponentPredicate", "fields": {"Index": -7}})",
         R"({"type": "HasWorldSingleComponentPredicate", "fields": {"entityShouldContain": 0, "Index": -7}})"},
        {"timer", typeid(IsHaveTimerPredicate),
         R"({"type": "IsHaveTimerPredicate", "fields": {"TimerIndex": "Cooldown"}})",
         R"({"type": "IsHaveTimerPredicate", "fields": {"TimerIndex": )" + timer + "}}"},
        {"no fields at all", typeid(QuestManualStartPredicate), R"({"type": "QuestManualStartPredicate"})",
         R"({"type": "QuestManualStartPredicate", "fields": {}})"},
        {"game state", typeid(IsNeededStatePredicate),
         R"({"type": "IsNeededStatePredicate", "fields": {"state": "MainMenuState"}})",
         R"({"type": "IsNeededStatePredicate", "fields": {"state": )" + menu + "}}"},
        {"ad type", typeid(IsAdAvailablePredicate), R"({"type": "IsAdAvailablePredicate", "fields": {"type": 2}})",
         R"({"type": "IsAdAvailablePredicate", "fields": {"type": 2}})"},
    };
    using ZEMTFramework::Serialize::PredicateTypes;
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<IPredicate> read = PredicateForms::Read(json::parse(c.form));
        // Must stop the test here, since the next lines dereference the pointer.
        ASSERT_NE(read, nullptr);
        // typeid on the dereferenced object gives its dynamic type, so this checks which class the
        // reader created and not just that it is some predicate.
        EXPECT_EQ(typeid(*read), c.type);
        // Both sides are compared as parsed JSON, so spacing and the order of members in the
        // literals don't matter.
        EXPECT_EQ(PredicateForms::Write(*read), json::parse(c.canonical));
        // Writing, reading and writing again must change nothing. This also proves that the
        // canonical form, with numbers in place of names, is itself readable.
        EXPECT_EQ(PredicateForms::Write(*PredicateForms::Read(PredicateForms::Write(*read))),
                  PredicateForms::Write(*read));
        // The saved record carries the same predicate.
        auto back = PredicateTypes::DeserializeList(PredicateTypes::SerializeList({read.get()}));
        // SerializeList took a raw pointer, so `read` still owns the original and `back` holds
        // separate objects. The size is asserted first because the next line indexes the list.
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(PredicateForms::Write(*back[0]), json::parse(c.canonical));
    }
}

TEST_F(ObjectFormsTest, ActionFormsRoundTripThroughJson) {
    const std::string shop = std::to_string(Hash("ShopWindow"));
    // Animator parameters are keyed by the animator's hash of their name.
    const std::string run = std::to_string(engine::Animator::NameId("IsRunning"));
    // Defaults differ by field: a ShowHideUIAction written without Show comes back with true, and
    // a missing StrategyIdentifier comes back as 0. The number 42 passes through unhashed, while a
    // name is replaced by its hash.
    const FormCase cases[] = {
        {"window shown many times", typeid(Components::ShowHideUIAction),
         R"({"type": "ShowHideUIAction", "fields": {"UIIdentifier": "ShopWindow", "IsMultyple": true}})",
         R"({"type": "ShowHideUIAction", "fields": {"UIIdentifier": )" + shop +
             R"(, "IsMultyple": true, "Show": true}})"},
        {"animator bool", typeid(Components::SetAnimationBoolean),
         R"({"type": "SetAnimationBoolean", "fields": {"TriggerParameter": "IsRunning", "Value": true}})",
         R"({"type": "SetAnimationBoolean", "fields": {"TriggerParameter": )" + run + R"(, "Value": true}})"},
        {"animator trigger by number", typeid(Components::SetAnimationTrigger),
         R"({"type": "SetAnimationTrigger", "fields": {"TriggerParameter": 42}})",
         R"({"type": "SetAnimationTrigger", "fields": {"TriggerParameter": 42}})"},
        {"strategy by id, defaults", typeid(ExecuteStrategyByIDAction),
         R"({"type": "ExecuteStrategyByIDAction", "fields": {}})",
         R"({"type": "ExecuteStrategyByIDAction", "fields": {"StrategyIdentifier": 0}})"},
    };
    // The same checks as for predicates, without the pass through a saved record.
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<IAction> read = ActionForms::Read(json::parse(c.form));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(typeid(*read), c.type);
        EXPECT_EQ(ActionForms::Write(*read), json::parse(c.canonical));
        EXPECT_EQ(ActionForms::Write(*ActionForms::Read(ActionForms::Write(*read))), ActionForms::Write(*read));
    }
}

// A graph node that must be refused. `field` is the exact path expected in the error, while
// `words` need only occur somewhere in the message.
struct BadForm {
    const char* name;
    const char* node;  // a node with its fields
    const char* field;
    const char* words;
};

TEST_F(ObjectFormsTest, WrongFormsAreContentErrorsNamingTheNodeAndMember) {
    // The path goes as deep as the reader got. A bare string in place of the object is reported at
    // PredicateBluePrint itself, a missing or unknown type at its `.type`, and a bad member at
    // `.fields.` plus its name. Predicate and action names are looked up apart, so
    // SetAnimationTrigger, a valid action, is unknown as a predicate.
    const BadForm cases[] = {
        {"unknown predicate type",
         R"({"id": "p", "type": "PredicateNode", "fields": {"PredicateBluePrint": {"type": "IsFriday"}}})",
         "nodes[0].fields.PredicateBluePrint.type", "node \"p\": unknown predicate type \"IsFriday\""},
        {"predicate without a type",
         R"({"id": "p", "type": "PredicateNode", "fields": {"PredicateBluePrint": {"fields": {}}}})",
         "nodes[0].fields.PredicateBluePrint.type", "needs a \"type\""},
        {"predicate as a bare name",
         R"({"id": "p", "type": "PredicateNode", "fields": {"PredicateBluePrint": "HasComponentPredicate"}})",
         "nodes[0].fields.PredicateBluePrint", "expected a predicate as"},
        {"unknown predicate field",
         R"({"id": "p", "type": "PredicateNode",
             "fields": {"PredicateBluePrint": {"type": "IsHaveTimerPredicate", "fields": {"Timer": 3}}}})",
         "nodes[0].fields.PredicateBluePrint.fields.Timer", "node \"p\": unknown field"},
        {"id of the wrong kind",
         R"({"id": "p", "type": "PredicateNode",
             "fields": {"PredicateBluePrint": {"type": "HasComponentPredicate", "fields": {"Index": 1.5}}}})",
         "nodes[0].fields.PredicateBluePrint.fields.Index", "expected a name or an integer id"},
        {"enumeration out of range",
         R"({"id": "p", "type": "PredicateNode", "fields": {"PredicateBluePrint":
             {"type": "HasComponentPredicate", "fields": {"entityShouldContain": 2}}}})",
         "nodes[0].fields.PredicateBluePrint.fields.entityShouldContain", "expected a value from 0 to 1"},
        {"unknown member beside type and fields",
         R"({"id": "p", "type": "PredicateNode",
             "fields": {"PredicateBluePrint": {"type": "QuestManualStartPredicate", "Index": 1}}})",
         "nodes[0].fields.PredicateBluePrint.Index", "unknown member"},
        {"an action where a predicate goes",
         R"({"id": "p", "type": "PredicateNode", "fields": {"PredicateBluePrint": {"type": "SetAnimationTrigger"}}})",
         "nodes[0].fields.PredicateBluePrint.type", "unknown predicate type \"SetAnimationTrigger\""},
        {"unknown action type",
         R"({"id": "a", "type": "ExecuteActionNode", "fields": {"ActionBluePrint": {"type": "Explode"}}})",
         "nodes[0].fields.ActionBluePrint.type", "node \"a\": unknown action type \"Explode\""},
        {"action flag of the wrong type",
         R"({"id": "a", "type": "ExecuteActionNode",
             "fields": {"ActionBluePrint": {"type": "ShowHideUIAction", "fields": {"Show": "yes"}}}})",
         "nodes[0].fields.ActionBluePrint.fields.Show", "expected a boolean"},
    };
    StrategyLibrary& library = StrategyLibrary::Current();
    for (const BadForm& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // The node becomes the sole element of the list, which is why each expected path
            // begins with nodes[0].
            library.LoadGraph("Bad", "Strategy", json::parse(std::string(R"({"nodes": [)") + c.node + "]}"),
                              "Strategies/Bad.json");
            // A non-fatal failure, so the check after the catch and the remaining cases still run.
            // FAIL would leave the whole test at the first case.
            ADD_FAILURE() << "no error";
        } catch (const ContentError& e) {
            // The file is the path handed to LoadGraph, not the graph's name "Bad".
            EXPECT_EQ(e.File, "Strategies/Bad.json");
            EXPECT_EQ(e.Field, c.field);
            EXPECT_NE(e.Message.find(c.words), std::string::npos) << e.Message;
        }
        // A failed load must leave nothing findable under its name. Each case reuses "Bad", so a
        // graph left behind by one case would show up here at once.
        EXPECT_EQ(library.Find("Bad"), nullptr);
    }
}

// Records each animator command it receives, so the test can see that the action ran and with
// which values.
struct AnimationProbe : BaseSystem, IReactCommand<Commands::BoolAnimationCommand> {
    void InitSystem() override {}
    void CommandReact(const Commands::BoolAnimationCommand& c) override { got.push_back(c); }
    std::vector<Commands::BoolAnimationCommand> got;
};

TEST_F(ObjectFormsTest, AuthoredPredicateAndActionRunAndTravelInTheGraphFrame) {
    StrategyLibrary& library = StrategyLibrary::Current();
    // Links refer to nodes by id, and "me" supplies the graph's entity as both Target and Owner.
    // The value 1 for entityShouldContain means the component must be absent, so an entity without
    // IsDeadTagComponent takes Positive to "on". The order of the list matters too: the checks
    // below index it, with "alive" at 2, "on" at 3 and "off" at 4.
    library.LoadGraph("Guard", "Strategy", json::parse(R"({"nodes": [
        {"id": "start", "type": "StartDecision", "links": {"startDecision": "alive"}},
        {"id": "me", "type": "GetStrategyOwner"},
        {"id": "alive", "type": "PredicateNode",
         "fields": {"PredicateBluePrint": {"type": "HasComponentPredicate",
                                           "fields": {"entityShouldContain": 1, "Index": "IsDeadTagComponent"}}},
         "links": {"Target": "me", "Owner": "me", "Positive": "on", "Negative": "off"}},
        {"id": "on", "type": "ExecuteActionNode",
         "fields": {"ActionBluePrint": {"type": "SetAnimationBoolean", "fields": {"TriggerParameter": 9, "Value": true}}},
         "links": {"Next": "end"}},
        {"id": "off", "type": "ExecuteActionNode", "fields": {"ActionBluePrint": null}, "links": {"Next": "end"}},
        {"id": "end", "type": "EmptyFinalNode"}]})"),
                      "Strategies/Guard.json");
    auto guard = library.Find<Strategy>("Guard");
    ASSERT_NE(guard, nullptr);

    Entity* e = Entity::Get(w0, "Guard");
    auto probe = std::make_shared<AnimationProbe>();
    e->AddZemtSystem(probe);
    // The listener is registered with a raw pointer under the world's index. The local shared_ptr
    // keeps the probe alive for the whole test.
    LocalCommandListener<Commands::BoolAnimationCommand>::AddListener(w0->GetIndex(), probe.get());
    e->Init();
    guard->Init();
    guard->Execute(e);  // not dead: the predicate holds and the action runs on the graph entity
    // Exactly one command proves that the Positive branch ran once. The "off" node holds no
    // action, so taking Negative would have left the list empty.
    ASSERT_EQ(probe->got.size(), 1u);
    EXPECT_EQ(probe->got[0].Index, 9);
    EXPECT_TRUE(probe->got[0].Value);

    // Both travel in the frame; the unset action stays unset.
    auto rebuilt = RebuiltFromItsFrame(*guard);
    ASSERT_NE(rebuilt, nullptr);
    // The cast is unchecked and relies on the rebuilt graph keeping the authored node order.
    // Inserting a node before "alive" in the JSON means changing these indices.
    auto& predicate = static_cast<PredicateNode&>(*rebuilt->nodes[2]);
    ASSERT_NE(predicate.PredicateBluePrint, nullptr);
    // The two predicates are separate objects, so they are compared by their written forms, which
    // carry the type and every field.
    EXPECT_EQ(PredicateForms::Write(*predicate.PredicateBluePrint->GetPredicate()),
              PredicateForms::Write(*static_cast<PredicateNode&>(*guard->nodes[2]).PredicateBluePrint->GetPredicate()));
    auto& on = static_cast<ExecuteActionNode&>(*rebuilt->nodes[3]);
    ASSERT_NE(on.ActionBluePrint, nullptr);
    EXPECT_EQ(ActionForms::Write(*on.ActionBluePrint->GetAction()),
              json::parse(R"({"type": "SetAnimationBoolean", "fields": {"TriggerParameter": 9, "Value": true}})"));
    EXPECT_EQ(static_cast<ExecuteActionNode&>(*rebuilt->nodes[4]).ActionBluePrint, nullptr);

    // The rebuilt graph is a new object and needs its own Init before it can run.
    rebuilt->Init();
    rebuilt->Execute(e);
    // The probe is the same one, so its list adds up: one command from the original graph and one
    // from the rebuilt one.
    EXPECT_EQ(probe->got.size(), 2u);
}

TEST_F(ObjectFormsTest, AnActionWithoutAContentFormMakesTheGraphUnsaveable) {
    // A local type that no registry knows, wrapped in a blueprint as a real action would be.
    struct Unregistered : IAction {
        void Execute(Entity*, Entity*) override {}
    };
    Strategy graph;
    auto* node = Add<ExecuteActionNode>(graph);
    node->ActionBluePrint = std::make_shared<HeldActionBluePrint>(std::make_shared<Unregistered>());
    // Saving must fail loudly. Were the action skipped instead, the graph would load later with a
    // node that silently does nothing.
    EXPECT_THROW(EntityManager::GetResolversMap()->SerializeCustom<Strategy>(&graph), InvalidOperationException);
}

TEST_F(ObjectFormsTest, AnObjectWithoutAContentFormOrSavedFormIsNamedAsCodeWritesIt) {
    try {
        Strategies::ActionForms::Write(ObjectFormsNames::SilentAction{});
        // FAIL records the failure and returns from the test, so it does not end up in the catch
        // below.
        FAIL() << "no exception";
    } catch (const InvalidOperationException& e) {
        // Compares the whole text, so the name must come out as written in code, with its
        // namespace and without any mangling.
        EXPECT_STREQ(e.what(), "action type ObjectFormsNames::SilentAction has no content form");
    }
    // A named object, because SerializeList takes pointers and the address of a temporary can't be
    // taken.
    ObjectFormsNames::SilentPredicate unsaved;
    try {
        ZEMTFramework::Serialize::PredicateTypes::SerializeList({&unsaved});
        FAIL() << "no exception";
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "predicate type ObjectFormsNames::SilentPredicate is not registered for saving");
    }
}

// The families of the node library as data/README.md lists them: the rows
// "| family | `NodeType` (`Field`), ... |" of the table headed "| family |".
std::map<std::string, std::string> FamiliesFromReadme() {
    // A file that can't be opened gives no lines and so an empty map, which the caller's size
    // check turns into a failure.
    std::ifstream readme(std::string(ZEMT_SOURCE_DIR) + "/data/README.md");
    std::map<std::string, std::string> family;
    // Two columns, the first limited to lower-case letters and spaces. The separator row under the
    // heading has dashes there and so doesn't match.
    const std::regex row(R"(^\| ([a-z ]+) \| (.*) \|$)");
    // Field names stand in backticks as well, so the bracketed parts are removed before names are
    // collected. From "`NodeA` (`Field`), `NodeB`" this leaves NodeA and NodeB, and Field is not
    // mistaken for a node type.
    const std::regex fields(R"(\([^)]*\))");
    const std::regex name("`([A-Za-z0-9]+)`");
    std::string line;
    std::smatch m;
    bool inTable = false;
    while (std::getline(readme, line)) {
        // The heading line itself begins with '|', so the check below does not switch the flag off
        // again. The first line that is not a table row ends the table, and rows of other tables
        // are ignored.
        if (line.rfind("| family |", 0) == 0) inTable = true;
        if (line.empty() || line[0] != '|') inTable = false;
        // The heading has the shape of a data row and is dropped by its first column. The order of
        // the tests matters, since `m` holds a usable match only after regex_match has succeeded.
        if (!inTable || !std::regex_match(line, m, row) || m[1] == "family") continue;
        const std::string kind = m[1];
        const std::string types = std::regex_replace(std::string(m[2]), fields, "");
        // The iterator keeps references into `types` and `name`, so both must be named objects
        // that outlive the loop. Group 1 is the name without its backticks, and a type listed
        // twice keeps the family of its last row.
        for (auto it = std::sregex_iterator(types.begin(), types.end(), name); it != std::sregex_iterator(); ++it)
            family[(*it)[1]] = kind;
    }
    return family;
}

TEST_F(ObjectFormsTest, TheBundledBotGraphsUseNodesOfAtLeastFiveFamilies) {
    const auto family = FamiliesFromReadme();
    // Stops early, with a clear cause, when the readme is missing or its table no longer fits the
    // patterns. Otherwise the test would blame the bot graphs for using too few families.
    ASSERT_GT(family.size(), 100u);
    // One set for both files: the five families are counted over the two graphs together, not for
    // each of them.
    std::set<std::string> used;
    for (const char* file : {"BotStrategy.json", "BotRunState.json"}) {
        std::ifstream in(std::string(ZEMT_SOURCE_DIR) + "/data/Strategies/" + file);
        // Parsing throws on a missing or malformed file, so a bundled graph can't drop out of the
        // count unnoticed.
        const json graph = json::parse(in);
        for (const json& node : graph["nodes"]) {
            auto it = family.find(node["type"].get<std::string>());
            // A node type that the readme doesn't list adds no family and is not an error here.
            if (it != family.end()) used.insert(it->second);
        }
    }
    // The families found are joined into the failure message, so a shortfall shows what is still
    // covered.
    std::ostringstream names;
    for (const auto& f : used) names << f << "; ";
    EXPECT_GE(used.size(), 5u) << names.str();
}

}  // namespace
