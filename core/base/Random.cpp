/*
 * Both ranges draw from one process-wide Mersenne Twister, which seeds itself from
 * std::random_device on first use; Seed restarts its sequence.
 */
#include "core/base/Random.h"

namespace ZEMTFramework::Core {

std::mt19937& Random::Engine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

void Random::Seed(std::uint32_t seed) { Engine().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range returns without a draw, so the engine's sequence does not
    // advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both its bounds, hence the minus one: Range(0, 3) draws 0, 1 or 2.
    std::uniform_int_distribution<long long> d(minInclusive, static_cast<long long>(maxExclusive) - 1);
    return static_cast<int>(d(Engine()));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // Inclusive of the upper bound: draw on a fine integer grid.
    constexpr std::uint32_t kSteps = 1u << 24;
    std::uniform_int_distribution<std::uint32_t> d(0, kSteps);
    const float t = static_cast<float>(d(Engine())) / static_cast<float>(kSteps);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

}  // namespace ZEMTFramework::Core
