// The characters' names are what content, logs and analytics events carry,
// so each value keeps its number and its name, misspellings included.
#include <gtest/gtest.h>

#include <string>

#include "game/data/BodyType.h"

namespace {

// One row ties an enum value to the number and the name that must not change. The number is
// written out instead of being derived from the enum, so reordering or inserting values makes a
// row fail.
struct BodyTypeNameCase {
    Game::BodyType type;
    int number;
    const char* name;
};

constexpr BodyTypeNameCase kBodyTypeNameCases[] = {
    {Game::BodyType::Unknown, 0, "Unknown"},   {Game::BodyType::Noobie, 1, "Noobie"},
    {Game::BodyType::CatGirl, 2, "CatGirl"},   {Game::BodyType::DemonGirl, 3, "DemonGirl"},
    {Game::BodyType::FoxGirl, 4, "FoxGirl"},   {Game::BodyType::Herobrine, 5, "Herobrine"},
    {Game::BodyType::Ninja, 6, "Ninja"},       {Game::BodyType::Balerina, 7, "Balerina"},
    {Game::BodyType::TungTung, 8, "TungTung"},
};

TEST(BodyTypeTest, EveryValueKeepsItsNumberAndReadsBackFromItsName) {
    for (const auto& c : kBodyTypeNameCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<int>(c.type), c.number);
        // Converting to std::string compares the characters rather than two pointers.
        EXPECT_EQ(std::string(Game::ToString(c.type)), c.name);
        EXPECT_EQ(Game::BodyTypeFromName(c.name), c.type);
    }
}

TEST(BodyTypeTest, NamesOutsideTheListReadAsNoneAndStrayValuesAsUnknown) {
    // Matching is exact: the usual spelling of "Balerina", another case, a trailing space and a
    // number written as text are each refused with an empty optional.
    for (const char* name : {"Ballerina", "catgirl", "", "Noobie ", "9"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Game::BodyTypeFromName(name).has_value());
    }
    // 9 is the first number past TungTung. ToString still gives a printable name for it.
    EXPECT_EQ(std::string(Game::ToString(static_cast<Game::BodyType>(9))), "Unknown");
    EXPECT_EQ(std::string(Game::ToString(static_cast<Game::BodyType>(255))), "Unknown");
}

}  // namespace
