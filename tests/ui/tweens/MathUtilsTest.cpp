// Label formatting: timers, short counts, percent bonuses, byte sizes.
#include <gtest/gtest.h>

#include <tuple>

#include "ui/tweens/MathUtils.h"

namespace {

using ZEMTFramework::Engine::AssetServiceHelpers;
using ZEMTFramework::Engine::MathUtils;

// Compares formatted labels with their expected text. Counts and byte sizes are tables of input
// and label, each run through one parameterized test, so a new case is a new row; timers and
// percents are checked by direct calls.
class IdleRoundTest : public ::testing::TestWithParam<std::tuple<std::int64_t, const char*>> {};

TEST_P(IdleRoundTest, Formats) { EXPECT_EQ(MathUtils::IdleRound(std::get<0>(GetParam())), std::get<1>(GetParam())); }

// Digits after the first decimal are cut, not rounded: 999999 is 999.999 thousand and gives
// "999.9K". A zero decimal is dropped, so 1099 gives "1K". The negative row is printed in full,
// without a suffix.
INSTANTIATE_TEST_SUITE_P(Counts, IdleRoundTest,
                         ::testing::Values(std::make_tuple(999, "999"), std::make_tuple(-5000, "-5000"),
                                           std::make_tuple(1050, "1K"), std::make_tuple(1099, "1K"),
                                           std::make_tuple(1100, "1.1K"), std::make_tuple(1500, "1.5K"),
                                           std::make_tuple(999999, "999.9K"), std::make_tuple(2340000, "2.3M"),
                                           std::make_tuple(1500000000, "1.5B"),
                                           // One digit as in K and M: 1 005 000 000 is 1.0...B, not "1.5B".
                                           std::make_tuple(1005000000, "1B"), std::make_tuple(1950000000, "1.9B"),
                                           std::make_tuple(2000000000000, "2T"),
                                           std::make_tuple(2500000000000, "2.5T")));

class FormatBytesTest : public ::testing::TestWithParam<std::tuple<std::int64_t, const char*>> {};

TEST_P(FormatBytesTest, Formats) {
    EXPECT_EQ(AssetServiceHelpers::FormatBytes(std::get<0>(GetParam())), std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Sizes, FormatBytesTest,
                         ::testing::Values(std::make_tuple(0, "0B"), std::make_tuple(1, "1.0 B"),
                                           std::make_tuple(1023, "1023.0 B"), std::make_tuple(1024, "1.0 KB"),
                                           std::make_tuple(1536, "1.5 KB"), std::make_tuple(1126, "1.1 KB"),
                                           std::make_tuple(-2048, "-2.0 KB"), std::make_tuple(1048575, "1024.0 KB"),
                                           std::make_tuple(1048576, "1.0 MB")));

// Timers drop the fraction of a second, so 75.9 is 75 s or "01:15". Minutes do not roll over into
// hours: 3600 s stay "60:00".
TEST(MathUtilsTest, TimersAndPercents) {
    EXPECT_EQ(MathUtils::ConvertFloatToStringTimer(59.99f), "00:59");
    EXPECT_EQ(MathUtils::ConvertFloatToStringTimer(600.f), "10:00");
    EXPECT_EQ(MathUtils::ConvertFloatToStringTimer(75.9f), "01:15");
    EXPECT_EQ(MathUtils::ConvertFloatToStringTimer(3600.f), "60:00");
    // A multiplier below 1 gives 0 and not a negative bonus of -10. Above 1 the part over 1
    // counts: (1.25 - 1) * 100 = 25.
    EXPECT_EQ(MathUtils::ConvertFloatMultiplierToPercentMultiplier(0.9f), 0);
    EXPECT_EQ(MathUtils::ConvertFloatMultiplierToPercentMultiplier(1.f), 0);
    EXPECT_EQ(MathUtils::ConvertFloatMultiplierToPercentMultiplier(1.25f), 25);
    EXPECT_EQ(MathUtils::ConvertFloatMultiplierToPercentMultiplier(2.f), 100);
}

}  // namespace
