#pragma once
// The one seedable random source of the system. Integer ranges exclude the
// upper bound; float ranges include both bounds. Tests seed it or replace it.
#include <cstdint>
#include <random>

namespace ZEMTFramework::Core {

class Random {
public:
    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    static float Value() { return Range(0.f, 1.f); }

    static void Seed(std::uint32_t seed);
    static std::mt19937& Engine();
};

}  // namespace ZEMTFramework::Core
