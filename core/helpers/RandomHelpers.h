#pragma once
// Random choices and shuffles. Which source each one draws from is part of
// its behaviour: Randomizer, CollectionExtensions and CollectionsExtensions
// use the engine's global source (core/base/Random.h); ListExtensions and
// EnumExtensions each keep a generator of their own. All are seedable.
#include <cstddef>
#include <iterator>
#include <limits>
#include <random>
#include <ranges>
#include <utility>
#include <vector>

#include "core/base/Exceptions.h"
#include "core/base/Random.h"
#include "core/helpers/EnumValues.h"
#include "core/helpers/SystemRandom.h"

namespace Helpers {

namespace Detail {

inline constexpr const char* kIndexOutOfRange = "Index was outside the bounds of the array.";

// The framework list keeps its elements in a public `Data` with `Count()`.
template <typename L>
concept DataCountList = requires(L& l) {
    l.Data[0];
    { l.Count() } -> std::convertible_to<int>;
};

template <typename R>
concept RandomAccessList = std::ranges::random_access_range<R> && std::ranges::sized_range<R>;

template <typename L>
std::size_t CountOf(L& list) {
    if constexpr (DataCountList<L>) return static_cast<std::size_t>(list.Count());
    else return std::ranges::size(list);
}

template <typename L>
decltype(auto) At(L& list, std::size_t i) {
    if constexpr (DataCountList<L>) return (list.Data[i]);
    else return (std::ranges::begin(list)[static_cast<std::ptrdiff_t>(i)]);
}

// For i from the last index down to 1, swap i with a draw k in [0, i].
template <typename L, typename Draw>
void ShuffleWith(L& list, Draw&& drawUpTo) {
    const std::size_t count = CountOf(list);
    for (std::size_t i = count; i-- > 1;) {
        const auto k = static_cast<std::size_t>(drawUpTo(static_cast<int>(i) + 1));
        using std::swap;
        swap(At(list, i), At(list, k));
    }
}

}  // namespace Detail

class Randomizer {
public:
    // Integer in [min, max], both ends included.
    static int RandomInt(int min, int max) {
        if (max == std::numeric_limits<int>::max()) {
            // max + 1 would overflow; draw the closed range directly.
            if (min > max) return min;
            return std::uniform_int_distribution<int>(min, max)(ZEMTFramework::Core::Random::Engine());
        }
        return ZEMTFramework::Core::Random::Range(min, max + 1);
    }
    static float RandomFloat(float min, float max) { return ZEMTFramework::Core::Random::Range(min, max); }
    static bool RandomBool() { return ZEMTFramework::Core::Random::Range(0, 2) == 1; }

    // One of T's values, never the first in the platform's order (usually the
    // zero value). Throws for an enumeration with a single value.
    template <EnumWithValues T>
    static T RandomEnumValue() {
        const auto& values = SortedEnumValues<T>();
        const int index = ZEMTFramework::Core::Random::Range(1, static_cast<int>(values.size()));
        if (index < 0 || static_cast<std::size_t>(index) >= values.size())
            throw ZEMTFramework::Core::ArgumentOutOfRangeException(Detail::kIndexOutOfRange);
        return values[static_cast<std::size_t>(index)];
    }
};

class CollectionExtensions {
public:
    // A random element; throws for an empty list.
    template <Detail::RandomAccessList R>
    static std::ranges::range_value_t<R> RandomElement(const R& list) {
        const auto count = std::ranges::size(list);
        if (count == 0) throw ZEMTFramework::Core::ArgumentOutOfRangeException(Detail::kIndexOutOfRange);
        const int index = ZEMTFramework::Core::Random::Range(0, static_cast<int>(count));
        return std::ranges::begin(list)[index];
    }

    // A shallow copy.
    template <typename T>
    static std::vector<T> Clone(const std::vector<T>& array) {
        return array;
    }
};

class CollectionsExtensions {
public:
    // Shuffles a list, an array or a framework list in place.
    template <typename L>
        requires Detail::DataCountList<L> || Detail::RandomAccessList<L>
    static void Shuffle(L& list) {
        Detail::ShuffleWith(list, [](int bound) { return ZEMTFramework::Core::Random::Range(0, bound); });
    }
    template <typename L>
        requires Detail::DataCountList<L> || Detail::RandomAccessList<L>
    static void Shuffle(L&& list) { Shuffle(list); }
};

}  // namespace Helpers

namespace Scripts::Extensions {

class ListExtensions {
public:
    static Helpers::SystemRandom& random() {
        static Helpers::SystemRandom generator;
        return generator;
    }

    template <typename L>
        requires Helpers::Detail::DataCountList<L> || Helpers::Detail::RandomAccessList<L>
    static void Shuffle(L& list) {
        Helpers::Detail::ShuffleWith(list, [](int bound) { return random().Next(bound); });
    }
};

}  // namespace Scripts::Extensions

namespace LegacyMirlo::Scripts::Extensions {

class EnumExtensions {
public:
    static Helpers::SystemRandom& random() {
        static Helpers::SystemRandom generator;
        return generator;
    }

    // Any of T's values, the first included.
    template <Helpers::EnumWithValues T>
    static T GetRandom() {
        const auto& values = Helpers::SortedEnumValues<T>();
        return values[static_cast<std::size_t>(random().Next(static_cast<int>(values.size())))];
    }
};

}  // namespace LegacyMirlo::Scripts::Extensions
