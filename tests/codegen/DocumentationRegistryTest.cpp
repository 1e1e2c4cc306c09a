// The documentation marks' splitting, the records' identity equality and
// hash, and the compiled registry of the tree.
#include <gtest/gtest.h>

#include "codegen/TreeGenerator.h"
#include "tools/docs/Doc.h"
#include "tools/docs/DocumentationAttribute.h"
#include "tools/docs/ZEMTDocumentation.h"

namespace ZEMTFramework::Core {
namespace {

using Texts = std::vector<std::optional<std::string>>;

struct SplitCase {
    const char* name;
    std::optional<std::string> tag;
    Texts further;
    Texts tags;
    std::optional<std::string> comment;
};
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class DocumentationSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(DocumentationSplit, TagsAndComment) {
    const auto& c = GetParam();
    const DocumentationAttribute a(c.tag, c.further);
    EXPECT_EQ(a.SegmentType, c.tags);
    EXPECT_EQ(a.Comment, c.comment);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentationSplit,
    ::testing::Values(
        SplitCase{"NoFurtherTexts", "UI", {}, {"UI"}, std::nullopt},
        SplitCase{"OneFurtherTextIsTheComment", "UI", {"shows it"}, {"UI"}, "shows it"},
        SplitCase{"RepeatedTagStays",
                  "Strategy",
                  {"ZEMT", "Strategy", "this node return random entity from entities filter"},
                  {"Strategy", "ZEMT", "Strategy"},
                  "this node return random entity from entities filter"},
        // The first text equal to the last is the comment; the last becomes a tag.
        SplitCase{"LastEqualsAnEarlierText", "AI", {"same", "Strategy", "same"}, {"AI", "Strategy", "same"}, "same"},
        SplitCase{"AbsentTagIsKept", std::nullopt, {"c"}, {std::nullopt}, "c"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DocumentationAttributeTest, TwoTextsAreATagAndAComment) {
    const auto a = DocumentationAttribute::FromMarker({"Strategy", "Strategy"});
    EXPECT_EQ(a.SegmentType, (Texts{"Strategy"}));
    EXPECT_EQ(a.Comment, "Strategy");
    const auto b = DocumentationAttribute::FromMarker({"Tag"});
    EXPECT_EQ(b.SegmentType, (Texts{"Tag"}));
    EXPECT_FALSE(b.Comment.has_value());
}

TEST(DocumentationRepresentationTest, EqualityIsByArrayIdentity) {
    const auto record = MakeDocumentation({"ZEMT"}, {"a comment"}, "PoolingSystem", DocumentationType::System);
    const auto copy = record;
    const auto rebuilt = MakeDocumentation({"ZEMT"}, {"a comment"}, "PoolingSystem", DocumentationType::System);
    EXPECT_TRUE(record.Equals(copy));
    EXPECT_EQ(record.GetHashCode(), copy.GetHashCode());
    EXPECT_FALSE(record.Equals(rebuilt));
    auto withPath = copy;
    withPath.FilePath = "Assets/Scripts/PoolingSystem.cs";
    EXPECT_TRUE(record.Equals(withPath));  // the path takes no part
    EXPECT_EQ(record.GetHashCode(), withPath.GetHashCode());
    auto otherKind = copy;
    otherKind.DocumentationType = DocumentationType::Common;
    EXPECT_FALSE(record.Equals(otherKind));
    auto otherName = copy;
    otherName.DataType = "Pooling";
    EXPECT_FALSE(record.Equals(otherName));
}

TEST(DocumentationRepresentationTest, AbsentPartsHashAsZero) {
    DocumentationRepresentation empty;
    empty.DocumentationType = DocumentationType::System;
    std::uint32_t h = 1939168364u;
    for (const std::uint32_t part : {0u, 0u, 0u, 2u}) h = h * static_cast<std::uint32_t>(-1521134295) + part;
    EXPECT_EQ(empty.GetHashCode(), static_cast<std::int32_t>(h));
    EXPECT_TRUE(empty.Equals(DocumentationRepresentation{{}, {}, {}, DocumentationType::System, {}}));
}

TEST(DocVocabulary, EveryTagIsItsOwnName) {
    EXPECT_EQ(kDocTags.size(), 108u);
    EXPECT_EQ(kDocTags.front(), "Character");
    EXPECT_EQ(kDocTags.back(), "Legacy");
    EXPECT_EQ(std::string(Doc::UniversalNodes), "UniversalNodes");
}

// The registry compiled into the system holds what the marks of the tree say.
TEST(ZEMTDocumentationTest, CompiledRegistryMatchesTheMarksOfTheTree) {
    const auto marks = Generator::TreeGenerator().GatherDocumentation();
    const ZEMTDocumentation registry;
    ASSERT_EQ(registry.Documentations.size(), marks.size());
    ASSERT_FALSE(marks.empty());
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const auto& r = registry.Documentations[i];
        EXPECT_EQ(r.DataType, marks[i].DataType);
        EXPECT_EQ(r.DocumentationType, marks[i].DocumentationType) << *r.DataType;
        EXPECT_EQ(*r.SegmentTypes, *marks[i].SegmentTypes) << *r.DataType;
        EXPECT_EQ(*r.Comments, *marks[i].Comments) << *r.DataType;
        EXPECT_FALSE(r.Equals(marks[i]));  // built separately
    }
    // Each construction builds new records.
    EXPECT_FALSE(ZEMTDocumentation().Documentations.front().Equals(registry.Documentations.front()));
}

}  // namespace
}  // namespace ZEMTFramework::Core
