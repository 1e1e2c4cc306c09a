/*
 * Builds small syntax trees by hand and compares the rendered text character by character, so lone
 * \r line ends and tab counts are part of the contract. Nodes are held by shared pointer, and a
 * tree renders its children in the order they were added, descending into nested trees. The last
 * test covers the text helpers, which work on their input in place: they cut words out of a string
 * or blank out entries of a token list, so each check looks at what is left as well as at the
 * result.
 */
#include <gtest/gtest.h>

#include "tools/codegen/Syntax.h"

namespace ZEMTFramework::Core::Generator {
namespace {

TEST(SyntaxTreeTest, FileFrameRendersUsingNamespaceAndBraces) {
    TreeSyntaxNode root;
    // The second argument shifts the number of line ends: -1 gives none, leaving it out gives one,
    // and 1 gives two, which makes the blank line before the namespace.
    root.Add(std::make_shared<UsingSyntax>("System.Collections.Generic", 1));
    root.Add(std::make_shared<NameSpaceSyntax>("ZEMTFramework.Core"));
    root.Add(std::make_shared<LeftScopeSyntax>());
    root.Add(std::make_shared<TabSimpleSyntax>(1, "public partial class ZEMTDocumentation"));
    root.Add(std::make_shared<LeftScopeSyntax>(1));
    root.Add(std::make_shared<RightScopeSyntax>(1));
    root.Add(std::make_shared<RightScopeSyntax>());
    EXPECT_EQ(root.ToString(),
              "using System.Collections.Generic;\r\r"
              "namespace ZEMTFramework.Core\r"
              "{\r"
              "\tpublic partial class ZEMTDocumentation\r"
              "\t{\r"
              "\t}\r"
              "}\r");
}

TEST(SyntaxTreeTest, NodeKindsRenderByTheirRules) {
    auto comma = std::make_shared<RightScopeSyntax>(3, false);
    comma->IsCommaNeeded = true;
    auto ret = std::make_shared<ReturnSyntax>();
    // A value set from outside must not reach the output; the node still renders "return;\r".
    ret->SetStringValue("something else");
    // Renders the first node and then the list, so two tabs, "x;" and the line end join into one
    // line.
    auto composite = std::make_shared<CompositeSyntax>(
        std::make_shared<TabSpaceSyntax>(2),
        SyntaxList{std::make_shared<SimpleSyntax>("x;"), std::make_shared<ParagraphSyntax>()});
    const std::vector<std::pair<SyntaxPtr, std::string>> cases = {
        {std::make_shared<UsingSyntax>("A", -1), "using A;"},
        {std::make_shared<UsingSyntax>("A"), "using A;\r"},
        {std::make_shared<RightScopeSyntax>(3, true), "\t\t\t};\r"},
        {comma, "\t\t\t},,\r"},
        {std::make_shared<LeftScopeSyntax>(1, true), "\t{"},
        {ret, "return;\r"},
        {std::make_shared<TabSpaceSyntax>(0), ""},
        {std::make_shared<TabSpaceSyntax>(-2), ""},
        {std::make_shared<NameSpaceSyntax>(), "namespace \r"},
        {std::make_shared<SimpleSyntax>(), ""},
        {std::make_shared<ModificatorSyntax>("static"), "static "},
        {std::make_shared<TreeSyntaxNode>(), ""},
        {std::make_shared<CompositeSyntax>(std::make_shared<SyntaxList>()), ""},
        {composite, "\t\tx;\r"},
    };
    for (const auto& [node, text] : cases) EXPECT_EQ(node->ToString(), text);
}

TEST(SyntaxTreeTest, NodesAreSharedSoLaterChangesShow) {
    TreeSyntaxNode root;
    auto child = std::make_shared<TreeSyntaxNode>();
    root.Add(child);
    // The child was empty when it was added, so this text shows up only if the root keeps the node
    // itself and renders it on demand.
    child->Add(std::make_shared<SimpleSyntax>("late"));
    EXPECT_EQ(root.ToString(), "late");

    auto tabs = std::make_shared<TabSpaceSyntax>(2);
    tabs->ToString();
    // Read after ToString, when the string value holds the rendered tabs and not the number 2.
    EXPECT_EQ(tabs->GetStringValue(), "\t\t");
}

TEST(SyntaxTreeTest, AddUniqueComparesRenderedText) {
    TreeSyntaxNode root;
    SyntaxHelper::AddUnique(root, std::make_shared<UsingSyntax>("System"));
    // A different object with the same text as the first, so it is dropped. The node with the
    // extra line end further down renders differently and is kept.
    SyntaxHelper::AddUnique(root, std::make_shared<UsingSyntax>("System"));
    EXPECT_EQ(root.Tree->size(), 1u);
    SyntaxHelper::AddUnique(root, std::make_shared<UsingSyntax>("System", 1));
    EXPECT_EQ(root.Tree->size(), 2u);
}

TEST(SyntaxTreeTest, ParseHelpers) {
    std::string data = "static public int";
    auto m = CParse::ExtractModifier(data);
    ASSERT_TRUE(m);
    // "public" is taken although "static" stands before it. Just the word is cut, so the spaces on
    // both sides of it remain in the data.
    EXPECT_EQ(m->GetStringValue(), "public");
    EXPECT_EQ(data, "static  int");
    std::string none = "int x";
    EXPECT_FALSE(CParse::ExtractModifier(none));
    EXPECT_EQ(none, "int x");

    TreeSyntaxNode raw;
    raw.RawData = std::vector<std::optional<std::string>>{"public", "int", "Count", "=", "5;", "int", "X;"};
    // The walk starts at the entry equal to "Count" and appends what follows up to the entry that
    // ends in a semicolon: "Count", "=", "5;". The entries used become nullopt instead of being
    // erased, so the positions of the others do not move.
    EXPECT_EQ(CParse::GetObjectRecursive("Count", raw), "Count=5;");
    const std::vector<std::optional<std::string>> left{"public",     "int", std::nullopt, std::nullopt,
                                                       std::nullopt, "int", "X;"};
    EXPECT_EQ(*raw.RawData, left);
    // A name that already ends in a semicolon is complete and comes back unchanged.
    EXPECT_EQ(CParse::GetObjectRecursive("a;", raw), "a;");

    // No entry equal: the walk starts at position 0.
    TreeSyntaxNode raw2;
    raw2.RawData = std::vector<std::optional<std::string>>{"a", "b", "c;", "d"};
    // Entry 0 is blanked but its text "a" is not used: the result is the given name "zz" followed
    // by "b" and "c;". The walk stops there, so "d" survives.
    EXPECT_EQ(CParse::GetObjectRecursive("zz", raw2), "zzbc;");
    EXPECT_FALSE((*raw2.RawData)[0].has_value());
    EXPECT_EQ((*raw2.RawData)[3], "d");

    std::string type;
    EXPECT_TRUE(FieldMembers::TryGetKnownType("Dictionary<int, List<int>>", type));
    // The outer generic name wins over the List and int inside the angle brackets.
    EXPECT_EQ(type, "Dictionary");
    EXPECT_TRUE(FieldMembers::TryGetKnownType("uint", type));
    EXPECT_EQ(type, "int");
    EXPECT_FALSE(FieldMembers::TryGetKnownType("float", type));
    // A failed lookup clears the output, which still held "int" from the call before.
    EXPECT_EQ(type, "");
}

}  // namespace
}  // namespace ZEMTFramework::Core::Generator
