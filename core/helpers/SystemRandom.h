#pragma once
// A standard pseudo-random generator of its own, as the helper classes that
// do not draw from the engine's source keep one each. Seeded from the system
// at first use; Seed makes a sequence repeatable (tests).
#include <cstdint>
#include <random>

namespace Helpers {

class SystemRandom {
public:
    SystemRandom() : engine(std::random_device{}()) {}
    explicit SystemRandom(std::uint32_t seed) : engine(seed) {}

    void Seed(std::uint32_t seed) { engine.seed(seed); }

    // Integer in [0, bound); 0 when bound is 0 or less.
    int Next(int bound) {
        if (bound <= 1) return 0;
        return std::uniform_int_distribution<int>(0, bound - 1)(engine);
    }

    // Double in [0, 1).
    double NextDouble() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine); }

private:
    std::mt19937 engine;
};

}  // namespace Helpers
