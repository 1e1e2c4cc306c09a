/*
 * Tests the random helpers for ranges, enum values, elements and shuffles by drawing many times
 * and comparing what turned up with what may turn up. Some helpers draw from the shared Random,
 * while EnumExtensions and ListExtensions have generators of their own, which must be seeded
 * separately. Repeatability is shown by seeding, running, seeding again with the same number and
 * comparing the results.
 */
#include "core/helpers/OwnGenerators.h"
#include "core/helpers/RandomHelpers.h"

#include "core/collections/ZEMTList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <set>
#include <string>
#include <vector>

enum class Kind { None, A, B };
enum class Lone { Only };
// Declared out of order and with a negative value: the platform's order is by
// unsigned magnitude, so -1 comes last.
enum class Signed : int { Minus = -1, Zero = 0, Two = 2, One = 1 };

// The specialization must come before the first use of EnumValues<Kind>, or the program is
// ill-formed. An enumerator left out of the list would be unknown to code that reads it.
template <>
struct Helpers::EnumValues<Kind> {
    static constexpr std::array Values{Kind::None, Kind::A, Kind::B};
};
template <>
struct Helpers::EnumValues<Lone> {
    static constexpr std::array Values{Lone::Only};
};
template <>
struct Helpers::EnumValues<Signed> {
    static constexpr std::array Values{Signed::Minus, Signed::Zero, Signed::Two, Signed::One};
};

namespace {

using Helpers::CollectionExtensions;
using Helpers::CollectionsExtensions;
using Helpers::Randomizer;
using LegacyMirlo::Scripts::Extensions::EnumExtensions;
using Scripts::Extensions::ListExtensions;
using ZEMTFramework::Core::Random;

// SetUp runs before each test, so the shared generator starts from the same state whichever tests
// ran earlier.
class RandomHelpersTest : public ::testing::Test {
protected:
    void SetUp() override { Random::Seed(7); }
};

TEST_F(RandomHelpersTest, RandomizerRanges) {
    std::set<int> ints, pair;
    int trues = 0;
    for (int i = 0; i < 400; ++i) {
        // Both ends of the range are inclusive, so equal ends leave a single possible result.
        EXPECT_EQ(Randomizer::RandomInt(3, 3), 3);
        pair.insert(Randomizer::RandomInt(0, 1));
        const int v = Randomizer::RandomInt(-2, 2);
        ints.insert(v);
        const float f = Randomizer::RandomFloat(1.5f, 2.5f);
        EXPECT_GE(f, 1.5f);
        EXPECT_LE(f, 2.5f);
        trues += Randomizer::RandomBool();
    }
    // Comparing whole sets checks two things at once: every value in the range was drawn, and
    // nothing outside it was.
    EXPECT_EQ(pair, (std::set<int>{0, 1}));
    EXPECT_EQ(ints, (std::set<int>{-2, -1, 0, 1, 2}));
    // A fair draw gives about 200 of 400 with a standard deviation of 10, so these limits lie ten
    // deviations away on either side.
    EXPECT_GT(trues, 100);
    EXPECT_LT(trues, 300);
    // The top of the int range does not overflow.
    EXPECT_EQ(Randomizer::RandomInt(INT_MAX, INT_MAX), INT_MAX);
    // The upper end is included even at INT_MAX, where forming max + 1 in an int would overflow.
    EXPECT_GE(Randomizer::RandomInt(INT_MAX - 1, INT_MAX), INT_MAX - 1);
}

TEST_F(RandomHelpersTest, EnumDraws) {
    std::set<Kind> noFirst, all;
    // The fixture seeds only the shared generator, so the one behind GetRandom gets its own seed
    // here.
    EnumExtensions::random().Seed(3);
    for (int i = 0; i < 200; ++i) {
        noFirst.insert(Randomizer::RandomEnumValue<Kind>());
        all.insert(EnumExtensions::GetRandom<Kind>());
    }
    EXPECT_EQ(noFirst, (std::set<Kind>{Kind::A, Kind::B}));
    EXPECT_EQ(all, (std::set<Kind>{Kind::None, Kind::A, Kind::B}));
    // RandomEnumValue leaves out the first value, so an enum with just one has nothing left to
    // draw and throws. GetRandom counts the first value in and returns it.
    EXPECT_THROW(Randomizer::RandomEnumValue<Lone>(), ZEMTFramework::Core::ArgumentOutOfRangeException);
    EXPECT_EQ(EnumExtensions::GetRandom<Lone>(), Lone::Only);

    // Read as unsigned, -1 is 4294967295, which puts Minus behind Two.
    EXPECT_EQ(Helpers::SortedEnumValues<Signed>(),
              (std::vector<Signed>{Signed::Zero, Signed::One, Signed::Two, Signed::Minus}));
}

TEST_F(RandomHelpersTest, RandomElementAndClone) {
    const std::vector<std::string> list{"a", "b", "c"};
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) seen.insert(CollectionExtensions::RandomElement(list));
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
    const std::array<int, 1> one{9};
    EXPECT_EQ(CollectionExtensions::RandomElement(one), 9);
    EXPECT_THROW(CollectionExtensions::RandomElement(std::vector<int>{}),
                 ZEMTFramework::Core::ArgumentOutOfRangeException);

    std::vector<int> src{1, 2, 3};
    auto copy = CollectionExtensions::Clone(src);
    // Writing to the clone must leave the source as it was, which shows that the two do not share
    // storage.
    copy[0] = 42;
    EXPECT_EQ(src, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(CollectionExtensions::Clone(std::vector<int>{}).empty());
}

TEST_F(RandomHelpersTest, ShufflesArePermutationsAndRepeatWithASeed) {
    const std::vector<int> sorted{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

    // Engine source: a list, an array and the framework list's shape.
    std::vector<int> v = sorted;
    CollectionsExtensions::Shuffle(v);
    EXPECT_TRUE(std::is_permutation(v.begin(), v.end(), sorted.begin()));
    // The same seed goes in before each shuffle below, so the vector, the array and the framework
    // list must all end in the same order.
    Random::Seed(7);
    std::vector<int> again = sorted;
    CollectionsExtensions::Shuffle(again);
    Random::Seed(7);
    std::array<int, 10> arr{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    CollectionsExtensions::Shuffle(arr);
    EXPECT_TRUE(std::equal(arr.begin(), arr.end(), again.begin()));
    // Only the elements of the framework list take part, not its spare slots.
    ZEMTFramework::Core::ZEMTList<int> zl(16);
    for (int i = 0; i < 10; ++i) zl.Add(i);
    // Marks the slots past the ten added elements. If the shuffle ran over the whole of Data, a -1
    // could move to the front or the order would differ from the vector's.
    for (std::size_t i = 10; i < zl.Data.size(); ++i) zl.Data[i] = -1;
    Random::Seed(7);
    CollectionsExtensions::Shuffle(zl);
    EXPECT_TRUE(std::equal(again.begin(), again.end(), zl.Data.begin()));
    for (std::size_t i = 10; i < zl.Data.size(); ++i) EXPECT_EQ(zl.Data[i], -1);

    // A single element draws nothing from the source.
    Random::Seed(11);
    std::vector<int> single{5};
    CollectionsExtensions::Shuffle(single);
    // Taken right after the one-element shuffle. It must equal the first draw after a fresh seed
    // of 11, which holds only if the shuffle left the generator where it was.
    const int next = Random::Range(0, 1000000);
    Random::Seed(11);
    EXPECT_EQ(Random::Range(0, 1000000), next);

    // The list helper's own generator, seeded.
    ListExtensions::random().Seed(5);
    std::vector<int> own = sorted;
    ListExtensions::Shuffle(own);
    EXPECT_TRUE(std::is_permutation(own.begin(), own.end(), sorted.begin()));
    // A permutation check alone would pass if nothing moved. The fixed seed makes this comparison
    // come out the same way on every run.
    EXPECT_NE(own, sorted);
    ListExtensions::random().Seed(5);
    std::vector<int> ownAgain = sorted;
    ListExtensions::Shuffle(ownAgain);
    EXPECT_EQ(own, ownAgain);

    // A seeded run seeds the helpers' own generators too.
    Helpers::SeedOwnGenerators(3);
    // The first run relies on SeedOwnGenerators(3) and the second on seeding the list generator
    // directly with 3. Equal results show that the seed is passed on unchanged.
    std::vector<int> seeded = sorted;
    ListExtensions::Shuffle(seeded);
    ListExtensions::random().Seed(3);
    std::vector<int> seededAgain = sorted;
    ListExtensions::Shuffle(seededAgain);
    EXPECT_EQ(seeded, seededAgain);
}

// The pair is rebuilt for every shuffle, so each round is a separate trial. About 500 of 1000
// should swap, with a deviation near 16, so the limits of 400 and 600 catch a real bias but not
// ordinary scatter.
TEST_F(RandomHelpersTest, TwoElementShuffleIsFair) {
    int swapped = 0;
    for (int i = 0; i < 1000; ++i) {
        std::vector<char> ab{'a', 'b'};
        CollectionsExtensions::Shuffle(ab);
        swapped += ab[0] == 'b';
    }
    EXPECT_GT(swapped, 400);
    EXPECT_LT(swapped, 600);
}

}  // namespace
