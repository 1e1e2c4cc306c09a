// The documentation marks' splitting, the records' identity equality and
// hash, and the compiled registry of the tree.
#include <gtest/gtest.h>

#include <algorithm>

#include "codegen/TreeGenerator.h"
#include "tools/docs/Doc.h"
#include "tools/docs/DocumentationAttribute.h"
#include "tools/docs/ZEMTDocumentation.h"

namespace ZEMTFramework::Core {
namespace {

using Texts = std::vector<std::optional<std::string>>;

// One input and its expected split: tag and further are the texts given to the attribute, tags and
// comment what it should make of them. The name labels the case and also becomes part of the
// test's name, so it must be unique and made of letters and digits.
struct SplitCase {
    const char* name;
    std::optional<std::string> tag;
    Texts further;
    Texts tags;
    std::optional<std::string> comment;
};
// Lets the test framework print a failing case by its name instead of dumping the bytes of the
// struct.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class DocumentationSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(DocumentationSplit, TagsAndComment) {
    const auto& c = GetParam();
    const DocumentationAttribute a(c.tag, c.further);
    EXPECT_EQ(a.SegmentType, c.tags);
    EXPECT_EQ(a.Comment, c.comment);
}

// The last further text becomes the comment and the others follow the first tag in order. For
// RepeatedTagStays the texts Strategy, ZEMT, Strategy and a sentence give three tags, with the
// repeat kept, and the sentence as comment. For LastEqualsAnEarlierText the comment is taken out
// at its first match, so same, Strategy, same leaves Strategy, same after the tag AI.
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
    // The first text of a marker is the tag and the rest are the further texts. With two equal
    // texts the second is still the comment and does not merge with the tag.
    const auto a = DocumentationAttribute::FromMarker({"Strategy", "Strategy"});
    EXPECT_EQ(a.SegmentType, (Texts{"Strategy"}));
    EXPECT_EQ(a.Comment, "Strategy");
    // A lone text is a tag, and the comment is then absent rather than an empty string.
    const auto b = DocumentationAttribute::FromMarker({"Tag"});
    EXPECT_EQ(b.SegmentType, (Texts{"Tag"}));
    EXPECT_FALSE(b.Comment.has_value());
}

TEST(DocumentationRepresentationTest, EqualityIsByArrayIdentity) {
    // Each call to MakeDocumentation creates its own arrays of tags and comments, while copying a
    // record shares them. That is why the copy is equal and the rebuilt record is not, though
    // their contents agree.
    const auto record = MakeDocumentation({"ZEMT"}, {"a comment"}, "PoolingSystem", DocumentationType::System);
    const auto copy = record;
    const auto rebuilt = MakeDocumentation({"ZEMT"}, {"a comment"}, "PoolingSystem", DocumentationType::System);
    EXPECT_TRUE(record.Equals(copy));
    EXPECT_EQ(record.GetHashCode(), copy.GetHashCode());
    EXPECT_FALSE(record.Equals(rebuilt));
    // Each variant below starts from the copy and changes one member, so the arrays stay shared
    // and the outcome depends on that member alone.
    auto withPath = copy;
    withPath.FilePath = "Assets/Scripts/PoolingSystem.cs";
    EXPECT_TRUE(record.Equals(withPath));  // the path takes no part
    EXPECT_EQ(record.GetHashCode(), withPath.GetHashCode());
    auto otherKind = copy;
    // The kind takes part in equality even when the arrays and the name are the same.
    otherKind.DocumentationType = DocumentationType::Common;
    EXPECT_FALSE(record.Equals(otherKind));
    auto otherName = copy;
    otherName.DataType = "Pooling";
    EXPECT_FALSE(record.Equals(otherName));
}

TEST(DocumentationRepresentationTest, AbsentPartsHashAsZero) {
    DocumentationRepresentation empty;
    empty.DocumentationType = DocumentationType::System;
    // Works out the expected hash by hand: start from the seed, then for each part multiply by the
    // factor and add the part. The three absent parts add 0 and the kind adds 2 in the last step.
    // The arithmetic is unsigned, so it wraps at 32 bits, where signed overflow would be
    // undefined; only the result is turned into a signed value.
    std::uint32_t h = 1939168364u;
    for (const std::uint32_t part : {0u, 0u, 0u, 2u}) h = h * static_cast<std::uint32_t>(-1521134295) + part;
    EXPECT_EQ(empty.GetHashCode(), static_cast<std::int32_t>(h));
    // Absent arrays are equal to each other, so two records without tags, comments and name match
    // when their kinds do.
    EXPECT_TRUE(empty.Equals(DocumentationRepresentation{{}, {}, {}, DocumentationType::System, {}}));
}

TEST(DocVocabulary, EveryTagIsItsOwnName) {
    // The count and both ends are pinned, so adding or removing a tag, or putting another one
    // first or last, means updating these lines as well.
    EXPECT_EQ(kDocTags.size(), 108u);
    EXPECT_EQ(kDocTags.front(), "Character");
    EXPECT_EQ(kDocTags.back(), "Legacy");
    EXPECT_EQ(std::string(Doc::UniversalNodes), "UniversalNodes");
}

// The registry compiled into the system holds what the marks of the tree say.
TEST(ZEMTDocumentationTest, CompiledRegistryMatchesTheMarksOfTheTree) {
    // Gathers the marks afresh from the source tree, while the registry below holds what was
    // compiled in. A mark edited without regenerating the registry makes the two differ.
    const auto marks = Generator::TreeGenerator().GatherDocumentation();
    const ZEMTDocumentation registry;
    // Must stop the test on a mismatch, because the loop uses one index for both lists. It also
    // means that the order of the records has to agree, not just the set of types.
    ASSERT_EQ(registry.Documentations.size(), marks.size());
    // Two empty lists would have equal sizes and leave the loop with nothing to compare.
    ASSERT_FALSE(marks.empty());
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const auto& r = registry.Documentations[i];
        EXPECT_EQ(r.DataType, marks[i].DataType);
        EXPECT_EQ(r.DocumentationType, marks[i].DocumentationType) << *r.DataType;
        // Dereferenced to compare the contents of the arrays. Comparing the records themselves
        // would fail, as the check at the end of the loop shows.
        EXPECT_EQ(*r.SegmentTypes, *marks[i].SegmentTypes) << *r.DataType;
        EXPECT_EQ(*r.Comments, *marks[i].Comments) << *r.DataType;
        EXPECT_FALSE(r.Equals(marks[i]));  // built separately
    }
    // Each construction builds new records.
    EXPECT_FALSE(ZEMTDocumentation().Documentations.front().Equals(registry.Documentations.front()));
}

// Records from across the registry, each as the marks in the tree give it:
// framework and game folders, every kind, generic names with their arity,
// repeated tags, two marks on one type, empty comments and texts kept with
// their trailing and doubled spaces.
struct RegistryRow {
    // The type is written as the registry spells it, with the arity mark on generic names. Tags
    // and comments are compared in full and in order, so repeats and stray spaces count.
    const char* type;
    DocumentationType kind;
    std::vector<std::string> tags;
    std::vector<std::string> comments;
};

// Rows are looked up by type name, so their order here is free. Where a type has two marks, their
// tags and comments follow one another: ChainEnd has AI, Strategy twice and two comments. An empty
// comment list, as for ScreenDragCommand, means that the record has the array but nothing in it.
const RegistryRow kRegistryRows[] = {
    {"GetRandomEntityFromEntitiesFilter",
     DocumentationType::Common,
     {"Strategy", "ZEMT", "Strategy"},
     {"this node return random entity from entities filter"}},
    {"ChainEnd",
     DocumentationType::Common,
     {"AI", "Strategy", "AI", "Strategy"},
     {"эта нода для стейтов, для стратегий должна использоваться нода Strategy Complete",
      "Это нода пустышка которую мы ставим в конце цепочки для того чтобы не проверять на налл каждую следующую "
      "ноду, отличает от Complete ноды тем, что также содержит дебаг функционал для стака выполнения стейта"}},
    // Several types of the tree are called State; only the strategy's is documented.
    {"State", DocumentationType::Common, {"Strategy", "AI"}, {"Это подвид стратегии - FSM"}},
    {"GenericNode`1",
     DocumentationType::Common,
     {"ZEMT", "Strategy"},
     {"this is base for providing value by other node"}},
    {"PredicateNode",
     DocumentationType::Common,
     {"Strategy", "ZEMT"},
     {"PredicateNode continue with results of predicate "}},
    {"IntToFloat", DocumentationType::Common, {"Strategy", "UniversalNodes"}, {"IntToFloat"}},
    {"RotateInstantNode", DocumentationType::Common, {"Strategy", "UniversalNodes"}, {"RotateToTargetNode"}},
    {"PoolingSystem",
     DocumentationType::System,
     {"Serialization", "GameLogic", "ZEMT"},
     {"this part of pooling system have responsibility for pooling of thread safe  component copy processor",
      "Global pooling system, contains pooling views, containers, actors"}},
    {"StickInputSystem",
     DocumentationType::System,
     {"Stick"},
     {"Система которая перехватывает нажатия на область действия экранного стика"}},
    {"ZEMTPhysicHelper",
     DocumentationType::Common,
     {"Abilities", "ZEMT", "Helpers", "Abilities", "ZEMT", "Helpers"},
     {"this class contains some heplers usable in various object",
      "TryGetClosestEntity return closest entity by mask and physics sphere overlap"}},
    {"LevelInProgressStateSystem",
     DocumentationType::System,
     {"GameState", "Legacy"},
     {"game state of a level in progress"}},
    {"EndGameStateCommand",
     DocumentationType::Common,
     {"GameState", "GameLogic"},
     {"This used to end a game state internally. Don't use this for forcing a game state transition."}},
    {"ScreenDragCommand", DocumentationType::Common, {"UI"}, {}},
    {"AddCounterModifierCommand`1",
     DocumentationType::Common,
     {"Counters", "Modifiers"},
     {"adds a modifier to a counter"}},
    {"ConditionalContainer",
     DocumentationType::Common,
     {"ZEMT", "Containers", "ZEMT", "Containers"},
     {"this container can inject containers depends from predicates, attention pls - we not overlook is have "
      "components in conditionals containers ",
      "we inject first container with all predicates ready"}},
    // Its pool traits parameter has a default: the name counts only the element type.
    {"ZEMTSyncPool`1", DocumentationType::Common, {"ZEMT", "Poolable"}, {"a pool shared across threads"}},
    {"SaveManager", DocumentationType::Common, {"ZEMT", "JSONSerialization", "Save"}, {"saves and loads the entities"}},
    {"BannerSizeInfoComponent",
     DocumentationType::Component,
     {"Ads", "Ads"},
     {"This component provides size of banner", "This component provides size of banner"}},
    {"ModifiableFloatCounterComponent",
     DocumentationType::Common,
     {"ZEMT", "Counters"},
     {"this component is base for all counters components with modifiable values. this component holds modifier "
      "container"}},
    {"OnApplicationQuitTagComponent",
     DocumentationType::Component,
     {"GameLogic", "Tag", "ZEMT", "Application"},
     {"we add this tag when application quit"}},
    {"StickTagComponent", DocumentationType::Component, {"UI"}, {}},
    {"CheckTwoComponent", DocumentationType::Component, {"NONE"}, {}},
    {"IsMoveSpeedBoostOnVariable",
     DocumentationType::Common,
     {"Variables", "Bool"},
     {"whether the move speed boost is on"}},
    {"NormalMovementGravityModifier",
     DocumentationType::Common,
     {"Character", "Modifiers", "Physics"},
     {"modifies the gravity of the normal movement"}},
    {"ForceGameStateTransitionCommand",
     DocumentationType::Common,
     {"GameState", "GameLogic"},
     {"Use this for forcing a game state transition."}},
    // Two comments that reached the registry as replacement characters and
    // question marks are kept so.
    {"HideAllUIExceptCommand",
     DocumentationType::Common,
     {"UI"},
     {"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD \uFFFD\uFFFD\uFFFD\uFFFD UI \uFFFD\uFFFD\uFFFD\uFFFD\uFFFD "
      "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"}},
    {"ShowUIAndHideOthersCommand",
     DocumentationType::Common,
     {"UI"},
     {"??????? ??????? ??????? ??? ???? ?????? ???? ??? ????? ??????????, ?????????????? ? ????????? ??????? ?? ? "
      "UISystem"}},
};

// The types of the game that only the registry named, each documented once.
TEST(ZEMTDocumentationTest, TheRegistryOnlyTypesAreDocumented) {
    const ZEMTDocumentation registry;
    for (const char* type :
         {"StrategyIdentifier", "PartialSerializeFieldAttribute", "RewardedAdShownCommand", "IntAnimationCommand",
          "IsDeadCommand", "HideAllUIExceptCommand", "ShowUIAndHideOthersCommand", "JSONZEMTSerializeAttribute",
          "JSONZEMTFieldByResolver", "IRewardSystem", "IBake", "IPreBake", "IAfterLifeAction",
          "ForceGameStateTransitionCommand"}) {
        // Starts at zero for each name, and the inner loop runs through the whole registry without
        // stopping at a match, so a type recorded twice gives 2 and fails, just as a missing one
        // gives 0.
        int count = 0;
        for (const auto& r : registry.Documentations)
            if (r.DataType == type) {
                ++count;
                EXPECT_EQ(r.DocumentationType, DocumentationType::Common) << type;
                // Exactly one comment is expected for each of these types, so a second mark with a
                // comment on one of them would fail here even though the record count stays 1.
                EXPECT_EQ(r.Comments->size(), 1u) << type;
            }
        EXPECT_EQ(count, 1) << type;
    }
}

TEST(ZEMTDocumentationTest, RepresentativeRecords) {
    const ZEMTDocumentation registry;
    for (const auto& row : kRegistryRows) {
        // Points into the registry declared above, which outlives the loop, so the pointer stays
        // good for the checks after the search.
        const DocumentationRepresentation* found = nullptr;
        int count = 0;
        for (const auto& r : registry.Documentations)
            if (r.DataType == row.type) {
                found = &r;
                ++count;
            }
        // Stops the test before the pointer is used when no record was found. It also rejects a
        // second record of the same name, which would make it unclear which one the row describes.
        ASSERT_EQ(count, 1) << row.type;
        EXPECT_EQ(found->DocumentationType, row.kind) << row.type;
        EXPECT_EQ(*found->SegmentTypes, row.tags) << row.type;
        EXPECT_EQ(*found->Comments, row.comments) << row.type;
        // Records in the compiled registry carry no source path; the member is expected to be
        // absent, not empty.
        EXPECT_FALSE(found->FilePath.has_value()) << row.type;
    }
}

// One record per documented type of the tree, each with at least one tag
// from the vocabulary; two tags stand outside it.
TEST(ZEMTDocumentationTest, EveryDocumentedTypeOnceWithKnownTags) {
    const ZEMTDocumentation registry;
    std::size_t components = 0, systems = 0;
    for (const auto& r : registry.Documentations) {
        // The comparison yields 0 or 1, so the sum is the number of records of that kind.
        components += r.DocumentationType == DocumentationType::Component;
        systems += r.DocumentationType == DocumentationType::System;
        // A mark without a usable tag would leave the type outside every category, so each record
        // needs at least one.
        EXPECT_FALSE(r.SegmentTypes->empty()) << *r.DataType;
        for (const auto& tag : *r.SegmentTypes) {
            // A linear search through the vocabulary. The two extra tags accepted below occur on
            // OnApplicationQuitTagComponent and StickInputSystem; any other spelling outside the
            // vocabulary fails and is reported with its type.
            const bool known = std::find(kDocTags.begin(), kDocTags.end(), tag) != kDocTags.end();
            EXPECT_TRUE(known || tag == "Application" || tag == "Stick") << *r.DataType << ": " << tag;
        }
    }
    // Exact totals for the whole tree: 502 records, of which 127 are components and 67 are
    // systems, leaving 308 of neither kind. Documenting another type, or removing a mark, changes
    // these numbers, so they have to be updated together with the regenerated registry.
    EXPECT_EQ(registry.Documentations.size(), 502u);
    EXPECT_EQ(components, 127u);
    EXPECT_EQ(systems, 67u);
}

}  // namespace
}  // namespace ZEMTFramework::Core
