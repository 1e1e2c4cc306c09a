/*
 * Runs the generator in-process over small C++ sources held in strings and compares fragments of
 * the text it writes. A manifest is loaded first, then the sources are added, then GatherAssembly
 * decides which components travel as records; the output calls are valid only after that. One
 * group of tests follows a shared fixture from the choice of components through the record headers
 * to the table and its shards. The others cover an input with no records, and inputs that must be
 * refused with a GeneratorError.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestFiles.h"
#include "tools/codegen/Generator.h"

namespace ZEMTFramework::Core::Generator {
namespace {

// Parsed as text and never compiled, so undeclared names such as HookedComponentResolver do no
// harm. The keys appear as 2, 0, 3, 1, so a writer that followed declaration order would put Items
// before Level and fail the record test.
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

// The keys run 9, 5, 2, 7, matching neither the order of the components nor their shards, so that
// a key taken from a position would show up. The text after # on the UnusedResolver line is a
// comment that the loader has to skip.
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
        // The manifest goes in first because its tag, manual and retired lines bear on which
        // components get a record and which records are written.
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
    // HandComponent travels because it has a marked field, but its manual line keeps it out of the
    // written records. BareComponent has neither marks nor a tag line, so it is in neither list.
    EXPECT_EQ(solved, (std::vector<std::string>{"HookedComponent", "MarkTagComponent", "HandComponent"}));
    EXPECT_EQ(written, (std::vector<std::string>{"HookedComponentResolver", "MarkTagComponentResolver"}));

    const auto files = gen.GetSerializationResolvers();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].first, "Resolvers/HookedComponentResolver.h");
    EXPECT_EQ(files[1].first, "Resolvers/MarkTagComponentResolver.h");
}

TEST_F(ResolverWriter, RecordHoldsTheMarkedFieldsInKeyOrder) {
    // Entry 0 is HookedComponent's record, the order checked in the test above. The expected
    // fragments spell their line ends as \r and their indents as tabs, so a change of layout in
    // the writer fails here too.
    const std::string text = gen.GetSerializationResolvers().at(0).second;
    // Members, and the wire order, follow the keys, not the declarations.
    EXPECT_TRUE(
        TestSupport::Contains(text,
                              "\t\tint Level{};\r\t\tint secret{};\r\t\tstd::vector<::Components::Item> Items{};\r"
                              "\t\t::NS::NestedRecord Nested{};\r"));
    // The field tuple must list members in the same key order as the declarations: Level 0, secret
    // 1, Items 2, Nested 3.
    EXPECT_TRUE(
        TestSupport::Contains(text,
                              "return std::tuple{&HookedComponentResolver::Level, &HookedComponentResolver::secret, "
                              "&HookedComponentResolver::Items, &HookedComponentResolver::Nested};"));
    EXPECT_FALSE(TestSupport::Contains(text, "NotSaved"));
    // The first include is the path handed to AddSource; the next one comes from the manifest's
    // field line, which also names the record type used for Nested.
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
    // The record keeps a slot for secret, but generated code must not touch the component's own
    // copy: it is private, and such an access would not compile.
    EXPECT_FALSE(TestSupport::Contains(text, "hookedcomponent.secret"));
    // Only declared in the header; the body is written into the component's shard, as the table
    // test checks.
    EXPECT_TRUE(TestSupport::Contains(text, "\t\tvoid Out(Entity& entity);\r"));

    // A tag: no members, an empty field list, the hooks still called.
    const std::string tag = gen.GetSerializationResolvers().at(1).second;
    // In follows the opening brace directly, which proves that no member was written in between.
    EXPECT_TRUE(
        TestSupport::Contains(tag, "struct MarkTagComponentResolver : IData\r\t{\r\t\tMarkTagComponentResolver In("));
    EXPECT_TRUE(TestSupport::Contains(tag, "return std::tuple{};"));
    EXPECT_TRUE(TestSupport::Contains(tag, "ZEMTFramework::Serialize::CallAfterSync(marktagcomponent);"));
}

// The table's main file finds each component's entry by hash at its place
// in a shard; the shards hold the entries, the records' headers and Out, and
// the union members under the manifest's keys.
TEST_F(ResolverWriter, TableFindsEveryRecordInItsShardWithItsFixedUnionKey) {
    const std::string table = gen.GetComponentResolvers();
    std::vector<std::string> shards;
    for (int k = 0; k < kResolverShards; ++k) shards.push_back(gen.GetComponentResolversShard(k));
    // Three records over the shards, one a shard; the rest are empty.
    const struct {
        // The header is what the shard must include: generated records live under ZEMTGenerated,
        // while the manual one keeps its manifest path. The shard follows the order of the
        // travelling components (0, 1, 2), and the key is the manifest's number (5, 2, 9).
        const char *component, *record, *header;
        int shard, key;
    } records[] = {
        {"HookedComponent", "HookedComponentResolver", "ZEMTGenerated/Resolvers/HookedComponentResolver.h", 0, 5},
        {"MarkTagComponent", "MarkTagComponentResolver", "ZEMTGenerated/Resolvers/MarkTagComponentResolver.h", 1, 2},
        {"HandComponent", "HandComponentResolver", "hand/HandComponentResolver.h", 2, 9},
    };
    for (const auto& r : records) {
        SCOPED_TRACE(r.component);
        const std::string shard = std::to_string(r.shard);
        // The case label is the hash of the component's name, and the index is 0 because each of
        // these shards holds a single entry. HandComponent, for one, must return element 0 of
        // shard 2.
        EXPECT_TRUE(TestSupport::Contains(table, "case " + std::to_string(TypeHash(r.component)) +
                                                     ": return &ZEMTGenerated::ComponentResolversShard" + shard +
                                                     "()[0];  // " + r.component + "\r"));
        const std::string& text = shards.at(r.shard);
        EXPECT_TRUE(TestSupport::Contains(text, "#include \"" + std::string(r.header) + "\"\r"));
        // The array is matched through its closing brace, so this also shows that the shard has no
        // second entry.
        EXPECT_TRUE(TestSupport::Contains(text, "std::span<const ComponentResolverOps> ComponentResolversShard" +
                                                    shard +
                                                    "()\r\t\t{\r\t\t\tstatic constexpr ComponentResolverOps ops[] = {\r"
                                                    "\t\t\t\tResolverTable::OpsOf<::Components::" +
                                                    r.component + ", ::ZEMTFramework::Core::" + r.record +
                                                    ">(),\r"
                                                    "\t\t\t};\r"));
        // Keys from the manifest: never positions, which would move when a component is added.
        EXPECT_TRUE(TestSupport::Contains(
            text, "::ZEMTFramework::Serialize::IDataUnionMemberOf<::ZEMTFramework::Core::" + std::string(r.record) +
                      ">(" + std::to_string(r.key) + "),\r"));
        // This is the body of the Out(Entity&) that the record header only declares; the
        // hand-written record gets one here as well.
        EXPECT_TRUE(TestSupport::Contains(
            text, "\tvoid " + std::string(r.record) +
                      "::Out(Entity& entity) { ResolverTable::OutOnEntity<::Components::" + r.component +
                      ">(*this, entity); }\r"));
    }
    // Starts at 3 because the three records fill shards 0 to 2. The remaining shards are still
    // generated, but with no entries and no record headers.
    for (int k = 3; k < kResolverShards; ++k) {
        EXPECT_FALSE(TestSupport::Contains(shards[k], "OpsOf<")) << k;
        EXPECT_FALSE(TestSupport::Contains(shards[k], "#include \"ZEMTGenerated/")) << k;
    }
    // The main file names no record and no component header: only the shards do.
    EXPECT_FALSE(TestSupport::Contains(table, "#include \"ZEMTGenerated/"));
    EXPECT_FALSE(TestSupport::Contains(table, "#include \"hand/"));
    // The shard number is a literal here and is followed by the closing brace, so it pins the last
    // item of the joined list. Unlike the loops over kResolverShards, it has to be edited when the
    // shard count changes.
    EXPECT_TRUE(TestSupport::Contains(table, "IDataUnionMembersShard7()})\r"));
    for (const std::string& text : shards) {
        // The manifest gives this record a key, but no component in the sources uses it; a key
        // alone must produce nothing.
        EXPECT_FALSE(TestSupport::Contains(text, "UnusedResolver"));
        EXPECT_FALSE(TestSupport::Contains(text, "BareComponent"));  // retired: no record, no case, no key
    }
    EXPECT_FALSE(TestSupport::Contains(table, "BareComponent"));
}

TEST(ResolverWriterEmpty, NoRecordsGiveEmptyTables) {
    CodeGenerator gen;
    // Lone has no marked fields, and no manifest is loaded that could tag it, so nothing travels.
    gen.AddSource("ZEMT_COMPONENT\nclass Lone : public BaseComponent {};\n", "x.h");
    gen.GatherAssembly();
    EXPECT_TRUE(gen.GetSerializationResolvers().empty());
    // The default label directly after the brace shows a switch without cases, so every lookup
    // ends in nullptr.
    EXPECT_TRUE(TestSupport::Contains(gen.GetComponentResolvers(),
                                      "switch (typeHashCode)\r\t\t{\r\t\t\tdefault: return nullptr;\r"));
    for (int k = 0; k < kResolverShards; ++k) {
        const std::string shard = gen.GetComponentResolversShard(k);
        EXPECT_FALSE(TestSupport::Contains(shard, "OpsOf<"));
        EXPECT_FALSE(TestSupport::Contains(shard, "IDataUnionMemberOf<"));
        // An empty shard returns an empty value instead of declaring an array, since C++ has no
        // arrays of size zero.
        EXPECT_TRUE(TestSupport::Contains(shard, "\t\t\treturn {};\r"));
    }
}

// What would make a record lose or misplace data is refused, naming the place.
TEST(ResolverWriterErrors, RefusesRecordsThatWouldNotRoundTrip) {
    const std::string head = "namespace Components {\nZEMT_COMPONENT\nclass C : public BaseComponent {\npublic:\n";
    struct Case {
        const char* body;
        const char* manifest;
        const char* message;
    };
    // Most rows give CResolver a valid key so that the fault under test is the only one. In the
    // first, keys 0 and 2 leave a gap at 1. The row with an empty manifest tests the absent key
    // itself, and the retired rows show that neither a mark nor a tag line revives a record.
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
    // Each case gets a fresh generator, so no manifest or source carries over. The try block spans
    // loading, gathering and generating because the refusal may come from any of these steps.
    for (const auto& c : cases) {
        CodeGenerator gen;
        try {
            gen.LoadResolverManifest(c.manifest);
            gen.AddSource(head + c.body + "};\n}\n", "x.h");
            gen.GatherAssembly();
            gen.GenerateFiles();
            // Reached only if no step threw; it records the failure and lets the remaining cases
            // run.
            ADD_FAILURE() << "accepted:\n" << c.body << c.manifest;
        } catch (const GeneratorError& e) {
            // The expected text is matched as a part of the message, so rows may leave out the
            // place or the ending.
            EXPECT_TRUE(TestSupport::Contains(e.what(), c.message)) << e.what() << "\nexpected: " << c.message;
        }
    }

    // The early rows break the pairing of keys and records: one key for two records, two keys for
    // one record, or a clash with a retired line. The later ones are malformed: a missing or
    // non-numeric key, a tag without a name, a manual line without a header, a field without its
    // member, a member mapped twice, and an unknown word.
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
        // The loader itself must throw, before any source is added, so a bad manifest is reported
        // even when no component touches the bad line.
        EXPECT_THROW(gen.LoadResolverManifest(m), GeneratorError) << m;
    }
}

}  // namespace
}  // namespace ZEMTFramework::Core::Generator
