// The documentation registry as the generator gathers and writes it from
// ZEMT_DOC marks.
#include <gtest/gtest.h>

#include <string>

#include "support/TestFiles.h"
#include "tools/codegen/Generator.h"

namespace ZEMTFramework::Core::Generator {
namespace {

// A small source with one example of each reading rule: a tag as a Doc name or as a literal, marks
// before and after ZEMT_COMPONENT, two marks on one type, an empty comment, adjacent literals,
// escaped quotes, a mark on a method, and one class name used in two namespaces. Several tests
// rely on its contents and order.
const char* const kDocSources = R"(#include "core/types/BaseComponent.h"
namespace Components {
ZEMT_DOC(Doc::Ads, "holds the banner size")
ZEMT_DOC("Ads", "holds the banner size")
ZEMT_COMPONENT
class BannerSizeInfoComponent : public BaseComponent {};
ZEMT_COMPONENT
ZEMT_DOC("UI", "")
class StickTagComponent : public BaseComponent {};
}
namespace Systems {
ZEMT_DOC("GameLogic", "GameLogic", "ends the frame's " "destroys")
ZEMT_SYSTEM
class DestroySystem : public BaseSystem {};
ZEMT_DOC(Doc::UI, "say \"hi\" \\ then go")
class Helper {
    ZEMT_DOC("Debug", "a documented method gets no record")
    void Run() {}
};
}
namespace Other {
ZEMT_DOC("ZEMT")
struct Helper {};
}
)";

// Runs the steps that the documentation calls need first: add the source, then gather the
// assembly. The default text serves most tests; others pass their own.
CodeGenerator MakeDocGenerator(const std::string& sources = kDocSources) {
    CodeGenerator gen;
    gen.AddSource(sources, "components/Docs.h");
    gen.GatherAssembly();
    return gen;
}

TEST(DocumentationWriter, OneRecordPerDocumentedTypeInScanOrder) {
    const auto records = MakeDocGenerator().GatherDocumentation();
    struct Row {
        const char* type;
        DocumentationType kind;
        std::vector<std::string> tags, comments;
    };
    // The expected records follow the order of the types in the source. DestroySystem has three
    // texts, because the adjacent literals join into one: two tags and the comment. The mark on
    // the method Run adds no record, and the two Helper types stay separate despite their shared
    // name.
    const Row rows[] = {
        {"BannerSizeInfoComponent",
         DocumentationType::Component,
         {"Ads", "Ads"},
         {"holds the banner size", "holds the banner size"}},
        {"StickTagComponent", DocumentationType::Component, {"UI"}, {}},  // an empty comment adds none
        {"DestroySystem", DocumentationType::System, {"GameLogic", "GameLogic"}, {"ends the frame's destroys"}},
        {"Helper", DocumentationType::Common, {"UI"}, {"say \"hi\" \\ then go"}},
        {"Helper", DocumentationType::Common, {"ZEMT"}, {}},  // one text: a tag, no comment
    };
    // Must end the test on a mismatch, or the loop could read past the end of rows.
    ASSERT_EQ(records.size(), std::size(rows));
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(*records[i].DataType, rows[i].type) << i;
        EXPECT_EQ(records[i].DocumentationType, rows[i].kind) << i;
        EXPECT_EQ(*records[i].SegmentTypes, rows[i].tags) << i;
        EXPECT_EQ(*records[i].Comments, rows[i].comments) << i;
        EXPECT_FALSE(records[i].FilePath.has_value());
    }
}

TEST(DocumentationWriter, WritesTheRegistryWithItsTextsEscaped) {
    const std::string text = ToUnixLines(MakeDocGenerator().GetDocumentation());
    EXPECT_TRUE(TestSupport::Contains(text, "#include \"tools/docs/ZEMTDocumentation.h\""));
    EXPECT_TRUE(TestSupport::Contains(text, "ZEMTDocumentation::ZEMTDocumentation()"));
    // The text goes through both directions: the escapes in the mark are decoded when it is
    // gathered, and the writer has to add them again so that the output is a valid literal. The
    // expected line therefore spells the text exactly as the mark did.
    EXPECT_TRUE(TestSupport::Contains(text, "\t\t\t\t\t\"say \\\"hi\\\" \\\\ then go\",\n"));
    // A type without comments still gets an empty pair of braces for them, so the arguments of
    // MakeDocumentation keep their places.
    EXPECT_TRUE(TestSupport::Contains(
        text,
        "\t\t\tMakeDocumentation(\n\t\t\t\t{\n\t\t\t\t\t\"UI\",\n\t\t\t\t},\n\t\t\t\t{\n\t\t\t\t},\n"
        "\t\t\t\t\"StickTagComponent\", DocumentationType::Component),\n"));
    EXPECT_TRUE(TestSupport::Contains(text, "\"DestroySystem\", DocumentationType::System),"));
    // With no marks the writer still produces the assignment, with an empty list, so the generated
    // constructor remains complete.
    const std::string none = ToUnixLines(MakeDocGenerator("namespace A { class B {}; }\n").GetDocumentation());
    EXPECT_TRUE(
        TestSupport::Contains(none, "Documentations = std::vector<DocumentationRepresentation>\n\t\t{\n\t\t};"));
}

TEST(DocumentationWriter, MarkdownListsTheTypesByKind) {
    const std::string md = MakeDocGenerator().DocumentationMarkdown();
    // Two components, one system and the two Helper types make five; types of the same name are
    // counted separately.
    EXPECT_TRUE(TestSupport::Contains(md, "5 documented types"));
    // Tags are joined with commas and comments with a line-break tag, because a table row has to
    // stay on one line.
    EXPECT_TRUE(TestSupport::Contains(
        md,
        "## Components\n\n| Type | Tags | Comments |\n|---|---|---|\n"
        "| `BannerSizeInfoComponent` | Ads, Ads | holds the banner size<br>holds the banner size |\n"));
    EXPECT_TRUE(TestSupport::Contains(md, "## Systems"));
    EXPECT_TRUE(TestSupport::Contains(md, "## Common types"));
    // The position is meaningful only because the headings were found above; a missing one would
    // give npos, the largest value.
    EXPECT_LT(md.find("## Components"), md.find("## Systems"));
}

// A generic type is named with a backtick and the number of its parameters
// that have no default.
TEST(DocumentationWriter, GenericNamesCarryTheirArity) {
    // Each head is a declaration and the name expected for it. Only commas between parameters
    // count: SyncPool has one inside the angle brackets of a default, and Defaults has others in
    // brackets and parentheses, so both come out with arity 1. A parameter pack counts as one, and
    // Inner does not take on the arity of the template around it.
    struct Case {
        const char* head;
        const char* name;
    } const cases[] = {
        {"class Plain {};", "Plain"},
        {"template <typename T>\nstruct WaitFor {};", "WaitFor`1"},
        {"template <class K, int N>\nclass Table {};", "Table`2"},
        {"template <typename T, typename Traits = Traits<T, 2>>\nclass SyncPool {};", "SyncPool`1"},
        {"template <typename T, typename U = std::pair<T, int>, int N = (1, 2)>\nclass Defaults {};", "Defaults`1"},
        {"template <typename... Ts>\nclass Pack {};", "Pack`1"},
        {"template <typename T>\nclass Outer {\n  ZEMT_DOC(\"ZEMT\", \"x\")\n  class Inner {};\n};", "Inner"},
    };
    for (const auto& c : cases) {
        const std::string source = std::string("ZEMT_DOC(\"ZEMT\", \"x\")\n") + c.head + "\n";
        const auto records = MakeDocGenerator(source).GatherDocumentation();
        ASSERT_FALSE(records.empty()) << c.head;
        // Looks at the last record because the Outer case yields two: the mark put in front
        // belongs to Outer and the one inside to Inner. In the other cases the last record is the
        // only one.
        EXPECT_EQ(*records.back().DataType, c.name) << c.head;
    }
    // The Markdown fences a name that holds a backtick with two.
    const std::string md =
        MakeDocGenerator("ZEMT_DOC(\"ZEMT\", \"x\")\ntemplate <typename T>\nclass Pool {};\n").DocumentationMarkdown();
    EXPECT_TRUE(TestSupport::Contains(md, "| `` Pool`1 `` | ZEMT | x |\n")) << md;
}

TEST(DocumentationWriter, RefusesMarksItCannotRead) {
    struct Case {
        const char* source;
        const char* message;
    } const cases[] = {
        {"ZEMT_DOC(Doc::Nope, \"x\")\nclass A {};\n", "x.h:1: ZEMT_DOC names Doc::Nope, which is no documentation tag"},
        {"ZEMT_DOC(kTag, \"x\")\nclass A {};\n", "x.h:1: ZEMT_DOC takes string literals, Doc::Tag names or nullptr"},
        {"ZEMT_DOC(R\"(raw)\")\nclass A {};\n", "x.h:1: a marker text must be a plain string literal"},
        {"ZEMT_DOC(\"a\" \"b\"\nclass A {};\n", "x.h:1: ZEMT_DOC: expected ',' or ')'"},
        {"ZEMT_REQUIRED_AT_CONTAINER(A,)\nclass B {};\n", "x.h:1: ZEMT_REQUIRED_AT_CONTAINER: an empty type name"},
    };
    for (const auto& c : cases) {
        try {
            // A fresh generator for each case, so nothing gathered before one refusal can affect
            // the next.
            CodeGenerator gen;
            gen.AddSource(c.source, "x.h");
            gen.GatherAssembly();
            // All three steps are inside the try, because the test does not fix which of them
            // refuses a mark.
            gen.GatherDocumentation();
            // Reached only when no step threw. An exception of another type is not caught here and
            // fails the test by itself.
            ADD_FAILURE() << "accepted:\n" << c.source;
        } catch (const GeneratorError& e) {
            EXPECT_TRUE(TestSupport::Contains(e.what(), c.message)) << e.what() << "\nexpected: " << c.message;
        }
    }
}

}  // namespace
}  // namespace ZEMTFramework::Core::Generator
