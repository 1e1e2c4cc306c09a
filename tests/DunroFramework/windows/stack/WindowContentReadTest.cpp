// The content reader's plain fields: the screen flags every screen and popup
// type shares, and whole numbers, which must fit an int rather than wrap.
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "DunroFramework/cases/Popups.h"
#include "DunroFramework/windows/stack/WindowContent-inl.h"
#include "MorvaneFramework/ui/UIScreen.h"

namespace {

using MorvaneFramework::UIScreen;
using nlohmann::json;

// One row ties a JSON field name to the member it must set, held as a pointer to member for the
// screen and another for the popup. Reading `screen.*c.screen` picks that member out of any
// instance, so one loop covers both types.
struct ScreenFlagCase {
    const char* field;
    bool UIScreen::*screen;
    bool DunroFramework::UIPopup::*popup;
};

// This table supplies both the flag under test and the flags that must stay untouched, so a new
// shared flag needs a row here to be checked either way.
const ScreenFlagCase kScreenFlagCases[] = {
    {"LockMove", &UIScreen::LockMove, &DunroFramework::UIPopup::LockMove},
    {"LockCamera", &UIScreen::LockCamera, &DunroFramework::UIPopup::LockCamera},
    {"HideHUD", &UIScreen::HideHUD, &DunroFramework::UIPopup::HideHUD},
    {"ShowCursor", &UIScreen::ShowCursor, &DunroFramework::UIPopup::ShowCursor},
    {"PauseGame", &UIScreen::PauseGame, &DunroFramework::UIPopup::PauseGame},
    {"PauseAllSounds", &UIScreen::PauseAllSounds, &DunroFramework::UIPopup::PauseAllSounds},
    {"PauseMusic", &UIScreen::PauseMusic, &DunroFramework::UIPopup::PauseMusic},
};

// Each flag reaches its own member, and only it, on a screen and on a popup.
TEST(WindowContentReadTest, EachScreenFlagSetsItsOwnMember) {
    for (const ScreenFlagCase& c : kScreenFlagCases) {
        SCOPED_TRACE(c.field);
        UIScreen screen, screenDefaults;
        DunroFramework::UIPopup popup, popupDefaults;
        // The written value is the opposite of the default. A reader that ignored the field would
        // leave the default in place and fail, whichever way that default stands.
        const json j = {{c.field, !(screenDefaults.*c.screen)}};
        DunroFramework::Content::ReadScreenFlags(j, screen);
        DunroFramework::Content::ReadScreenFlags(json{{c.field, !(popupDefaults.*c.popup)}}, popup);
        for (const ScreenFlagCase& other : kScreenFlagCases) {
            SCOPED_TRACE(other.field);
            // Both loops walk the same array by reference, so equal addresses mean the same row.
            // The `!=` below acts as an exclusive or: with a default of true, the flipped flag
            // expects false and the other flags expect true.
            const bool flipped = &other == &c;
            EXPECT_EQ(screen.*other.screen, flipped != (screenDefaults.*other.screen));
            EXPECT_EQ(popup.*other.popup, flipped != (popupDefaults.*other.popup));
        }
    }
}

TEST(WindowContentReadTest, AScreenFlagThatIsNotABooleanIsRefused) {
    // The number 1 is not converted to true; a wrong type throws rather than being guessed at.
    UIScreen screen;
    EXPECT_THROW(DunroFramework::Content::ReadScreenFlags(json{{"PauseGame", 1}}, screen), std::runtime_error);
}

// `expected` counts only when `accepted` is true; the refused rows carry a 0 that is not compared.
struct IntReadCase {
    const char* name;
    json value;
    bool accepted;
    int expected;
};

TEST(WindowContentReadTest, AWholeNumberIsReadOnlyWhenItFitsAnInt) {
    // The limits are widened to long long before the step past them, since the sum in int would
    // overflow before reaching the reader. The unsigned row is 2^64 - 1, which turned into a
    // signed 64-bit value would be -1 and seem to fit.
    const IntReadCase cases[] = {
        {"positive", 5, true, 5},
        {"negative", -3, true, -3},
        {"largest", INT_MAX, true, INT_MAX},
        {"smallest", INT_MIN, true, INT_MIN},
        {"one past the largest", static_cast<long long>(INT_MAX) + 1, false, 0},
        {"one below the smallest", static_cast<long long>(INT_MIN) - 1, false, 0},
        {"far past the largest, unsigned", 18446744073709551615ull, false, 0},
        {"a fraction", 1.5, false, 0},
        {"a text", "7", false, 0},
        {"a boolean", true, false, 0},
    };
    for (const IntReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // No row expects 42, so an accepted read must really write, and a refused one must throw
        // before it touches the target.
        int out = 42;
        const json j = {{"count", c.value}};
        if (c.accepted) {
            DunroFramework::Content::Read(j, "count", out);
            EXPECT_EQ(out, c.expected);
        } else {
            EXPECT_THROW(DunroFramework::Content::Read(j, "count", out), std::runtime_error);
            EXPECT_EQ(out, 42);
        }
    }
}

// A missing key is not an error, unlike a value of the wrong kind: the caller's value stands.
TEST(WindowContentReadTest, AnAbsentWholeNumberLeavesTheDefault) {
    int out = 42;
    DunroFramework::Content::Read(json::object(), "count", out);
    EXPECT_EQ(out, 42);
}

}  // namespace
