/*
 * Checks GUID text and byte conversion and the ranges and repeatability of the random source.
 * Parsing is tried from both sides: good text must survive a round trip, and damaged text must be
 * refused by TryParse with an empty result and by Parse with an exception. The random source is
 * shared static state, so the test seeds it before drawing to make its results repeatable.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/base/Exceptions.h"
#include "core/base/Guid.h"
#include "core/base/Random.h"

using ZEMTFramework::Core::Guid;
using ZEMTFramework::Core::Random;

TEST(GuidTest, TextRoundTripAndByteOrder) {
    const Guid g = Guid::Parse("00112233-4455-6677-8899-AABBCCDDEEFF");
    EXPECT_EQ(g.ToString(), "00112233-4455-6677-8899-aabbccddeeff");
    // The first three groups are stored with their bytes reversed, the rest in text order:
    // 00112233 becomes 33 22 11 00 and 4455 becomes 55 44, while 8899 stays 88 99.
    const Guid::Bytes expected{0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                               0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
    EXPECT_EQ(g.ToByteArray(), expected);
    EXPECT_EQ(Guid::Empty().ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_TRUE(Guid::Empty().IsEmpty());

    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        const Guid n = Guid::NewGuid();
        const std::string text = n.ToString();
        EXPECT_EQ(Guid::Parse(text), n);
        // Index 14 is the first digit of the third group: 8 digits, a dash, 4 digits and a dash
        // come before it.
        EXPECT_EQ(text[14], '4');  // version 4
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 50u);
}

TEST(GuidTest, MalformedTextIsRefused) {
    for (const char* bad : {"", "00112233-4455-6677-8899-aabbccddeef", "00112233-4455-6677-8899-aabbccddeeff0",
                            "00112233x4455-6677-8899-aabbccddeeff", "0011223g-4455-6677-8899-aabbccddeeff",
                            "0-112233-4455-6677-8899-aabbccddeeff", "00112233-4455-6677-8899-aabbccddee-f",
                            "001122334455-6677-8899-aabbccddeeff--", "{00112233-4455-6677-8899-aabbccddee}"}) {
        EXPECT_FALSE(Guid::TryParse(bad).has_value()) << bad;
        EXPECT_THROW(Guid::Parse(bad), ZEMTFramework::Core::ArgumentException) << bad;
    }
    // Every position, with the characters just outside each digit range and
    // a NUL and a high byte: a digit place refuses them all, a dash place
    // refuses them and every digit.
    const std::string good = "00112233-4455-6677-8899-aabbccddeeff";
    for (std::size_t pos = 0; pos < good.size(); ++pos) {
        const bool dash = good[pos] == '-';
        // The NUL is appended as a char because building a string from a literal stops at the
        // first NUL and would lose it.
        std::string others = std::string("/:@G`g\xff") + '\0';
        if (dash) others += "09afAF";
        for (const char c : others) {
            std::string bad = good;
            bad[pos] = c;
            EXPECT_FALSE(Guid::TryParse(bad).has_value()) << "position " << pos << " char " << int(c);
        }
    }
}

TEST(RandomTest, RangesAndSeeding) {
    Random::Seed(11);
    std::set<int> ints;
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 2000; ++i) {
        // The integer upper bound is exclusive: -2 to 3 must yield exactly the five values -2 to 2
        // checked below.
        const int n = Random::Range(-2, 3);
        ASSERT_GE(n, -2);
        ASSERT_LT(n, 3);
        ints.insert(n);
        const float f = Random::Range(0.f, 1.f);
        ASSERT_GE(f, 0.f);
        ASSERT_LE(f, 1.f);
        // Floats near 5 lie about 0.00000048 apart, so this range holds just three values: both
        // bounds and one between. That makes hitting each bound in 2000 draws a fair demand.
        const float narrow = Random::Range(5.f, 5.000001f);
        sawMin |= narrow == 5.f;
        sawMax |= narrow == 5.000001f;
    }
    EXPECT_EQ(ints, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_TRUE(sawMin && sawMax);  // both float bounds are reachable
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(2.f, 2.f), 2.f);

    auto draw = [] {
        std::vector<float> v;
        // Alternates integer and float draws, so the comparison covers both kinds running from one
        // seed.
        for (int i = 0; i < 8; ++i) v.push_back(i % 2 ? Random::Value() : static_cast<float>(Random::Range(0, 1000)));
        return v;
    };
    Random::Seed(99);
    const auto first = draw();
    Random::Seed(99);
    EXPECT_EQ(draw(), first);
}
