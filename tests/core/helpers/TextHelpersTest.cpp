/*
 * Pins the exact output of the text, time and currency helpers, mostly through tables of input and
 * expected result. Rounding is the common thread: clock formats and cent conversion both cut
 * towards zero, and the tables include negative and extreme values to fix that. Time-based checks
 * pass the current time in, so no result depends on the real clock.
 */
#include "core/helpers/CurrencyExtensions.h"
#include "core/helpers/CustomExtensions.h"
#include "core/helpers/DateTimeHelpers.h"
#include "core/helpers/FloatExtensions.h"
#include "core/helpers/StringExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace Helpers;

TEST(TextHelpersTest, RichTextTags) {
    struct Case {
        std::string got, want;
    };
    // The helpers run while this table is being built; the loop below only compares the finished
    // strings.
    const Case cases[] = {
        {StringExtensions::Bold("x"), "<b>x</b>"},
        {StringExtensions::Italic("x"), "<i>x</i>"},
        {StringExtensions::Color("x", "red"), "<color=red>x</color>"},
        {StringExtensions::Color("x", "#FF0000"), "<color=#FF0000>x</color>"},
        {StringExtensions::Size("x", 14), "<size=14>x</size>"},
        {StringExtensions::Bold(""), "<b></b>"},
        {StringExtensions::NextLine("x"), "x\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(TextHelpersTest, EventNamesAreUpperCaseWithBlanksAsUnderscores) {
    struct Case {
        const char* name;
        const char* want;
    };
    // Each blank becomes one underscore, with no trimming or merging, so two leading blanks give
    // two leading underscores.
    const Case cases[] = {
        {"Cool Hat", "COOL_HAT"},
        {"Main Menu", "MAIN_MENU"},
        {"  Two  Blanks ", "__TWO__BLANKS_"},
        {"Already_UPPER", "ALREADY_UPPER"},
        {"Cap 2", "CAP_2"},
        {"", ""},
        // Bytes past ASCII (UTF-8) and tabs stay as they are.
        {"Кепка\tb", "Кепка\tB"},
    };
    for (const Case& c : cases) EXPECT_EQ(StringExtensions::ToEventName(c.name), c.want) << c.name;
}

TEST(TextHelpersTest, ClockFormats) {
    struct Case {
        float seconds;
        const char* minutes;
        const char* hours;
    };
    // Fractions are dropped, so 75.9 reads as 01:15. Without an hours field the minutes run past
    // 59: 3725 seconds is 62:05 or 01:02:05. For negative input each field carries its own sign,
    // as -65 splits into -1 and -5.
    const Case cases[] = {
        {75.9f, "01:15", "00:01:15"},       {3600.f, "60:00", "01:00:00"}, {-5.f, "00:-05", "00:00:-05"},
        {3725.f, "62:05", "01:02:05"},      {0.f, "00:00", "00:00:00"},    {-65.f, "-01:-05", "00:-01:-05"},
        {360000.f, "6000:00", "100:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloatExtensions::ToMinutesAndSeconds(c.seconds), c.minutes) << c.seconds;
        EXPECT_EQ(FloatExtensions::ToHoursMinutesAndSeconds(c.seconds), c.hours) << c.seconds;
    }
    // Out-of-range and NaN inputs saturate instead of being undefined.
    EXPECT_EQ(FloatExtensions::ToMinutesAndSeconds(1e20f), "35791394:07");
    // NaN counts as zero. The 1e20 above is held at 2147483647 seconds, which is 35791394 minutes
    // and 7 seconds.
    EXPECT_EQ(FloatExtensions::ToMinutesAndSeconds(std::nanf("")), "00:00");
}

TEST(TextHelpersTest, Cents) {
    // Extra decimals are cut towards zero, so 1.999 gives 199 and -1.999 gives -199. The two large
    // prices land exactly on the ends of the int range.
    struct Case {
        double price;
        int cents;
    };
    // Exact decimal arithmetic: 0.29 * 100 in binary is 28.999...
    const Case cases[] = {{1.999, 199},
                          {0.29, 29},
                          {19.99, 1999},
                          {-1.999, -199},
                          {0.001, 0},
                          {21474836.47, 2147483647},
                          {-21474836.48, -2147483647 - 1},
                          {1e5, 10000000}};
    for (const auto& c : cases) EXPECT_EQ(CurrencyExtensions::ConvertToCents(c.price), c.cents) << c.price;
    // The first value is one cent above the largest int, so it must throw instead of wrapping.
    for (double bad : {21474836.48, 1e20, -1e300, std::nan("")})
        EXPECT_THROW(CurrencyExtensions::ConvertToCents(bad), OverflowException) << bad;

    EXPECT_EQ(CurrencyExtensions::ConvertToCents(12), 1200);
    // Whole-number prices wrap instead of throwing: 3000000000 - 4294967296 = -1294967296.
    EXPECT_EQ(CurrencyExtensions::ConvertToCents(30000000), static_cast<int>(3000000000u));  // wraps
    EXPECT_DOUBLE_EQ(CurrencyExtensions::ConvertFromCents(199), 1.99);
}

TEST(TextHelpersTest, TimeLeftAndIsAlive) {
    using namespace std::chrono;
    const auto start = system_clock::time_point{} + hours(1000);
    // The result is elapsed time minus duration: 10 - 30 = -20 while time remains, and 45 - 30 =
    // 15 once it has run out.
    EXPECT_FLOAT_EQ(DateTimeHelpers::TimeLeft(start, 30.f, start + seconds(10)), -20.f);
    EXPECT_FLOAT_EQ(DateTimeHelpers::TimeLeft(start, 30.f, start + seconds(45)), 15.f);

    struct Alive : IAlive {
        bool alive;
        explicit Alive(bool a) : alive(a) {}
        bool IsAlive() const override { return alive; }
    };
    const Alive yes(true), no(false);
    EXPECT_TRUE(CustomExtensions::IsAlive(&yes));
    EXPECT_FALSE(CustomExtensions::IsAlive(&no));
    // A null pointer counts as not alive, so callers need no check of their own.
    EXPECT_FALSE(CustomExtensions::IsAlive(nullptr));
}
