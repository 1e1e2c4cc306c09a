/*
 * Pins the type index hash to fixed numbers and compares it with a second implementation and a
 * reference formula. The static_asserts run at compile time, so a changed hash stops the build
 * before a test runs. The tests then cover the relation between the two hashes, names outside
 * ASCII, and the different treatment of the empty name.
 */
#include "core/base/IndexGenerator.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace ZEMTFramework::Core {
namespace {

struct ViewReadyTagComponent {};
namespace inner {
// Nested in a namespace to check that the index by type uses the bare name: it must equal the one
// for the plain text.
struct NavMeshAgentComponent {};
}  // namespace inner

static_assert(IndexGenerator::GetIndexForType("ViewReadyTagComponent") == 14722297);
static_assert(IndexGenerator::GetIndexForType("NavMeshAgentComponent") == 125205795);
static_assert(IndexGenerator::GetIndexForType("abc") == 78219214);
static_assert(IndexGenerator::GetIndexForType("") == 0);
static_assert(SelmFramework::Engine::Identifiers::IndexGenerator::GetIndexForType("abc") == 71731051);
static_assert(IndexGenerator::GetIndexForType<ViewReadyTagComponent>() == 14722297);
static_assert(IndexGenerator::GetIndexForType<inner::NavMeshAgentComponent>() == 125205795);
static_assert(ShortTypeName<inner::NavMeshAgentComponent>() == "NavMeshAgentComponent");

TEST(IndexGenerator, CoreHashExceedsHelpersHashByTheLastUnitSpread) {
    for (const char* name : {"a", "abc", "GameStateComponent", "Игрок", "x\xF0\x9F\x98\x80y"}) {
        const std::u16string units = ToUtf16(name);
        const char16_t last = units.back();
        // Puts the unit in both 16-bit halves. For "abc" the last unit is 0x63, giving 0x00630063
        // = 6488163, which is 78219214 - 71731051 from the asserts above.
        const std::uint32_t spread = static_cast<std::uint32_t>(last) | (static_cast<std::uint32_t>(last) << 16);
        const auto core = static_cast<std::uint32_t>(IndexGenerator::GetIndexForType(name));
        const auto selm =
            static_cast<std::uint32_t>(SelmFramework::Engine::Identifiers::IndexGenerator::GetIndexForType(name));
        EXPECT_EQ(core - selm, spread) << name;
    }
}

// A reference over UTF-16 units, written from the formula, to check that a
// Cyrillic name is hashed over its code units and not its UTF-8 bytes.
int ReferenceHash(const std::u16string& s) {
    auto H = [](char16_t c) { return static_cast<std::uint32_t>(c) | (static_cast<std::uint32_t>(c) << 16); };
    // Reads the first and last unit, so the text must not be empty.
    std::uint32_t code = static_cast<std::uint32_t>(s.size()) + H(s.front()) + H(s.back());
    for (std::uint32_t i = 0; i < s.size(); ++i) {
        const std::uint32_t h = H(s[i]);
        // Unsigned arithmetic wraps where int would overflow. At i = 0 the products vanish and the
        // step adds 10070531 + 303483 = 10374014 whatever the unit is.
        code = code + i * 101161u + h * i + ((h * i * i) ^ 10070531u) + 303483u;
    }
    return static_cast<int>(code);
}

TEST(IndexGenerator, HashesUtf16CodeUnits) {
    EXPECT_EQ(IndexGenerator::GetIndexForType("Игрок"), ReferenceHash(u"Игрок"));
    EXPECT_EQ(IndexGenerator::GetIndexForType("Игрок"), IndexGenerator::GenerateIndex("Игрок"));
    // A character outside the basic plane counts as two units.
    EXPECT_EQ(Utf16Length("\xF0\x9F\x98\x80"), 2u);
    // Three units in total, the last one being the second half of a surrogate pair.
    EXPECT_EQ(IndexGenerator::GetIndexForType("a\xF0\x9F\x98\x80"), ReferenceHash(u"a\U0001F600"));
}

TEST(IndexGenerator, HelpersCopyRejectsEmptyAndDrawsUniqueIndices) {
    EXPECT_THROW(SelmFramework::Engine::Identifiers::IndexGenerator::GetIndexForType(""), std::invalid_argument);
    const int a = SelmFramework::Engine::Identifiers::IndexGenerator::GetUniqueIndex();
    const int b = SelmFramework::Engine::Identifiers::IndexGenerator::GetUniqueIndex();
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace ZEMTFramework::Core
