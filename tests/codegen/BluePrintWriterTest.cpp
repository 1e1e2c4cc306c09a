/*
 * Runs the code generator over small C++ sources held as strings and checks the text it would
 * write; the generated code itself is not compiled here. Make takes a source through loading,
 * adding and gathering, and the tests then ask the generator for its file map or for single pieces
 * of output. Output split over numbered shards is joined before it is searched, so most checks do
 * not depend on which shard a type falls in. The expected pieces are matched exactly, tabs and
 * line breaks included, so a change in the generator's layout has to be repeated here.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "support/TestFiles.h"
#include "tools/codegen/Generator.h"

namespace ZEMTFramework::Core::Generator {
namespace {

// Moves on by one character after a match, so overlapping matches count too: "aa" is found twice
// in "aaa".
int Count(const std::string& text, const std::string& piece) {
    int n = 0;
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
}

// Stored fields public and private, one unstored, a tag, two systems (one
// inheriting a container need, one with a required field), and unmarked
// classes that must get no blueprint.
const char* const kSources = R"(#include "core/types/BaseComponent.h"
namespace Components {
ZEMT_COMPONENT
class ScoreComponent : public BaseComponent {
public:
    ZEMT_STORED float Speed = 0.0f;
    int NotStored = 0;
    friend struct ZEMTFramework::Engine::StoredFields<ScoreComponent>;
private:
    ZEMT_STORED int points = 0;
};
ZEMT_COMPONENT
class FlagTagComponent : public BaseComponent {};
class Plain {};
}
namespace Systems {
ZEMT_REQUIRED_AT_CONTAINER(Components::FlagTagComponent)
class BaseTickSystem : public BaseSystem {};
ZEMT_REQUIRED_AT_CONTAINER(ScoreComponent)
ZEMT_SYSTEM
class TickSystem : public BaseTickSystem {
public:
    ZEMT_REQUIRED std::shared_ptr<Components::ScoreComponent> score;
};
ZEMT_SYSTEM
class IdleSystem : public BaseSystem {};
}
)";

// Sources must be added before GatherAssembly, which works on what has been loaded. The binder
// order names TickSystem alone, so IdleSystem stands for a system missing from that list.
CodeGenerator Make(const char* sources = kSources) {
    CodeGenerator gen;
    gen.LoadBinderOrder("TickSystem\n");
    gen.AddSource(sources, "components/Fixture.h");
    gen.GatherAssembly();
    return gen;
}

TEST(BluePrintWriter, EveryComponentAndSystemGetsItsBluePrintHeader) {
    const auto files = Make().GenerateFiles();
    int headers = 0;
    // rfind with position 0 can match only at the very start, which makes it a prefix test; its
    // true or false is added as 1 or 0.
    for (const auto& [name, text] : files) headers += name.rfind("BluePrints/", 0) == 0;
    EXPECT_EQ(headers, 4);  // two components, two systems; nothing for Plain or the unmarked base
    const std::string& score = files.at("BluePrints/ScoreComponentBluePrint.h");
    EXPECT_TRUE(TestSupport::Contains(score, "#include \"components/Fixture.h\""));
    EXPECT_TRUE(TestSupport::Contains(
        score, "extern template class ComponentBluePrintContainer<::Components::ScoreComponent>;"));
    EXPECT_TRUE(TestSupport::Contains(
        score,
        "class ScoreComponentBluePrint : public ComponentBluePrintContainer<::Components::ScoreComponent>\n"
        "\t{\n\tpublic:\n"
        "\t\tScoreComponentBluePrint() : ComponentBluePrintContainer<::Components::ScoreComponent>() {}\n"
        "\t};"));
    const std::string& tick = files.at("BluePrints/TickSystemBluePrint.h");
    EXPECT_TRUE(
        TestSupport::Contains(tick, "class TickSystemBluePrint : public SystemBluePrint<::Systems::TickSystem>"));
    // Only component headers carry the extern template line; a system's blueprint has no container
    // instance to share.
    EXPECT_FALSE(TestSupport::Contains(tick, "extern template"));
}

TEST(BluePrintWriter, ShardsInstantiateEachContainerOnceWithItsStoredFields) {
    const auto files = Make().GenerateFiles();
    // The shards are joined in index order, so the counts and positions below hold across all of
    // them.
    std::string shards;
    for (int k = 0; k < kBluePrintShards; ++k) shards += files.at("BluePrintInstances" + std::to_string(k) + ".cpp");
    // An extern declaration contains this same text, so a count of 1 also shows that no shard
    // repeats the header's extern line.
    EXPECT_EQ(Count(shards, "template class ComponentBluePrintContainer<::Components::ScoreComponent>;"), 1);
    EXPECT_EQ(Count(shards, "template class ComponentBluePrintContainer<::Components::FlagTagComponent>;"), 1);
    EXPECT_TRUE(TestSupport::Contains(shards, "struct StoredFields<::Components::ScoreComponent>"));
    // Both stored fields are listed in the order of their declaration. Taking the address of
    // points, which is private, is allowed only because the component names StoredFields as a
    // friend.
    EXPECT_TRUE(TestSupport::Contains(shards,
                                      "MakeField(\"Speed\", &::Components::ScoreComponent::Speed),\n"
                                      "\t\t\t\tMakeField(\"points\", &::Components::ScoreComponent::points)};"));
    EXPECT_FALSE(TestSupport::Contains(shards, "NotStored"));
    EXPECT_FALSE(
        TestSupport::Contains(shards, "StoredFields<::Components::FlagTagComponent>"));  // a tag stores nothing
    // Components in dense-index order, then systems in binder order.
    const auto score = shards.find("{\"ScoreComponent\""), flag = shards.find("{\"FlagTagComponent\""),
               tick = shards.find("{\"TickSystem\""), idle = shards.find("{\"IdleSystem\"");
    // Only the last position needs this check: npos is the largest value, so a missing IdleSystem
    // would pass the order test below, while any other missing entry would fail it.
    ASSERT_NE(idle, std::string::npos);
    // IdleSystem is not in the binder order and must follow the system that is.
    EXPECT_TRUE(score < flag && flag < tick && tick < idle);
    EXPECT_TRUE(TestSupport::Contains(shards, "&MakeSystemBluePrintOf<TickSystemBluePrint>"));
    const std::string& provider = files.at("BluePrintsProvider.cpp");
    for (int k = 0; k < kBluePrintShards; ++k)
        EXPECT_TRUE(TestSupport::Contains(provider, "\t\tAddBluePrintShard" + std::to_string(k) + "(out);")) << k;
}

TEST(BluePrintWriter, RequirementsComeFromOwnMarkersThenBasesAndFromRequiredFields) {
    const auto gen = Make();
    // The class infos are reached through the generator, so gen is kept in a variable for as long
    // as tick is used.
    const ClassInfo* tick = nullptr;
    for (const auto* s : gen.systems)
        if (s->name == "TickSystem") tick = s;
    ASSERT_NE(tick, nullptr);
    const auto r = gen.RequirementsOf(tick);
    // TickSystem's own marker gives ScoreComponent, then its base adds FlagTagComponent. The
    // required field asks for ScoreComponent again, but it is listed once.
    EXPECT_EQ(r.needed, (std::vector<std::string>{"ScoreComponent", "FlagTagComponent"}));
    // The field's type, a shared_ptr to Components::ScoreComponent, is reduced to the bare class
    // name.
    EXPECT_EQ(r.fields, (std::vector<std::string>{"ScoreComponent"}));
    // Nearest base first. BaseSystem is listed although the fixture never defines it.
    EXPECT_EQ(r.ancestors, (std::vector<std::string>{"BaseTickSystem", "BaseSystem"}));
}

// The number of shard files is fixed and does not follow the number of types, so each entry
// function must exist even with nothing to add; the provider calls them all by name.
TEST(BluePrintWriter, NoTypesStillWritesTheShardsAndTheProvider) {
    const auto files = Make("namespace A { class Plain {}; }\n").GenerateFiles();
    for (int k = 0; k < kBluePrintShards; ++k) {
        const std::string& shard = files.at("BluePrintInstances" + std::to_string(k) + ".cpp");
        EXPECT_TRUE(TestSupport::Contains(
            shard, "void AddBluePrintShard" + std::to_string(k) + "(std::vector<BluePrintEntry>& out)"));
        EXPECT_FALSE(TestSupport::Contains(shard, "out.push_back"));
    }
    EXPECT_TRUE(TestSupport::Contains(files.at("BluePrintsProvider.cpp"), "out.reserve(0);"));
}

// Of the eight classes only three qualify. The template, the two with a pure virtual method and
// the one with no predicate or action base are left out, since no plain object of them can be made
// or used as either kind.
TEST(BluePrintWriter, PredicatesAndActionsThatCanBeMadeGetABlueprint) {
    const auto gen = Make(R"(namespace Predicates {
struct IsReadyPredicate : public ZEMTFramework::Core::IPredicate {};
class NeverPredicate : public IsReadyPredicate {};
template <class T>
class HasPredicate : public IPredicate {};
class AbstractPredicate : public IPredicate { virtual bool Check() = 0; };
class Unrelated {};
class Wave : public ZEMTFramework::Core::IAction {};
class AbstractAction : public IAction { virtual void Run() = 0; };
}
)");
    const auto files = gen.GetPredicatesBluePrints();
    // Stops the test here on a wrong count, because the loop below indexes files by position.
    ASSERT_EQ(files.size(), 3u);
    const struct {
        const char* file;
        const char* head;
    } expected[] = {
        {"BluePrints/IsReadyPredicateBlueprint.h",
         "class IsReadyPredicateBlueprint : public PredicateBluePrintContainer<::Predicates::IsReadyPredicate>"},
        // through its base
        {"BluePrints/NeverPredicateBlueprint.h",
         "class NeverPredicateBlueprint : public PredicateBluePrintContainer<::Predicates::NeverPredicate>"},
        {"BluePrints/WaveBlueprint.h", "class WaveBlueprint : public ActionBluePrint<::Predicates::Wave>"},
    };
    // The results must come in the order the classes are declared in, and each file must also be
    // part of the full output of GenerateFiles.
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(files[i].first, expected[i].file);
        EXPECT_TRUE(TestSupport::Contains(files[i].second, expected[i].head)) << files[i].second;
        EXPECT_TRUE(gen.GenerateFiles().count(expected[i].file)) << expected[i].file;
    }
}

// Each store and each binder is written, and instantiated, in exactly one
// shard; the entry functions call every shard in order.
TEST(BluePrintWriter, StoresAndBindersAreEachInOneShard) {
    const auto files = Make().GenerateFiles();
    // Each kind is joined over its own number of shards, as kStoreShards and kBinderShards are
    // separate constants.
    std::string stores, binders;
    for (int k = 0; k < kStoreShards; ++k)
        stores += files.at("ComponentProviderRegistrators" + std::to_string(k) + ".cpp");
    for (int k = 0; k < kBinderShards; ++k) binders += files.at("SystemBinders" + std::to_string(k) + ".cpp");
    for (const char* c : {"ScoreComponent", "FlagTagComponent"}) {
        // The closing ">;" ties this to the explicit instantiation, while the next check counts
        // the registrator call; each must occur once over all shards, as a second one would mean
        // that two shards had taken the same component.
        EXPECT_EQ(Count(stores, std::string("template class ComponentProvider<::Components::") + c + ">;"), 1) << c;
        EXPECT_EQ(Count(stores, std::string("ComponentProviderRegistrator<::Components::") + c + ">>()"), 1) << c;
    }
    for (const char* s : {"TickSystem", "IdleSystem"})
        EXPECT_EQ(Count(binders, std::string("class ") + s + "BindContainerForSys final"), 1) << s;
    const std::string& fill = files.at("ComponentProviderRegistrators.cpp");
    const std::string& setters = files.at("SystemBinders.cpp");
    for (int k = 0; k < kStoreShards; ++k)
        EXPECT_TRUE(TestSupport::Contains(fill, "FillRegistratorsShard" + std::to_string(k) + "(registrators);")) << k;
    for (int k = 0; k < kBinderShards; ++k)
        EXPECT_TRUE(
            TestSupport::Contains(setters, "ZEMTGenerated::SetSystemSettersShard" + std::to_string(k) + "(setters);"))
            << k;
    // The entry file only calls the shards, so it has no need of the component headers.
    EXPECT_FALSE(TestSupport::Contains(fill, "components/Fixture.h"));
}

// The headers declare over forward declarations; the bodies are in the sources.
TEST(BluePrintWriter, EntityExtensionsGiveEachComponentAddGetAndRemove) {
    const auto gen = Make();
    // Line endings are made uniform first, because the expected pieces below contain plain "\n".
    const std::string header = ToUnixLines(gen.GenerateEntityExtentions());
    std::string source;
    for (int k = 0; k < kStoreShards; ++k) source += ToUnixLines(gen.GenerateEntityExtentionsShard(k));
    const std::string context = ToUnixLines(gen.GetComponentContext());
    EXPECT_TRUE(TestSupport::Contains(header, "#include \"ZEMTGenerated/ComponentContext.h\""));
    // The parameter is named after the class in lower case with "Component" added, so
    // ScoreComponent gives scorecomponentComponent.
    EXPECT_TRUE(
        TestSupport::Contains(header,
                              "\t\tstatic ::Components::ScoreComponent* AddScoreComponent(Entity* entity, const "
                              "std::shared_ptr<::Components::ScoreComponent>& scorecomponentComponent);\n"));
    EXPECT_TRUE(TestSupport::Contains(
        header, "static ::Components::FlagTagComponent* GetFlagTagComponent(const Entity* entity);"));
    EXPECT_TRUE(TestSupport::Contains(header, "static void RemoveFlagTagComponent(Entity* entity);"));
    // The helper class that the bodies call must not show up in the header; only the sources name
    // it.
    EXPECT_FALSE(TestSupport::Contains(header, "StandartEntitiesExtentions"));
    EXPECT_TRUE(TestSupport::Contains(context, "namespace Components\n{\n"));
    EXPECT_TRUE(TestSupport::Contains(context, "\tclass ScoreComponent;\n"));
    // Forward declarations are enough for the pointers and shared_ptr references in the header, so
    // the context must not pull in the component's own header. The bodies do need the full type,
    // and so the source includes it.
    EXPECT_FALSE(TestSupport::Contains(context, "components/Fixture.h"));
    EXPECT_TRUE(TestSupport::Contains(source, "#include \"components/Fixture.h\""));
    EXPECT_TRUE(TestSupport::Contains(
        source,
        "\t::Components::ScoreComponent* EntityGenericExtentions::AddScoreComponent(Entity* entity, const "
        "std::shared_ptr<::Components::ScoreComponent>& scorecomponentComponent)\n\t{\n"
        "\t\treturn StandartEntitiesExtentions::AddComponent<::Components::ScoreComponent>(entity, "
        "scorecomponentComponent);\n"));
}

}  // namespace
}  // namespace ZEMTFramework::Core::Generator
