/*
 * Draws from a per-thread Mersenne Twister, seeded once from std::random_device, so threads share
 * no state.
 */
#include "core/base/IndexGenerator.h"

#include <random>

namespace SelmFramework::Engine::Identifiers {

int IndexGenerator::GetUniqueIndex() {
    static thread_local std::mt19937 engine{std::random_device{}()};
    return static_cast<int>(engine());
}

}  // namespace SelmFramework::Engine::Identifiers
