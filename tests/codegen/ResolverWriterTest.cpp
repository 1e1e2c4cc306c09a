#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestFiles.h"
#include "tools/codegen/Generator.h"

namespace ZEMTFramework::Core::Generator {
namespace {

const char* const kComponents = R"(#include "core/types/BaseComponent.h"
namespace Components {
struct Item {};

// Keys out of declaration order, a private member moved by the hooks, a
// member through a record of its own, an unmarked member.
ZEMT_COMPONENT
class HookedComponent : public BaseComponent, public IBeforeSerializationComponent, public ISaveToResolver<HookedComponentResolver>, public ILoadFromResolver<HookedComponentResolver> {
public:
    ZEMT_FIELD(2) std::vector<Item> Items;
    ZEMT_FIELD(0) int Level = 0;
    int NotSaved = 0;
    ZEMT_FIELD(3) int Nested = 0;
private:
    ZEMT_FIELD(1) int secret = 0;
};

// No markers: no record.
ZEMT_COMPONENT
class BareComponent : public BaseComponent { public: int x = 0; };

// No markers, but listed as a tag that travels as an empty record.
ZEMT_COMPONENT
class MarkTagComponent : public BaseComponent {};

// Its record is hand-written.
ZEMT_COMPONENT
class HandComponent : public BaseComponent {
    ZEMT_FIELD(0) int hidden = 0;
};
}
)";

const char* const kManifest = R"(key 9 HandComponentResolver
key 5 HookedComponentResolver
key 2 MarkTagComponentResolver
key 7 UnusedResolver     # a key of a record not in this tree
retired 3 BareComponentResolver
tag MarkTagComponent
manual HandComponent hand/HandComponentResolver.h
field HookedComponent.Nested NS::NestedRecord rec/Nested.h
)";

class ResolverWriter : public ::testing::Test {
protected:
    void SetUp() override {
        gen.LoadResolverManifest(kManifest);
        gen.AddSource(kComponents, "components/Fixture.h");
        gen.GatherAssembly();
    }
    CodeGenerator gen;
};

TEST_F(ResolverWriter, ChoosesTheComponentsThatTravel) {
    std::vector<std::string> solved, written;
    for (const auto* c : gen.containersSolve) solved.push_back(c->name);
    for (const auto& r : gen.needResolver) written.push_back(r.name);
    EXPECT_EQ(solved, (std::vector<std::string>{"HookedComponent", "MarkTagComponent", "HandComponent"}));
    EXPECT_EQ(written, (std::vector<std::string>{"HookedComponentResolver", "MarkTagComponentResolver"}));

    const auto files = gen.GetSerializationResolvers();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].first, "Resolvers/HookedComponentResolver.h");
    EXPECT_EQ(files[1].first, "Resolvers/MarkTagComponentResolver.h");
}

TEST_F(ResolverWriter, RecordHoldsTheMarkedFieldsInKeyOrder) {
    const std::string text = gen.GetSerializationResolvers().at(0).second;
    // Members, and the wire order, follow the keys, not the declarations.
    EXPECT_TRUE(
        TestSupport::Contains(text,
                              "\t\tint Level{};\r\t\tint secret{};\r\t\tstd::vector<::Components::Item> Items{};\r"
                              "\t\t::NS::NestedRecord Nested{};\r"));
    EXPECT_TRUE(
        TestSupport::Contains(text,
                              "return std::tuple{&HookedComponentResolver::Level, &HookedComponentResolver::secret, "
                              "&HookedComponentResolver::Items, &HookedComponentResolver::Nested};"));
    EXPECT_FALSE(TestSupport::Contains(text, "NotSaved"));
    EXPECT_TRUE(TestSupport::Contains(text, "#include \"components/Fixture.h\"\r"));
    EXPECT_TRUE(TestSupport::Contains(text, "#include \"rec/Nested.h\"\r"));

    // In: hooks first, then the public members; the private one is the hooks' to fill.
    EXPECT_TRUE(
        TestSupport::Contains(text,
                              "HookedComponentResolver In(::Components::HookedComponent& hookedcomponent)\r\t\t{\r"
                              "\t\t\tZEMTFramework::Serialize::CallBeforeSyncAndSave(hookedcomponent, *this);\r"
                              "\t\t\tthis->Level = hookedcomponent.Level;\r"
                              "\t\t\tthis->Items = hookedcomponent.Items;\r"
                              "\t\t\tthis->Nested = ::NS::NestedRecord{}.In(hookedcomponent.Nested);\r"
                              "\t\t\treturn *this;\r"));
    // Out: load hook, the public members back, then the after-sync hook.
    EXPECT_TRUE(TestSupport::Contains(text,
                                      "void Out(::Components::HookedComponent& hookedcomponent)\r\t\t{\r"
                                      "\t\t\tZEMTFramework::Serialize::CallLoad(hookedcomponent, *this);\r"
                                      "\t\t\thookedcomponent.Level = this->Level;\r"
                                      "\t\t\thookedcomponent.Items = this->Items;\r"
                                      "\t\t\tthis->Nested.Out(hookedcomponent.Nested);\r"
                                      "\t\t\tZEMTFramework::Serialize::CallAfterSync(hookedcomponent);\r"));
    EXPECT_FALSE(TestSupport::Contains(text, "hookedcomponent.secret"));
    EXPECT_TRUE(TestSupport::Contains(text, "\t\tvoid Out(Entity& entity);\r"));

    // A tag: no members, an empty field list, the hooks still called.
    const std::string tag = gen.GetSerializationResolvers().at(1).second;
    EXPECT_TRUE(
        TestSupport::Contains(tag, "struct MarkTagComponentResolver : IData\r\t{\r\t\tMarkTagComponentResolver In("));
    EXPECT_TRUE(TestSupport::Contains(tag, "return std::tuple{};"));
    EXPECT_TRUE(TestSupport::Contains(tag, "ZEMTFramework::Serialize::CallAfterSync(marktagcomponent);"));
}

TEST_F(ResolverWriter, MapListsEveryRecordWithItsFixedUnionKey) {
    const std::string map = gen.GetResolverMap();
    EXPECT_TRUE(TestSupport::Contains(map,
                                      "#include \"ZEMTGenerated/Resolvers/HookedComponentResolver.h\"\r"
                                      "#include \"ZEMTGenerated/Resolvers/MarkTagComponentResolver.h\"\r"
                                      "#include \"hand/HandComponentResolver.h\"\r"));
    EXPECT_TRUE(TestSupport::Contains(
        map,
        "#define ZEMT_COMPONENT_RESOLVERS(X) \\\r"
        "\tX(::Components::HookedComponent, ::ZEMTFramework::Core::HookedComponentResolver) \\\r"
        "\tX(::Components::MarkTagComponent, ::ZEMTFramework::Core::MarkTagComponentResolver) \\\r"
        "\tX(::Components::HandComponent, ::ZEMTFramework::Core::HandComponentResolver)\r"));
    // Keys from the manifest, in key order: never positions, which would move when a component is added.
    EXPECT_TRUE(TestSupport::Contains(map,
                                      "#define ZEMT_IDATA_UNION_MEMBERS(X) \\\r"
                                      "\tX(::ZEMTFramework::Core::MarkTagComponentResolver, 2) \\\r"
                                      "\tX(::ZEMTFramework::Core::HookedComponentResolver, 5) \\\r"
                                      "\tX(::ZEMTFramework::Core::HandComponentResolver, 9)\r"));
    EXPECT_FALSE(TestSupport::Contains(map, "UnusedResolver"));
    EXPECT_FALSE(TestSupport::Contains(map, "BareComponent"));  // retired: no record, no case, no key
}

TEST(ResolverWriterEmpty, NoRecordsGiveEmptyLists) {
    CodeGenerator gen;
    gen.AddSource("ZEMT_COMPONENT\nclass Lone : public BaseComponent {};\n", "x.h");
    gen.GatherAssembly();
    EXPECT_TRUE(gen.GetSerializationResolvers().empty());
    const std::string map = gen.GetResolverMap();
    EXPECT_TRUE(TestSupport::Contains(map, "#define ZEMT_COMPONENT_RESOLVERS(X)\r"));
    EXPECT_TRUE(TestSupport::Contains(map, "#define ZEMT_IDATA_UNION_MEMBERS(X)\r"));
}

// What would make a record lose or misplace data is refused, naming the place.
TEST(ResolverWriterErrors, RefusesRecordsThatWouldNotRoundTrip) {
    const std::string head = "namespace Components {\nZEMT_COMPONENT\nclass C : public BaseComponent {\npublic:\n";
    struct Case {
        const char* body;
        const char* manifest;
        const char* message;
    };
    const Case cases[] = {
        {"ZEMT_FIELD(0) int a;\nZEMT_FIELD(2) int b;\n", "key 1 CResolver", "the keys of 'C' skip 1"},
        {"ZEMT_FIELD(0) int a;\nZEMT_FIELD(0) int b;\n", "key 1 CResolver", "x.h:6: 'C.b' repeats the key 0"},
        {"ZEMT_FIELD(KEY) int a;\n", "key 1 CResolver", "the key of 'C.a' must be a plain number, not 'KEY'"},
        {"ZEMT_FIELD(-1) int a;\n", "key 1 CResolver", "the key of 'C.a' must be a plain number"},
        {"private:\nZEMT_FIELD(0) int a;\n", "key 1 CResolver", "x.h:6: 'C.a' is marked but not public"},
        {"ZEMT_FIELD(0) int a;\n", "", "the record 'CResolver' has no IData union key"},
        {"ZEMT_FIELD(0) int a;\n", "key 1 CResolver\nfield C.b R r.h", "'C.b' is no marked field"},
        // A retired record stays gone: neither marks nor a tag bring it back.
        {"ZEMT_FIELD(0) int a;\n", "retired 4 CResolver",
         "x.h:3: 'C' would travel as a record, but its record "
         "'CResolver' is retired (key 4)"},
        {"int a;\n", "retired 4 CResolver\ntag C", "its record 'CResolver' is retired"},
    };
    for (const auto& c : cases) {
        CodeGenerator gen;
        try {
            gen.LoadResolverManifest(c.manifest);
            gen.AddSource(head + c.body + "};\n}\n", "x.h");
            gen.GatherAssembly();
            gen.GenerateFiles();
            ADD_FAILURE() << "accepted:\n" << c.body << c.manifest;
        } catch (const GeneratorError& e) {
            EXPECT_TRUE(TestSupport::Contains(e.what(), c.message)) << e.what() << "\nexpected: " << c.message;
        }
    }

    const char* const badManifests[] = {"key 1 A\nkey 1 B",
                                        "key 1 A\nkey 2 A",
                                        "retired 1 A\nkey 1 B",  // a retired key is never given again
                                        "key 1 A\nretired 2 A",
                                        "retired 1 A\nretired 2 A",
                                        "retired A",
                                        "key x A",
                                        "tag",
                                        "manual A",
                                        "field A R r.h",
                                        "field A.b R r.h\nfield A.b S s.h",
                                        "colour A"};
    for (const char* m : badManifests) {
        CodeGenerator gen;
        EXPECT_THROW(gen.LoadResolverManifest(m), GeneratorError) << m;
    }
}

}  // namespace
}  // namespace ZEMTFramework::Core::Generator
